#include "discovery/discover_peers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "discovery/discovery.h"
#include "tests/discovery/loopback_group.h"
#include "tests/discovery/netns.h"
#include "tests/discovery/udp.h"
#include "tests/recording_events.h"
#include "tests/transfer/listener.h"
#include "tests/wait.h"

using discovery::DiscoverPeers;
using discovery::Discovery;
using discovery::DiscoveryConfig;

namespace {

using hptest::NetnsPair;

constexpr std::uint16_t kPort = 2904;

// Connects to the discovering side on 127.0.0.1 once it listens, writes `bytes` and closes.
void Answer(const std::string& bytes) {
  int fd = -1;
  WaitFor([&] {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in to = hptest::Ipv4("127.0.0.1", kPort);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return true;
    close(fd);
    fd = -1;
    return false;
  });
  if (fd < 0) return;
  send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  close(fd);
}

std::string Announcement(const std::string& address) {
  return "Version:3.0\n\nType:ip\nSize:" + std::to_string(address.size()) + "\nFlags:0\n\n" +
         address + "\n\n";
}

// The discovering side runs in a namespace of its own, so that it can listen on the transfer
// port without meeting anything else on this computer. Its discovery has no sockets: the
// request goes nowhere, and the test writes the answers itself.
class DiscoverPeersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hosts_ = std::make_unique<NetnsPair>(std::vector<hptest::VethLink>{});
    if (!hosts_->made()) GTEST_SKIP() << "no network namespaces: " << hosts_->problem();
    ASSERT_TRUE(hosts_->ok());
  }
  // Runs DiscoverPeers while `answers` are written to it, one connection after the other; it
  // stops after `expected` peers, which the last answer completes.
  std::vector<std::string> Discover(const std::vector<std::string>& answers, std::size_t expected,
                                    bool* listened = nullptr) {
    std::vector<std::string> peers;
    NetnsPair::In(hosts_->a(), [&] {
      std::thread answering([&] {
        for (const std::string& a : answers) Answer(a);
      });
      const bool ok = DiscoverPeers(discovery_, std::chrono::seconds(20), peers, kPort,
                                    [&](const std::string&) { return peers.size() < expected; });
      if (listened) *listened = ok;
      answering.join();
    });
    return peers;
  }

  std::unique_ptr<NetnsPair> hosts_;
  hptest::RecordingEvents events_;
  Discovery discovery_{events_};
};

TEST_F(DiscoverPeersTest, CollectsEachAnnouncedAddressOnce) {
  bool listened = false;
  const auto peers = Discover({Announcement("10.1.2.3"),
                               "Version:3.0\nTotal:5\n\nType:file\nName:a\nSize:5\n\nhello",
                               Announcement("10.1.2.3"), "garbage", Announcement("10.4.5.6")},
                              2, &listened);
  EXPECT_TRUE(listened);
  EXPECT_EQ(peers, (std::vector<std::string>{"10.1.2.3", "10.4.5.6"}));
}

TEST_F(DiscoverPeersTest, AnAnnouncementWithoutAnAddressGivesWhereItCameFrom) {
  const auto peers =
      Discover({Announcement(""), Announcement("not-an-address"), Announcement("10.9.9.9")}, 2);
  EXPECT_EQ(peers, (std::vector<std::string>{"127.0.0.1", "10.9.9.9"}));
}

TEST_F(DiscoverPeersTest, ATransferPortInUseFails) {
  NetnsPair::In(hosts_->a(), [&] {
    hptest::TcpListener taken("0.0.0.0", kPort);
    ASSERT_TRUE(taken.ok());
    std::vector<std::string> peers{"stale"};
    EXPECT_FALSE(DiscoverPeers(discovery_, std::chrono::milliseconds(0), peers, kPort));
    EXPECT_TRUE(peers.empty());
  });
}

// Accept failures, put in the way of a DiscoverPeers on a loopback port of its own. A client
// connects as soon as it listens and so keeps the listener ready, as a connection that cannot be
// taken does.
class DiscoverPeersAcceptTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (connector_.joinable()) connector_.join();
    if (client_ >= 0) close(client_);
  }
  // Connects to port_ once something listens there and writes `bytes`, then half-closes.
  void ConnectSoon(const std::string& bytes = {}) {
    connector_ = std::thread([this, bytes] {
      WaitFor([&] {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in to = hptest::Ipv4("127.0.0.1", port_);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
          client_ = fd;
          return true;
        }
        close(fd);
        return false;
      });
      if (client_ < 0 || bytes.empty()) return;
      send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      shutdown(client_, SHUT_WR);
    });
  }

  const std::uint16_t port_ = hptest::UnusedPort();
  hptest::RecordingEvents events_;
  Discovery discovery_{events_};
  std::thread connector_;
  int client_ = -1;
};

TEST_F(DiscoverPeersAcceptTest, TooManyOpenFilesMakesTheWaitBackOffInsteadOfSpinning) {
  std::atomic<int> calls{0};
  const auto failing = [&](int, sockaddr_in&) {
    ++calls;
    errno = EMFILE;
    return -1;
  };
  ConnectSoon();
  std::vector<std::string> peers{"stale"};
  EXPECT_TRUE(DiscoverPeers(discovery_, std::chrono::milliseconds(500), peers, port_, {}, failing));
  EXPECT_TRUE(peers.empty());
  EXPECT_GE(calls.load(), 1);
  // One try per back-off at the most; a retry at once would make hundreds of thousands.
  EXPECT_LE(calls.load(), 500 / 100 + 2);
}

TEST_F(DiscoverPeersAcceptTest, ABrokenListenerEndsTheWaitAtOnce) {
  std::atomic<int> calls{0};
  const auto failing = [&](int, sockaddr_in&) {
    ++calls;
    errno = EBADF;
    return -1;
  };
  ConnectSoon();
  std::vector<std::string> peers;
  // Far longer than the test could wait: only ending at once lets it pass.
  EXPECT_TRUE(DiscoverPeers(discovery_, std::chrono::minutes(10), peers, port_, {}, failing));
  EXPECT_EQ(calls.load(), 1);
}

TEST_F(DiscoverPeersAcceptTest, AConnectionThatWentAwayIsPassedOverAndTheNextIsRead) {
  int calls = 0;
  const auto flaky = [&](int listener, sockaddr_in& from) -> int {
    if (++calls == 1) {
      errno = ECONNABORTED;
      return -1;
    }
    socklen_t length = sizeof from;
    return accept4(listener, reinterpret_cast<sockaddr*>(&from), &length, SOCK_CLOEXEC);
  };
  ConnectSoon(Announcement("10.7.7.7"));
  std::vector<std::string> peers;
  EXPECT_TRUE(DiscoverPeers(discovery_, std::chrono::minutes(10), peers, port_,
                            [](const std::string&) { return false; }, flaky));
  EXPECT_EQ(peers, (std::vector<std::string>{"10.7.7.7"}));
  EXPECT_EQ(calls, 2);
}

TEST_F(DiscoverPeersAcceptTest, APeerThatDribblesBytesCannotHoldTheWaitPastItsDeadline) {
  // The answer arrives a byte at a time, each well within any per-receive limit, and would take
  // far longer than the wait; the wait still ends at its deadline, while the peer dribbles on.
  const std::string answer = Announcement("10.9.9.9");
  std::atomic<bool> stop{false};
  std::atomic<bool> dribbling{false};
  std::atomic<bool> dribbledAll{false};
  std::thread dribbler([&] {
    int fd = -1;
    WaitFor([&] {
      fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const sockaddr_in to = hptest::Ipv4("127.0.0.1", port_);
      if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return true;
      close(fd);
      fd = -1;
      return false;
    });
    if (fd < 0) return;
    dribbling = true;
    // 200 ms a byte: the answer but its last byte takes several seconds; then the last byte is
    // held back for up to a minute.
    for (std::size_t i = 0; !stop.load() && i + 1 < answer.size(); ++i) {
      send(fd, &answer[i], 1, MSG_NOSIGNAL);
      WaitFor([&] { return stop.load(); }, std::chrono::milliseconds(200));
    }
    if (!stop.load()) dribbledAll = true;
    WaitFor([&] { return stop.load(); }, std::chrono::minutes(1));
    close(fd);
  });
  std::vector<std::string> peers;
  EXPECT_TRUE(DiscoverPeers(discovery_, std::chrono::milliseconds(800), peers, port_));
  const bool stillDribbling = dribbling.load() && !dribbledAll.load();
  stop = true;
  dribbler.join();
  EXPECT_TRUE(stillDribbling) << "the wait ended only when the peer had sent its bytes";
  // What did not arrive whole by the deadline is no answer.
  EXPECT_TRUE(peers.empty());
}

// The whole round on this computer's loopback adapter: the request goes out on the sockets of
// the discovery handed in, another copy's discovery hears it and answers on the transfer port.
TEST(DiscoverPeersLoopbackTest, TheRequestGoesOutOnTheDiscoverysSocketsAndTheAnswerIsCollected) {
  if (!hptest::LoopbackMulticastProblem().empty())
    GTEST_SKIP() << hptest::LoopbackMulticastProblem();
  hptest::GroupPort group;
  ASSERT_TRUE(group.ok()) << group.problem();
  const std::uint16_t transferPort = hptest::UnusedPort();
  const auto config = [&](std::int32_t id) {
    DiscoveryConfig c;
    c.port = group.port();
    c.listAdapters = hptest::LoopbackAdapter();
    c.instanceId = id;
    c.listener.announcePort = transferPort;
    return c;
  };
  hptest::RecordingEvents seekerEvents, peerEvents;
  peerEvents.SetOwnAddress("10.1.2.3");
  Discovery seeker(seekerEvents, config(815));
  Discovery peer(peerEvents, config(816));
  ASSERT_EQ(seeker.Start().sockets, 1u);
  ASSERT_EQ(peer.Start().sockets, 1u);
  std::vector<std::string> peers;
  EXPECT_TRUE(DiscoverPeers(seeker, std::chrono::seconds(20), peers, transferPort,
                            [](const std::string&) { return false; }));
  EXPECT_EQ(peers, std::vector<std::string>{"10.1.2.3"});
  peer.Stop();
  // The request asked the peer to take the seeker over any recipient it had.
  ASSERT_EQ(peerEvents.offers().size(), 1u);
  EXPECT_EQ(peerEvents.offers()[0].address, hptest::kLoopback);
  EXPECT_TRUE(peerEvents.offers()[0].replace);
  EXPECT_TRUE(peerEvents.errors().empty());
  // The seeker's own listener dropped its request.
  EXPECT_TRUE(seekerEvents.offers().empty());
}

}  // namespace
