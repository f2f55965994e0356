#pragma once
// A handle that one thread publishes and others read, taken and replaced as one indivisible
// value. It stands in for std::atomic<std::shared_ptr<T>>: GCC 12's version hides its lock in the
// pointer's low bit, which ThreadSanitizer cannot see and reports as a race; a plain mutex is
// just as indivisible and is understood by every tool.
#include <memory>
#include <mutex>
#include <utility>

namespace platform {

template <class T>
class SharedHandle {
 public:
  std::shared_ptr<T> load() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return value_;
  }
  void store(std::shared_ptr<T> value) {
    std::shared_ptr<T> old;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      old = std::exchange(value_, std::move(value));
    }
    // The old value may be the last reference; it goes away outside the lock.
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<T> value_;
};

}  // namespace platform
