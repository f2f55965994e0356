#pragma once
// A UI thread without a screen: a queue of tasks run by the thread that made the loop. The
// console front end and the procedure tests run dialogs on it.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "window/host.h"

namespace win {

class QueueLoop : public Loop {
 public:
  QueueLoop() : uiThread_(std::this_thread::get_id()) {}
  bool OnUiThread() const override { return std::this_thread::get_id() == uiThread_; }
  void Post(std::function<void()> task) override;
  void RunUntil(const std::function<bool()>& done) override;
  void Wake() override;

 private:
  const std::thread::id uiThread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  unsigned wakes_ = 0;
};

}  // namespace win
