#include "discovery/discovery.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/discovery/loopback_group.h"
#include "tests/discovery/udp.h"
#include "tests/recording_events.h"
#include "tests/wait.h"

using discovery::Discovery;
using discovery::DiscoveryConfig;
using discovery::DiscoverySetup;
using discovery::FormatDiscoveryDatagram;

namespace {

using platform::AdapterRecord;
using Offers = std::vector<std::pair<std::string, bool>>;

Offers OffersOf(const hptest::RecordingEvents& events) {
  Offers offers;
  for (const hptest::RecordingEvents::Offer& offer : events.offers())
    offers.emplace_back(offer.address, offer.replace);
  return offers;
}

std::string Announcement(const std::string& own) {
  return "Version:3.0\n\nType:ip\nSize:" + std::to_string(own.size()) + "\nFlags:0\n\n" + own +
         "\n\n";
}

// Set-ups on this computer's loopback adapter (nothing leaves the machine), on ports the system
// chooses, with the adapter list that each test gives.
class DiscoverySetupTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (discovery_) discovery_->Stop();
    EXPECT_TRUE(WaitFor([&] { return ended_.load() == started_; }));
    EXPECT_EQ(endedWell_.load(), ended_.load());
  }

  DiscoveryConfig Config(const std::vector<AdapterRecord>& adapters, int listError = 0) {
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
    return config;
  }

  // Starts discovery over `adapters` and returns what it printed; what it did goes to setup_.
  std::string Start(const std::vector<AdapterRecord>& adapters, int listError = 0) {
    if (!discovery_) discovery_ = std::make_unique<Discovery>(events_, Config(adapters, listError));
    testing::internal::CaptureStdout();
    setup_ = discovery_->Start();
    started_ += static_cast<int>(setup_.sockets);
    return testing::internal::GetCapturedStdout();
  }

  hptest::RecordingEvents events_;
  std::unique_ptr<Discovery> discovery_;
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
  EXPECT_FALSE(setup_.alreadyRunning);
  EXPECT_EQ(setup_.adapterListError, 0);
  EXPECT_EQ(setup_.sockets, 1u);
  EXPECT_TRUE(setup_.failures.empty());
  EXPECT_EQ(discovery_->sockets(), 1u);
}

TEST_F(DiscoverySetupTest, AnAdapterWhoseSetUpFailsIsPrintedAndGetsNoSocket) {
  // 192.0.2.1 is no address of this computer, so no adapter can join the group with it.
  const std::string printed =
      Start({{"gone", "192.0.2.1"}, {"garbled", "not.an.address"}, {"lo", "127.0.0.1"}});
  // Each failure is a line of its own.
  EXPECT_EQ(printed,
            "Add membership error (19) on 192.0.2.1\nBind error (22) on not.an.address\n");
  EXPECT_EQ(discovery_->sockets(), 1u);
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
  EXPECT_EQ(discovery_->sockets(), 0u);
  EXPECT_EQ(setup_.adapterListError, 5);
  EXPECT_EQ(setup_.sockets, 0u);
}

TEST_F(DiscoverySetupTest, WithoutAnAddressNothingIsSentOrPrinted) {
  EXPECT_EQ(Start({{"none", "0.0.0.0"}}), "");
  EXPECT_EQ(discovery_->sockets(), 0u);
  testing::internal::CaptureStdout();
  discovery_->Send("request");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(DiscoverySetupTest, StopEndsTheListenersAndASecondStartStartsAfresh) {
  for (int cycle = 1; cycle <= 2; ++cycle) {
    SCOPED_TRACE(cycle);
    Start({{"lo", "127.0.0.1"}});
    ASSERT_EQ(discovery_->sockets(), 1u);
    EXPECT_FALSE(setup_.alreadyRunning);
    const int before = receives_.load();
    discovery_->Stop();
    EXPECT_EQ(discovery_->sockets(), 0u);
    // Stop joins the listeners: each has ended by the time it returns, with 0.
    EXPECT_EQ(ended_.load(), cycle);
    EXPECT_EQ(endedWell_.load(), cycle);
    // The receive woke up once, returning 0, and the listener ended: it did not go on receiving.
    EXPECT_LE(receives_.load(), before + 1);
    // A second Stop changes nothing.
    discovery_->Stop();
    EXPECT_EQ(ended_.load(), cycle);
  }
}

TEST_F(DiscoverySetupTest, ASecondStartWhileTheFirstRunsChangesNothing) {
  Start({{"lo", "127.0.0.1"}});
  ASSERT_EQ(setup_.sockets, 1u);
  EXPECT_EQ(Start({{"lo", "127.0.0.1"}}), "");
  EXPECT_TRUE(setup_.alreadyRunning);
  EXPECT_EQ(setup_.sockets, 0u);
  EXPECT_EQ(discovery_->sockets(), 1u);
  discovery_->Stop();
  // Only the first set-up's listener ever ran.
  EXPECT_EQ(ended_.load(), 1);
}

TEST_F(DiscoverySetupTest, TheDestructorStopsAndJoinsTheListeners) {
  Start({{"lo", "127.0.0.1"}});
  ASSERT_EQ(setup_.sockets, 1u);
  discovery_.reset();
  EXPECT_EQ(ended_.load(), 1);
  EXPECT_EQ(endedWell_.load(), 1);
}

TEST(DiscoveryInstanceIdTest, DrawnUnlessTheConfigurationGivesOne) {
  hptest::RecordingEvents events;
  DiscoveryConfig given;
  given.instanceId = 815;
  EXPECT_EQ(Discovery(events, given).instanceId(), 815);
  for (int i = 0; i < 20; ++i) {
    const std::int32_t drawn = Discovery(events).instanceId();
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 10000000);
  }
  // Two set-ups of one process are two copies to each other: their ids differ (ten million to
  // one against a repeat).
  EXPECT_NE(Discovery(events).instanceId(), Discovery(events).instanceId());
}

// Two copies' discovery on the loopback adapter, sharing one group port: what one multicasts
// reaches the other's listener, which tells its events, notes the sender and answers it; each
// hears its own datagram too and drops it by its InstanceId.
class TwoDiscoveriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hptest::LoopbackMulticastProblem().empty())
      GTEST_SKIP() << hptest::LoopbackMulticastProblem();
    ASSERT_TRUE(group_.ok()) << group_.problem();
    ASSERT_TRUE(answers_.ok());
    eventsB_.SetOwnAddress("10.1.2.3");
    a_ = std::make_unique<Discovery>(eventsA_, Config(815, receivesA_));
    b_ = std::make_unique<Discovery>(eventsB_, Config(816, receivesB_));
    testing::internal::CaptureStdout();
    const DiscoverySetup setupA = a_->Start();
    const DiscoverySetup setupB = b_->Start();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(setupA.sockets, 1u);
    ASSERT_EQ(setupB.sockets, 1u);
  }

  DiscoveryConfig Config(std::int32_t id, std::atomic<int>& receives) {
    DiscoveryConfig config;
    config.port = group_.port();
    config.listAdapters = hptest::LoopbackAdapter();
    config.instanceId = id;
    config.listener.announcePort = answers_.port();
    config.listener.received = [&receives](ssize_t got) {
      if (got > 0) ++receives;
    };
    return config;
  }

  hptest::GroupPort group_;
  hptest::TcpListener answers_{hptest::kLoopback, 0};
  hptest::RecordingEvents eventsA_, eventsB_;
  std::atomic<int> receivesA_{0}, receivesB_{0};
  std::unique_ptr<Discovery> a_, b_;
};

TEST_F(TwoDiscoveriesTest, EachHearsTheOthersDatagramAndAnswersIt) {
  testing::internal::CaptureStdout();
  a_->Send("notify");
  std::string bytes;
  ASSERT_TRUE(answers_.Next(bytes));
  // B's answer carries B's own address.
  EXPECT_EQ(bytes, Announcement("10.1.2.3"));
  ASSERT_TRUE(WaitFor([&] { return receivesA_.load() == 1 && receivesB_.load() == 1; }));
  // "notify" offers A to B only for an empty recipient field; A dropped its own datagram.
  EXPECT_EQ(OffersOf(eventsB_), (Offers{{hptest::kLoopback, false}}));
  EXPECT_EQ(b_->heard().Addresses(), std::vector<std::string>{hptest::kLoopback});
  EXPECT_TRUE(eventsA_.offers().empty());
  EXPECT_TRUE(a_->heard().Addresses().empty());

  b_->Send("request");
  ASSERT_TRUE(answers_.Next(bytes));
  // A has no own address to tell.
  EXPECT_EQ(bytes, Announcement(""));
  ASSERT_TRUE(WaitFor([&] { return receivesA_.load() == 2 && receivesB_.load() == 2; }));
  EXPECT_EQ(OffersOf(eventsA_), (Offers{{hptest::kLoopback, true}}));
  EXPECT_EQ(OffersOf(eventsB_), (Offers{{hptest::kLoopback, false}}));
  EXPECT_EQ(a_->heard().Addresses(), std::vector<std::string>{hptest::kLoopback});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Two datagrams, two answers: nobody answered its own.
  a_->Stop();
  b_->Stop();
  EXPECT_FALSE(answers_.Pending());
  EXPECT_TRUE(eventsA_.errors().empty());
  EXPECT_TRUE(eventsB_.errors().empty());
}

TEST_F(TwoDiscoveriesTest, AHeardPeerIsNotedWithTheEventsOfItsDiscovery) {
  // Noted another way (an address announcement over the transfer port): the same list.
  b_->NoteHeardPeer("198.51.100.7");
  b_->NoteHeardPeer("not an address");
  EXPECT_EQ(b_->heard().Addresses(), std::vector<std::string>{"198.51.100.7"});
  EXPECT_EQ(eventsB_.heard(),
            (std::vector<std::pair<std::string, std::string>>{{"198.51.100.7", ""}}));
  EXPECT_TRUE(eventsA_.heard().empty());
}

TEST_F(TwoDiscoveriesTest, ADatagramWithACopysOwnIdIsDroppedByThatCopyAlone) {
  // A "request" that carries A's id, sent to the group through the loopback adapter by a third
  // socket: A takes it for its own, B answers it.
  ASSERT_TRUE(hptest::SendTo(group_.socket(), FormatDiscoveryDatagram("request", 815),
                             hptest::Ipv4(discovery::kDiscoveryGroup, group_.port())));
  std::string bytes;
  ASSERT_TRUE(answers_.Next(bytes));
  EXPECT_EQ(bytes, Announcement("10.1.2.3"));
  ASSERT_TRUE(WaitFor([&] { return receivesA_.load() == 1 && receivesB_.load() == 1; }));
  EXPECT_TRUE(eventsA_.offers().empty());
  EXPECT_EQ(OffersOf(eventsB_), (Offers{{hptest::kLoopback, true}}));
  a_->Stop();
  b_->Stop();
  EXPECT_FALSE(answers_.Pending());
}

}  // namespace
