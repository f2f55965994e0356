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

// Waiting on what one datagram brings about, where a datagram may be lost on its way (UDP makes
// no promise): `again` sends it at once and then again every `every` until `done` holds or the
// time is up. Only for what it does not matter how many of the copies arrive.
inline bool WaitRepeating(const std::function<void()>& again, const std::function<bool()>& done,
                          std::chrono::milliseconds every = std::chrono::milliseconds(500),
                          std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  auto next = std::chrono::steady_clock::now();
  return WaitFor(
      [&] {
        if (std::chrono::steady_clock::now() >= next) {
          again();
          next = std::chrono::steady_clock::now() + every;
        }
        return done();
      },
      timeout);
}

}  // namespace hptest

using hptest::WaitFor;
using hptest::WaitRepeating;
