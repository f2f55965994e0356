// Progress bars: range and position, no percentage text.
#include <QProgressBar>

#include "view/qt/mirrors.h"

namespace hpqt {
namespace {

// Copies range and position from the model into a QProgressBar; the bar keeps the last values
// itself, so updates compare against it and need no second copy.
class ProgressMirror : public ControlMirror {
 public:
  ProgressMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client,
                 const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font), bar_(new QProgressBar(client)) {
    SetWidget(bar_);
    bar_->setTextVisible(false);
    // The range goes first: QProgressBar ignores a value outside its range, so with the default 0
    // to 100 a position of 300 out of 500 would be lost.
    bar_->setRange(c.rangeLow, c.rangeHigh);
    bar_->setValue(c.position);
  }

 private:
  void UpdateContent(const win::Control& c) override {
    if (bar_->minimum() != c.rangeLow || bar_->maximum() != c.rangeHigh)
      bar_->setRange(c.rangeLow, c.rangeHigh);
    // Compared after the range, since setRange resets a bar whose old value no longer fits.
    if (bar_->value() != c.position) bar_->setValue(c.position);
  }

  QProgressBar* const bar_;
};

}  // namespace

std::unique_ptr<ControlMirror> MakeProgressMirror(const win::Hwnd& dialog, const win::Control& c,
                                                  QWidget* client, const QFont& font) {
  return std::make_unique<ProgressMirror>(dialog, c, client, font);
}

}  // namespace hpqt
