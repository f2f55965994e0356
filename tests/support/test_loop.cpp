#include "tests/support/test_loop.h"

namespace hptest {

void TestLoop::Post(std::function<void()> task) {
  ++queued_;
  win::QueueLoop::Post([this, task = std::move(task)] {
    --queued_;
    task();
  });
}

// done() is asked before the first task and after each one.
void TestLoop::RunPending() {
  RunUntil([this] { return queued_.load() == 0; });
}

}  // namespace hptest
