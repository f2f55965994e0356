#include "platform/power.h"

#include <fcntl.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::uint64_t kBusTimeoutUsec = 1000000;

int TakeInhibitorLock() {
  // A connection of its own: sd-bus connections belong to one thread, and the lock outlives it.
  sd_bus* bus = nullptr;
  if (sd_bus_open_system(&bus) < 0) return -1;
  sd_bus_set_method_call_timeout(bus, kBusTimeoutUsec);
  sd_bus_message* reply = nullptr;
  int lock = -1;
  if (sd_bus_call_method(bus, "org.freedesktop.login1", "/org/freedesktop/login1",
                         "org.freedesktop.login1.Manager", "Inhibit", nullptr, &reply, "ssss",
                         "idle:sleep", "Halcyonparcels", "A file transfer is running",
                         "block") >= 0) {
    int borrowed = -1;
    // The descriptor belongs to the reply; keep a copy of our own.
    if (sd_bus_message_read(reply, "h", &borrowed) >= 0 && borrowed >= 0)
      lock = fcntl(borrowed, F_DUPFD_CLOEXEC, 3);
  }
  sd_bus_message_unref(reply);
  sd_bus_flush_close_unref(bus);
  return lock;
}

}  // namespace

UnattendedMode::UnattendedMode() : lock_(TakeInhibitorLock()) {}

UnattendedMode::~UnattendedMode() {
  if (lock_ >= 0) close(lock_);
}

}  // namespace platform
