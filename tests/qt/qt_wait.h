#pragma once
// Waiting on a condition while the GUI thread keeps handling events, with a deadline.
#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <thread>

namespace hptest {

inline bool WaitWithEvents(const std::function<bool()>& done,
                           std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace hptest
