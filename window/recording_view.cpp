/*
 * Records message boxes in place of displaying them and returns a preset answer, with one mutex
 * guarding the boxes, hook and answer.
 */
#include "window/recording_view.h"

#include "window/types.h"

namespace win {

int RecordingView::ShowMessageBox(const Hwnd&, const std::wstring& text,
                                  const std::wstring& caption, unsigned flags) {
  std::function<void(const ShownBox&)> hook;
  ShownBox box{text, caption, flags};
  int answer = IDOK;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.push_back(box);
    hook = hook_;
    answer = answer_;
  }
  // The hook runs after the lock is released, so it may call Boxes or Answer; an Answer made there
  // counts from the next box.
  if (hook) hook(box);
  return answer;
}

void RecordingView::Answer(int button) {
  std::lock_guard<std::mutex> lock(mutex_);
  answer_ = button;
}

std::vector<ShownBox> RecordingView::Boxes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

void RecordingView::OnBox(std::function<void(const ShownBox&)> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  hook_ = std::move(hook);
}

}  // namespace win
