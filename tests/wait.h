#pragma once
// Waiting on a condition with a deadline, so that tests never sleep a fixed time for a thread.
#include <chrono>
#include <functional>
#include <thread>

namespace hptest {

inline bool WaitFor(const std::function<bool()>& done,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace hptest

using hptest::WaitFor;
