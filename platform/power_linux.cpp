#include "platform/power.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace platform {
namespace {

// The few sd-bus calls the inhibitor needs, looked up at run time in the systemd library that
// every systemd machine has, so that building needs no systemd development files and a machine
// without it simply gets no lock.
struct SdBus {
  using OpenSystem = int (*)(void** bus);
  using SetTimeout = int (*)(void* bus, std::uint64_t usec);
  using CallMethod = int (*)(void* bus, const char* destination, const char* path,
                             const char* interface, const char* member, void* error,
                             void** reply, const char* types, ...);
  using MessageRead = int (*)(void* message, const char* types, ...);
  using MessageUnref = void* (*)(void* message);
  using FlushCloseUnref = void* (*)(void* bus);

  OpenSystem openSystem = nullptr;
  SetTimeout setTimeout = nullptr;  // missing from old versions: the bus default then applies
  CallMethod callMethod = nullptr;
  MessageRead messageRead = nullptr;
  MessageUnref messageUnref = nullptr;
  FlushCloseUnref flushCloseUnref = nullptr;

  bool Load() {
    // Never unloaded: the library may keep per-thread data whose destructors run later.
    void* library = dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    openSystem = reinterpret_cast<OpenSystem>(dlsym(library, "sd_bus_open_system"));
    setTimeout = reinterpret_cast<SetTimeout>(dlsym(library, "sd_bus_set_method_call_timeout"));
    callMethod = reinterpret_cast<CallMethod>(dlsym(library, "sd_bus_call_method"));
    messageRead = reinterpret_cast<MessageRead>(dlsym(library, "sd_bus_message_read"));
    messageUnref = reinterpret_cast<MessageUnref>(dlsym(library, "sd_bus_message_unref"));
    flushCloseUnref = reinterpret_cast<FlushCloseUnref>(dlsym(library, "sd_bus_flush_close_unref"));
    return openSystem && callMethod && messageRead && messageUnref && flushCloseUnref;
  }
};

constexpr std::uint64_t kBusTimeoutUsec = 1000000;

int TakeInhibitorLock() {
  SdBus sd;
  if (!sd.Load()) return -1;
  void* bus = nullptr;
  if (sd.openSystem(&bus) < 0 || !bus) return -1;
  if (sd.setTimeout) sd.setTimeout(bus, kBusTimeoutUsec);
  void* reply = nullptr;
  int lock = -1;
  if (sd.callMethod(bus, "org.freedesktop.login1", "/org/freedesktop/login1",
                    "org.freedesktop.login1.Manager", "Inhibit", nullptr, &reply, "ssss",
                    "idle:sleep", "Halcyonparcels", "A file transfer is running", "block") >= 0 &&
      reply) {
    int borrowed = -1;
    // The descriptor belongs to the reply; keep a copy of our own.
    if (sd.messageRead(reply, "h", &borrowed) >= 0 && borrowed >= 0)
      lock = fcntl(borrowed, F_DUPFD_CLOEXEC, 3);
  }
  if (reply) sd.messageUnref(reply);
  sd.flushCloseUnref(bus);
  return lock;
}

}  // namespace

UnattendedMode::UnattendedMode() : lock_(TakeInhibitorLock()) {}

UnattendedMode::~UnattendedMode() {
  if (lock_ >= 0) close(lock_);
}

}  // namespace platform
