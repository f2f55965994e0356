#include "tests/support/recording_view.h"

namespace hptest {

int RecordingView::ShowMessageBox(const win::Hwnd&, const std::wstring& text,
                                  const std::wstring& caption, unsigned flags) {
  std::lock_guard<std::mutex> lock(mutex_);
  boxes_.push_back(ShownBox{text, caption, flags});
  return answer_;
}

void RecordingView::Answer(int button) {
  std::lock_guard<std::mutex> lock(mutex_);
  answer_ = button;
}

std::vector<ShownBox> RecordingView::Boxes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

}  // namespace hptest
