// Edit fields. What the user types goes into the model before EN_CHANGE is posted, so that the
// procedure reads it back with GetDlgItemText; the mirror then finds the widget already showing
// the model's text and leaves it alone.
#include <QEvent>
#include <QLineEdit>

#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"
#include "window/window.h"

namespace hpqt {
namespace {

class EditMirror : public ControlMirror {
 public:
  EditMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client, const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font), edit_(new QLineEdit(client)) {
    SetWidget(edit_);
    edit_->setFrame((c.tmpl.style & win::kBorder) != 0);
    if (c.tmpl.style & win::kReadOnly) {
      edit_->setReadOnly(true);
      // A read-only field sits on the dialog's own background, as the desktop shows them.
      QPalette palette = edit_->palette();
      palette.setColor(QPalette::Base, palette.color(QPalette::Window));
      edit_->setPalette(palette);
    }
    if (!(c.tmpl.style & win::kTabStop)) edit_->setFocusPolicy(Qt::ClickFocus);
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
      Dialog()->Change(Id(), [&](win::Control& control) { control.text = ToWide(text); });
      win::PostCommand(Dialog(), Id(), win::EN_CHANGE);
    });
    edit_->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == edit_ && event->type() == QEvent::FocusIn)
      win::PostCommand(Dialog(), Id(), win::EN_SETFOCUS);
    if (watched == edit_ && event->type() == QEvent::FocusOut)
      win::PostCommand(Dialog(), Id(), win::EN_KILLFOCUS);
    return false;
  }

  void UpdateContent(const win::Control& c) override {
    const QString text = ToQt(c.text);
    if (edit_->text() != text) edit_->setText(text);
  }

  QLineEdit* const edit_;
};

}  // namespace

std::unique_ptr<ControlMirror> MakeEditMirror(const win::Hwnd& dialog, const win::Control& c,
                                              QWidget* client, const QFont& font) {
  return std::make_unique<EditMirror>(dialog, c, client, font);
}

}  // namespace hpqt
