// Statics and pictures: labels that show a text or an image, and that report taps as
// STN_CLICKED when their style asks them to notify. One that is also a tab stop takes the
// keyboard focus, shows it, and takes Space or Return as a tap.
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "view/qt/bitmaps.h"
#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"
#include "window/window.h"

namespace hpqt {
namespace {

// A picture that is tapped is a button to a screen reader: its role says so, and its press
// action taps it as the pointer does.
constexpr char kTapButton[] = "hpTapButton";

class AccessibleTapLabel : public QAccessibleWidget {
 public:
  explicit AccessibleTapLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::Button) {}
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    const QPointF centre = QRectF(widget()->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget()->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &release);
  }
};

QAccessibleInterface* TapLabelFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<QLabel*>(object); label && label->property(kTapButton).toBool())
    return new AccessibleTapLabel(label);
  return nullptr;
}

class LabelMirror : public ControlMirror {
 public:
  LabelMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client, const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font), label_(new QLabel(client)) {
    SetWidget(label_);
    if (c.tmpl.style & win::kNotify) {
      label_->installEventFilter(this);
      label_->setCursor(Qt::PointingHandCursor);
      if (c.tmpl.style & win::kTabStop) {
        static const bool installed = [] {
          QAccessible::installFactory(TapLabelFactory);
          return true;
        }();
        (void)installed;
        label_->setProperty(kTapButton, true);
        label_->setFocusPolicy(Qt::StrongFocus);
        label_->setStyleSheet(
            QStringLiteral("QLabel:focus { border: 2px solid palette(highlight); }"));
      }
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && label_->rect().contains(mouse->position().toPoint()))
        win::PostCommand(Dialog(), Id(), win::STN_CLICKED);
    }
    if (watched == label_ && event->type() == QEvent::KeyPress && label_->hasFocus()) {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                         key->key() == Qt::Key_Enter;
      if (press && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        win::PostCommand(Dialog(), Id(), win::STN_CLICKED);
        return true;
      }
    }
    return false;
  }

  QLabel* const label_;
};

class StaticMirror : public LabelMirror {
 public:
  StaticMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client, const QFont& font)
      : LabelMirror(dialog, c, client, font),
        path_((c.tmpl.style & win::kPathEllipsis) != 0),
        end_((c.tmpl.style & win::kEndEllipsis) != 0) {
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(!path_ && !end_);
    label_->setAlignment(((c.tmpl.style & win::kCentre) ? Qt::AlignHCenter : Qt::AlignLeft) |
                         Qt::AlignVCenter);
  }

 private:
  void UpdateContent(const win::Control& c) override {
    QString text = ToQt(c.text);
    if (path_ || end_) {
      // The whole text stays in the tool tip; the label shows both ends of a path, the start of
      // anything else.
      if (label_->toolTip() != text) label_->setToolTip(text);
      text = label_->fontMetrics().elidedText(text, path_ ? Qt::ElideMiddle : Qt::ElideRight,
                                              c.rect.Width());
    }
    if (label_->text() != text) label_->setText(text);
  }

  const bool path_;
  const bool end_;
};

class PictureMirror : public LabelMirror {
 public:
  PictureMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client,
                const QFont& font)
      : LabelMirror(dialog, c, client, font) {
    label_->setAlignment(Qt::AlignCenter);
    if (c.tmpl.style & win::kModalFrame) {
      label_->setFrameStyle(QFrame::Panel | QFrame::Raised);
      label_->setLineWidth(1);
    }
  }

 private:
  void UpdateContent(const win::Control& c) override {
    const QSize room = label_->contentsRect().size();
    if (shownBitmap_ == c.bitmap && shownFile_ == c.imageFile && shownRoom_ == room) return;
    shownBitmap_ = c.bitmap;
    shownFile_ = c.imageFile;
    shownRoom_ = room;
    QPixmap picture = c.imageFile.empty() ? BitmapPixmap(c.bitmap) : FilePixmap(c.imageFile);
    // Room around a bitmap takes the colour of the bitmap's corner, as a centred bitmap is shown
    // on the desktop, so that a picture drawn on white sits on white.
    const bool fill = c.imageFile.empty() && !picture.isNull();
    if (fill) {
      QPalette palette = label_->palette();
      palette.setColor(QPalette::Window, picture.toImage().pixelColor(0, 0));
      label_->setPalette(palette);
    }
    label_->setAutoFillBackground(fill);
    // A picture larger than its control is shown whole, scaled down; a smaller one keeps its
    // pixels and sits in the middle.
    if (!picture.isNull() && (picture.width() > room.width() || picture.height() > room.height()))
      picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label_->setPixmap(picture);
  }

  int shownBitmap_ = -1;
  std::string shownFile_;
  QSize shownRoom_;
};

}  // namespace

std::unique_ptr<ControlMirror> MakeStaticMirror(const win::Hwnd& dialog, const win::Control& c,
                                                QWidget* client, const QFont& font) {
  return std::make_unique<StaticMirror>(dialog, c, client, font);
}

std::unique_ptr<ControlMirror> MakePictureMirror(const win::Hwnd& dialog, const win::Control& c,
                                                 QWidget* client, const QFont& font) {
  return std::make_unique<PictureMirror>(dialog, c, client, font);
}

}  // namespace hpqt
