#pragma once
// The loop without a screen, for tests that drive procedures from the test's own thread: besides
// running until a condition holds, it runs what is queued and returns, so that a test can wait on
// a condition with a deadline while the loop's tasks still get run.
#include <atomic>
#include <functional>

#include "window/queue_loop.h"

namespace hptest {

class TestLoop : public win::QueueLoop {
 public:
  void Post(std::function<void()> task) override;
  // Runs the tasks queued, and those that they or other threads queue meanwhile, until none is
  // left; then returns. On the thread that made the loop.
  void RunPending();

 private:
  // Counted before the task is queued, so that a count of 0 means an empty queue.
  std::atomic<int> queued_{0};
};

}  // namespace hptest
