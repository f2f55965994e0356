#include "discovery/discover_peers.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/discovery/netns.h"
#include "tests/discovery/udp.h"
#include "tests/wait.h"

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
// port without meeting anything else on this computer.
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
      const bool ok = DiscoverPeers(std::chrono::seconds(20), peers, kPort,
                                    [&](const std::string&) { return peers.size() < expected; });
      if (listened) *listened = ok;
      answering.join();
    });
    return peers;
  }

  std::unique_ptr<NetnsPair> hosts_;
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
    EXPECT_FALSE(DiscoverPeers(std::chrono::milliseconds(0), peers, kPort));
    EXPECT_TRUE(peers.empty());
  });
}

}  // namespace
