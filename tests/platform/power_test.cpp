// The keep-awake request against a stand-in logind on a private bus of the test's own, which
// the request reaches as the system bus (DBUS_SYSTEM_BUS_ADDRESS): it hands out one end of a
// pipe as the lock, as logind hands out one end of a FIFO, and sees the lock end when the
// other end hangs up.
#include "platform/power.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/private_bus.h"
#include "tests/scoped_variable.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"

namespace {

using hptest::ScopedVariable;

struct InhibitCall {
  std::string what, who, why, mode;
  int lockEnd = -1;  // the end logind keeps: it hangs up when the requester's end is closed
};

// org.freedesktop.login1's Manager.Inhibit, served on a thread of its own.
class FakeLogind {
 public:
  explicit FakeLogind(const std::string& address) {
    if (sd_bus_new(&bus_) < 0 || sd_bus_set_address(bus_, address.c_str()) < 0 ||
        sd_bus_set_bus_client(bus_, 1) < 0 || sd_bus_start(bus_) < 0 ||
        sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/login1",
                                 "org.freedesktop.login1.Manager", kVtable, this) < 0 ||
        sd_bus_request_name(bus_, "org.freedesktop.login1", 0) < 0)
      return;
    ok_ = true;
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeLogind() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    sd_bus_flush_close_unref(bus_);
    for (const InhibitCall& call : calls_) close(call.lockEnd);
  }
  FakeLogind(const FakeLogind&) = delete;
  FakeLogind& operator=(const FakeLogind&) = delete;

  bool ok() const { return ok_; }
  std::vector<InhibitCall> Calls() {
    const std::lock_guard<std::mutex> hold(mutex_);
    return calls_;
  }

 private:
  static int Inhibit(sd_bus_message* message, void* self, sd_bus_error* error) {
    const char *what, *who, *why, *mode;
    int r = sd_bus_message_read(message, "ssss", &what, &who, &why, &mode);
    if (r < 0) return r;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return sd_bus_error_set_errno(error, errno);
    // Recorded before the reply, which lets the requester go on.
    {
      auto* logind = static_cast<FakeLogind*>(self);
      const std::lock_guard<std::mutex> hold(logind->mutex_);
      logind->calls_.push_back({what, who, why, mode, ends[0]});
    }
    // The reply carries a copy of the requester's end; this one goes at once.
    r = sd_bus_reply_method_return(message, "h", ends[1]);
    close(ends[1]);
    return r;
  }

  void Serve() {
    while (!stop_) {
      const int r = sd_bus_process(bus_, nullptr);
      if (r < 0) break;
      // Wakes at least every 50 ms to look at stop_.
      if (r == 0) sd_bus_wait(bus_, 50000);
    }
  }

  static constexpr sd_bus_vtable kVtable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Inhibit", "ssss", "h", &FakeLogind::Inhibit, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END,
  };

  sd_bus* bus_ = nullptr;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<InhibitCall> calls_;
};

// True once every holder of the other end has closed it, within the deadline.
bool HungUp(int end) {
  return WaitFor([end] {
    pollfd p{end, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP) != 0;
  });
}

bool StillHeld(int end) {
  pollfd p{end, POLLIN, 0};
  return ::poll(&p, 1, 0) == 0;
}

class UnattendedModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hptest::HaveDbusDaemon())
      GTEST_SKIP() << "dbus-daemon is not installed (package dbus-daemon)";
    bus_ = std::make_unique<hptest::PrivateBus>();
    ASSERT_FALSE(bus_->Address().empty()) << "dbus-daemon printed no address";
    systemBus_ = std::make_unique<ScopedVariable>("DBUS_SYSTEM_BUS_ADDRESS", bus_->Address());
  }

  std::unique_ptr<hptest::PrivateBus> bus_;
  std::unique_ptr<ScopedVariable> systemBus_;
};

TEST_F(UnattendedModeTest, TheLockIsAskedForIdleAndSleepAndEndsWithTheRequest) {
  FakeLogind logind(bus_->Address());
  ASSERT_TRUE(logind.ok());
  int lockEnd = -1;
  {
    const platform::UnattendedMode awake;
    EXPECT_TRUE(awake.Held());
    const std::vector<InhibitCall> calls = logind.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "idle:sleep");
    EXPECT_EQ(calls[0].who, "Halcyonparcels");
    EXPECT_FALSE(calls[0].why.empty());
    EXPECT_EQ(calls[0].mode, "block");
    lockEnd = calls[0].lockEnd;
    EXPECT_TRUE(StillHeld(lockEnd));
  }
  EXPECT_TRUE(HungUp(lockEnd));
}

TEST_F(UnattendedModeTest, TwoRequestsHoldTwoLocksAndNeitherEndsTheOther) {
  FakeLogind logind(bus_->Address());
  ASSERT_TRUE(logind.ok());
  auto first = std::make_unique<platform::UnattendedMode>();
  const platform::UnattendedMode second;
  EXPECT_TRUE(first->Held());
  EXPECT_TRUE(second.Held());
  const std::vector<InhibitCall> calls = logind.Calls();
  ASSERT_EQ(calls.size(), 2u);
  first.reset();
  EXPECT_TRUE(HungUp(calls[0].lockEnd));
  EXPECT_TRUE(StillHeld(calls[1].lockEnd));
}

TEST_F(UnattendedModeTest, ABusWithoutLogindGrantsNothing) {
  const platform::UnattendedMode awake;
  EXPECT_FALSE(awake.Held());
}

TEST(UnattendedModeWithoutBusTest, NoSystemBusGrantsNothingAndTheRequestGoesOn) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const ScopedVariable systemBus("DBUS_SYSTEM_BUS_ADDRESS",
                                 "unix:path=" + (dir.path() / "no-bus").string());
  const platform::UnattendedMode awake;
  EXPECT_FALSE(awake.Held());
}

}  // namespace
