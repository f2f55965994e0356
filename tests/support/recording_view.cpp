/*
 * Boxes are recorded and answered under one mutex, and a held box waits on a condition variable
 * that gives the mutex up, so other threads can go on calling in.
 */
#include "tests/support/recording_view.h"

#include <chrono>

namespace hptest {

int RecordingView::ShowMessageBox(const win::Hwnd&, const std::wstring& text,
                                  const std::wstring& caption, unsigned flags,
                                  const std::stop_token& withdrawn) {
  std::unique_lock<std::mutex> lock(mutex_);
  boxes_.push_back(ShownBox{text, caption, flags, false});
  if (!hold_) return answer_;
  // An index, not a reference: another box recorded during the wait may reallocate the vector.
  const std::size_t index = boxes_.size() - 1;
  ++open_;
  bool released = false;
  changed_.wait_for(lock, withdrawn, std::chrono::seconds(15), [&] {
    // Noted here so that a release wins over a withdrawal; a timeout leaves it false and still
    // returns the set answer.
    released = !hold_;
    return released;
  });
  --open_;
  if (!released && withdrawn.stop_requested()) {
    boxes_[index].withdrawn = true;
    return (flags & win::MB_YESNO) ? win::IDNO : win::IDOK;
  }
  return answer_;
}

void RecordingView::Answer(int button) {
  std::lock_guard<std::mutex> lock(mutex_);
  answer_ = button;
}

void RecordingView::HoldBoxes() {
  std::lock_guard<std::mutex> lock(mutex_);
  hold_ = true;
}

void RecordingView::Release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    hold_ = false;
  }
  changed_.notify_all();
}

int RecordingView::OpenBoxes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return open_;
}

std::vector<ShownBox> RecordingView::Boxes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

}  // namespace hptest
