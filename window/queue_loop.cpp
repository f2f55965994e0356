#include "window/queue_loop.h"

namespace win {

// Notifying under the lock: a loop that is being destroyed right after its last wake-up must
// not have a poster still inside notify_all.
void QueueLoop::Post(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.push_back(std::move(task));
  wake_.notify_all();
}

void QueueLoop::Wake() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++wakes_;
  wake_.notify_all();
}

void QueueLoop::RunUntil(const std::function<bool()>& done) {
  for (;;) {
    // The wake-up count is taken before done() is asked, so that a wake-up that comes between
    // the two is not lost.
    unsigned seen;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      seen = wakes_;
    }
    if (done()) return;
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return !tasks_.empty() || wakes_ != seen; });
      if (tasks_.empty()) continue;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

}  // namespace win
