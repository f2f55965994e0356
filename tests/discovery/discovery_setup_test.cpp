#include "discovery/discovery.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

#include "app/state.h"
#include "discovery/address_text.h"
#include "tests/wait.h"

using app::AppState;
using discovery::DiscoveryConfig;
using discovery::DiscoverySetup;
using discovery::Dotted;
using discovery::SendDiscovery;
using discovery::StartDiscovery;
using discovery::StopDiscovery;

namespace {

using platform::AdapterRecord;

// Set-ups on this computer's loopback adapter (nothing leaves the machine), on ports the system
// chooses, with the adapter list that each test gives.
class DiscoverySetupTest : public ::testing::Test {
 protected:
  void TearDown() override {
    StopDiscovery();
    EXPECT_TRUE(WaitFor([&] { return ended_.load() == started_; }));
    app::State().instanceId.store(0);
  }

  // Starts discovery over `adapters` and returns what it printed; what it did goes to setup_.
  std::string Start(const std::vector<AdapterRecord>& adapters, int listError = 0) {
    DiscoveryConfig config;
    config.port = 0;
    config.listAdapters = [adapters, listError](std::vector<AdapterRecord>& list) {
      list = adapters;
      return listError;
    };
    config.listener.received = [this](ssize_t) { ++receives_; };
    config.listenerEnded = [this](int result) {
      if (result == 0) ++endedWell_;
      ++ended_;
    };
    testing::internal::CaptureStdout();
    setup_ = StartDiscovery(config);
    started_ += static_cast<int>(app::State().discoverySockets.size());
    return testing::internal::GetCapturedStdout();
  }

  int started_ = 0;
  std::atomic<int> ended_{0};
  std::atomic<int> endedWell_{0};
  std::atomic<int> receives_{0};
  DiscoverySetup setup_;
};

TEST_F(DiscoverySetupTest, OneSocketPerUsableAddress) {
  const std::string printed = Start({{"none", "0.0.0.0"},
                                     {"short", "1.2.34"},
                                     {"first", "127.0.0.1"},
                                     {"again", "127.0.0.1"},
                                     {"empty", ""}});
  EXPECT_EQ(printed, "");
  EXPECT_EQ(setup_.sockets, 1u);
  EXPECT_TRUE(setup_.failures.empty());
  const AppState& s = app::State();
  ASSERT_EQ(s.discoverySockets.size(), 1u);
  ASSERT_EQ(s.discoveryGroupAddresses.size(), 1u);
  ASSERT_EQ(s.discoveryLocalAddresses.size(), 1u);
  EXPECT_GE(s.discoverySockets[0], 0);
  EXPECT_EQ(Dotted(s.discoveryGroupAddresses[0]), "239.123.126.129");
  EXPECT_EQ(Dotted(s.discoveryLocalAddresses[0]), "127.0.0.1");
  EXPECT_NE(s.discoveryGroupAddresses[0].sin_port, 0);
  EXPECT_EQ(s.discoveryLocalAddresses[0].sin_port, s.discoveryGroupAddresses[0].sin_port);
}

TEST_F(DiscoverySetupTest, AnAdapterWhoseSetUpFailsIsPrintedAndGetsNoSocket) {
  // 192.0.2.1 is no address of this computer, so no adapter can join the group with it.
  const std::string printed =
      Start({{"gone", "192.0.2.1"}, {"garbled", "not.an.address"}, {"lo", "127.0.0.1"}});
  // Each failure is a line of its own.
  EXPECT_EQ(printed,
            "Add membership error (19) on 192.0.2.1\nBind error (22) on not.an.address\n");
  EXPECT_EQ(app::State().discoverySockets.size(), 1u);
  EXPECT_EQ(setup_.sockets, 1u);
  ASSERT_EQ(setup_.failures.size(), 2u);
  EXPECT_EQ(setup_.failures[0].address, "192.0.2.1");
  EXPECT_EQ(setup_.failures[0].failed, platform::MulticastStep::kAddMembership);
  EXPECT_EQ(setup_.failures[0].error, ENODEV);
  EXPECT_EQ(setup_.failures[1].address, "not.an.address");
  EXPECT_EQ(setup_.failures[1].failed, platform::MulticastStep::kBind);
  EXPECT_EQ(setup_.failures[1].error, EINVAL);
}

TEST_F(DiscoverySetupTest, AFailedAdapterListLeavesDiscoveryWithoutSockets) {
  EXPECT_EQ(Start({{"lo", "127.0.0.1"}}, 5), "GetAdaptersInfo failed with error: 5\n");
  EXPECT_TRUE(app::State().discoverySockets.empty());
  EXPECT_EQ(setup_.adapterListError, 5);
  EXPECT_EQ(setup_.sockets, 0u);
}

TEST_F(DiscoverySetupTest, WithoutAnAddressNothingIsSentOrPrinted) {
  EXPECT_EQ(Start({{"none", "0.0.0.0"}}), "");
  EXPECT_TRUE(app::State().discoverySockets.empty());
  testing::internal::CaptureStdout();
  SendDiscovery("request");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(DiscoverySetupTest, TeardownEndsTheListenersAndASecondSetUpStartsAfresh) {
  for (int cycle = 1; cycle <= 2; ++cycle) {
    SCOPED_TRACE(cycle);
    Start({{"lo", "127.0.0.1"}});
    AppState& s = app::State();
    ASSERT_EQ(s.discoverySockets.size(), 1u);
    EXPECT_EQ(s.discoveryGroupAddresses.size(), 1u);
    EXPECT_EQ(s.discoveryLocalAddresses.size(), 1u);
    const int before = receives_.load();
    StopDiscovery();
    EXPECT_TRUE(s.discoverySockets.empty());
    // The address lists stay after a teardown.
    EXPECT_EQ(s.discoveryGroupAddresses.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return ended_.load() == cycle; }));
    EXPECT_EQ(endedWell_.load(), cycle);
    // The receive woke up once, returning 0, and the listener ended: it did not go on receiving.
    EXPECT_LE(receives_.load(), before + 1);
  }
}

TEST_F(DiscoverySetupTest, ASecondSetUpWhileTheFirstRunsChangesNothing) {
  Start({{"lo", "127.0.0.1"}});
  const int socket = app::State().discoverySockets.at(0);
  Start({{"lo", "127.0.0.1"}});
  EXPECT_TRUE(setup_.alreadyRunning);
  EXPECT_EQ(setup_.sockets, 0u);
  ASSERT_EQ(app::State().discoverySockets.size(), 1u);
  EXPECT_EQ(app::State().discoverySockets[0], socket);
  started_ = 1;
}

}  // namespace
