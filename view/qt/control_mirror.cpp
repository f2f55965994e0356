/*
 * Carries a control's model state over to its Qt widget. MakeMirror picks the mirror for the
 * control's kind, the mirror registers its widget through SetWidget, and Update then sets the
 * place, state and font that differ before UpdateContent does the part that depends on the kind.
 * Labels with id 0 get a plain QLabel instead and no later updates. Both routes take their
 * geometry from Placed, so they mirror alike in a right-to-left layout.
 */
#include "view/qt/control_mirror.h"

#include <QLabel>

#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"

namespace hpqt {

ControlMirror::ControlMirror(const win::Hwnd& dialog, int id, const QFont& dialogFont)
    : dialog_(dialog), id_(id), dialogFont_(dialogFont) {}

ControlMirror::~ControlMirror() = default;

void ControlMirror::SetWidget(QWidget* widget) {
  widget_ = widget;
  widget->setObjectName(QStringLiteral("control-%1").arg(id_));
}

void ControlMirror::Update(const win::Control& c) {
  if (!widget_) return;
  // Signals that the setters below emit directly arrive while this is set, so a mirror can tell
  // them from the user's input through Updating().
  updating_ = true;
  const QRect rect = Placed(c.rect, widget_->parentWidget());
  if (widget_->geometry() != rect) widget_->setGeometry(rect);
  // The two flags are opposites, so equal values mean that widget and model disagree; the same
  // holds for isHidden and visible below.
  if (widget_->testAttribute(Qt::WA_Disabled) == c.enabled) widget_->setEnabled(c.enabled);
  if (widget_->isHidden() == c.visible) widget_->setHidden(!c.visible);
  // Starting from the dialog's font each time lets a control lose its bold or its own size again.
  QFont font = dialogFont_;
  font.setBold(c.bold);
  if (c.fontPixels > 0) font.setPixelSize(c.fontPixels);
  if (widget_->font() != font) widget_->setFont(font);
  UpdateContent(c);
  updating_ = false;
}

std::unique_ptr<ControlMirror> MakeMirror(const win::Hwnd& dialog, const win::Control& control,
                                          QWidget* client, const QFont& dialogFont) {
  switch (control.tmpl.kind) {
    case win::Kind::Static: return MakeStaticMirror(dialog, control, client, dialogFont);
    case win::Kind::Edit: return MakeEditMirror(dialog, control, client, dialogFont);
    case win::Kind::Button: return MakeButtonMirror(dialog, control, client, dialogFont);
    case win::Kind::Picture: return MakePictureMirror(dialog, control, client, dialogFont);
    case win::Kind::Progress: return MakeProgressMirror(dialog, control, client, dialogFont);
    case win::Kind::ListBox: return MakeListBoxMirror(dialog, control, client, dialogFont);
    case win::Kind::ListView: return MakeListViewMirror(dialog, control, client, dialogFont);
    case win::Kind::TreeView: return MakeTreeViewMirror(dialog, control, client, dialogFont);
  }
  return nullptr;
}

QRect Placed(const win::Rect& rect, const QWidget* parent) {
  QRect placed(rect.left, rect.top, rect.Width(), rect.Height());
  // In a parent 400 wide, a rect with left 10 and width 100 moves to left 290, which keeps its gap
  // of 10 at the right edge.
  if (parent && parent->layoutDirection() == Qt::RightToLeft)
    placed.moveLeft(parent->width() - rect.left - rect.Width());
  return placed;
}

QWidget* MakeFixedLabel(const win::ControlTemplate& tmpl, const win::Rect& rect,
                        QWidget* client) {
  auto* label = new QLabel(ToQt(tmpl.text), client);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(((tmpl.style & win::kCentre) ? Qt::AlignHCenter : Qt::AlignLeft) |
                      Qt::AlignVCenter);
  label->setGeometry(Placed(rect, client));
  return label;
}

}  // namespace hpqt
