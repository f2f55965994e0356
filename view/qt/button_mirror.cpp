// Push buttons: a click is the button's command with BN_CLICKED; so are Space and Return while
// the button has the focus.
#include <QPushButton>

#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"
#include "window/window.h"

namespace hpqt {
namespace {

class ButtonMirror : public ControlMirror {
 public:
  ButtonMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client,
               const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font), button_(new QPushButton(client)) {
    SetWidget(button_);
    button_->setAutoDefault(true);
    if (!(c.tmpl.style & win::kTabStop)) button_->setFocusPolicy(Qt::ClickFocus);
    connect(button_, &QPushButton::clicked, this,
            [this] { win::PostCommand(Dialog(), Id(), win::BN_CLICKED); });
  }

 private:
  void UpdateContent(const win::Control& c) override {
    const QString text = ToQt(c.text);
    if (button_->text() != text) button_->setText(text);
  }

  QPushButton* const button_;
};

}  // namespace

std::unique_ptr<ControlMirror> MakeButtonMirror(const win::Hwnd& dialog, const win::Control& c,
                                                QWidget* client, const QFont& font) {
  return std::make_unique<ButtonMirror>(dialog, c, client, font);
}

}  // namespace hpqt
