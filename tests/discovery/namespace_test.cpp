// Discovery between two hosts: network namespaces that the tests make themselves, joined by veth
// pairs whose ends are named TNETWLN1, a name that counts as a wireless adapter. Multicast runs
// only between the namespaces' own addresses (10.213.x); nothing leaves them.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "discovery/address_text.h"
#include "discovery/datagram.h"
#include "discovery/discover_peers.h"
#include "discovery/discovery.h"
#include "platform/adapters.h"
#include "platform/multicast.h"
#include "resources/ids.h"
#include "tests/discovery/copy_process.h"
#include "tests/discovery/netns.h"
#include "tests/discovery/udp.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"

using discovery::DiscoverPeers;
using discovery::Discovery;
using discovery::DiscoveryConfig;
using discovery::Dotted;
using discovery::FormatDiscoveryDatagram;
using discovery::kDiscoveryGroup;
using discovery::kDiscoveryPort;
using discovery::kDiscoveryTimeToLive;
using transfer::kTransferPort;

namespace {

using hptest::CopyProcess;
using hptest::NetnsPair;

constexpr const char* kAddressA = "10.213.0.1";
constexpr const char* kAddressB = "10.213.0.2";
constexpr const char* kWiredA = "10.213.1.1";
constexpr const char* kWiredB = "10.213.1.2";

const std::vector<hptest::VethLink> kOneLink = {{"TNETWLN1", kAddressA, "TNETWLN1", kAddressB}};
const std::vector<hptest::VethLink> kTwoLinks = {{"TNETWLN1", kAddressA, "TNETWLN1", kAddressB},
                                                 {"hpwired1", kWiredA, "hpwired1", kWiredB}};
// A link with no wireless adapter on either end, as on most desktops.
const std::vector<hptest::VethLink> kWiredLink = {{"hpwired1", kWiredA, "hpwired1", kWiredB}};

in_addr Address(const char* text) {
  in_addr result{};
  inet_pton(AF_INET, text, &result);
  return result;
}

class NamespaceTest : public ::testing::Test {
 protected:
  void Make(const std::vector<hptest::VethLink>& links) {
    hosts_ = std::make_unique<NetnsPair>(links);
    if (!hosts_->made()) GTEST_SKIP() << "no network namespaces: " << hosts_->problem();
    ASSERT_TRUE(hosts_->ok()) << "the veth links could not be set up: " << hosts_->problem();
  }
  // Discovery of this test process, set up inside namespace `ns`.
  void StartDiscoveryIn(const std::string& ns, DiscoveryConfig config = {}) {
    config.listenerEnded = [this](int result) {
      if (result == 0) ++listenersEnded_;
    };
    discovery_ = std::make_unique<Discovery>(events_, config);
    ASSERT_TRUE(NetnsPair::In(ns, [&] { discovery_->Start(); }));
    discoveryRuns_ = true;
  }
  void StopDiscoveryHere() {
    if (!discoveryRuns_) return;
    const int sockets = static_cast<int>(discovery_->sockets());
    discovery_->Stop();
    discoveryRuns_ = false;
    EXPECT_TRUE(WaitFor([&] { return listenersEnded_.load() == sockets; }));
  }
  void TearDown() override {
    StopDiscoveryHere();
    discovery_.reset();
  }

  std::unique_ptr<NetnsPair> hosts_;
  // This test process's discovery, which plays a copy without a main window.
  hptest::RecordingEvents events_;
  std::unique_ptr<Discovery> discovery_;
  bool discoveryRuns_ = false;
  std::atomic<int> listenersEnded_{0};
};

// A socket in namespace b that hears the group on the adapter with `address`, as another copy's
// discovery socket does, and reports each datagram's time to live.
int GroupReceiver(const std::string& ns, const char* address) {
  int fd = -1;
  NetnsPair::In(ns, [&] {
    fd = platform::OpenMulticastSocket(Address(address), Address(kDiscoveryGroup), kDiscoveryPort,
                                       kDiscoveryTimeToLive)
             .socket;
  });
  const int one = 1;
  setsockopt(fd, IPPROTO_IP, IP_RECVTTL, &one, sizeof one);
  return fd;
}

struct Heard {
  std::string bytes;
  std::string from;
  std::uint16_t fromPort = 0;
  int timeToLive = -1;
};

// The next datagram that has arrived on `fd`, without waiting; false when there is none.
bool Receive(int fd, Heard& heard) {
  char data[256];
  char control[256];
  sockaddr_in from{};
  iovec part{data, sizeof data};
  msghdr message{};
  message.msg_name = &from;
  message.msg_namelen = sizeof from;
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  const ssize_t got = recvmsg(fd, &message, MSG_DONTWAIT);
  if (got < 0) return false;
  heard.bytes.assign(data, static_cast<std::size_t>(got));
  heard.from = Dotted(from.sin_addr);
  heard.fromPort = ntohs(from.sin_port);
  for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
    if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL) {
      std::memcpy(&heard.timeToLive, CMSG_DATA(c), sizeof heard.timeToLive);
    }
  }
  return true;
}

TEST_F(NamespaceTest, TheAdapterListShowsEachAdaptersFirstAddressWithoutLoopback) {
  Make(kTwoLinks);
  if (IsSkipped() || HasFatalFailure()) return;
  // A second address on the same adapter: only the first one counts.
  ASSERT_TRUE(hptest::RunToolIn(hosts_->a(),
                                {"ip", "addr", "add", "10.213.0.9/24", "dev", "TNETWLN1"}));
  std::vector<platform::AdapterRecord> adapters;
  int error = -1;
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] { error = platform::ListAdapters(adapters); }));
  EXPECT_EQ(error, 0);
  ASSERT_EQ(adapters.size(), 2u);
  EXPECT_EQ(adapters[0].name, "TNETWLN1");
  EXPECT_EQ(adapters[0].address, kAddressA);
  EXPECT_EQ(adapters[1].name, "hpwired1");
  EXPECT_EQ(adapters[1].address, kWiredA);
}

TEST_F(NamespaceTest, NotifyLeavesTheAdapterAsFortyFiveBytesWithTimeToLive16) {
  Make(kOneLink);
  if (IsSkipped() || HasFatalFailure()) return;
  DiscoveryConfig config;
  config.instanceId = 815;
  StartDiscoveryIn(hosts_->a(), config);
  ASSERT_EQ(discovery_->sockets(), 1u);
  const int receiver = GroupReceiver(hosts_->b(), kAddressB);
  ASSERT_GE(receiver, 0);
  // Every copy is the same datagram, so it is sent again until one has come through.
  Heard heard;
  testing::internal::CaptureStdout();
  const bool heardOne =
      WaitRepeating([&] { discovery_->Send("notify"); }, [&] { return Receive(receiver, heard); });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_TRUE(heardOne);
  EXPECT_EQ(heard.bytes, " Halcyonparcels         notify000000000000815");
  EXPECT_EQ(heard.from, kAddressA);
  EXPECT_EQ(heard.fromPort, kDiscoveryPort);
  EXPECT_EQ(heard.timeToLive, 16);
  close(receiver);
}

TEST_F(NamespaceTest, EachAdapterSendsItsOwnDatagramAndHearsOnlyItsOwnLink) {
  Make(kTwoLinks);
  if (IsSkipped() || HasFatalFailure()) return;
  std::atomic<int> receives{0};
  DiscoveryConfig config;
  config.instanceId = 815;
  config.listener.received = [&](ssize_t) { ++receives; };
  StartDiscoveryIn(hosts_->a(), config);
  ASSERT_EQ(discovery_->sockets(), 2u);
  const int wireless = GroupReceiver(hosts_->b(), kAddressB);
  const int wired = GroupReceiver(hosts_->b(), kWiredB);
  ASSERT_GE(wireless, 0);
  ASSERT_GE(wired, 0);
  // The request goes out again until each link has brought b one; each copy comes back once
  // to the socket that sent it, so the listeners' count grows by two for each.
  int requests = 0;
  Heard first, second;
  bool heardFirst = false, heardSecond = false;
  ASSERT_TRUE(WaitRepeating(
      [&] {
        discovery_->Send("request");
        ++requests;
      },
      [&] {
        heardFirst = heardFirst || Receive(wireless, first);
        heardSecond = heardSecond || Receive(wired, second);
        return heardFirst && heardSecond;
      }));
  EXPECT_EQ(first.from, kAddressA);
  EXPECT_EQ(second.from, kWiredA);
  EXPECT_EQ(first.bytes, FormatDiscoveryDatagram("request", 815));
  EXPECT_EQ(second.bytes, first.bytes);

  // Multicast loop-back is on by default: each socket hears its own request come back, and its
  // listener drops it by its InstanceId.
  const int looped = 2 * requests;
  ASSERT_TRUE(WaitFor([&] { return receives.load() == looped; }, std::chrono::seconds(20)));
  // A datagram from b on one link reaches only the listener of that link's adapter in a (it is
  // dropped as well: it carries the same id). Then teardown ends both listeners, each after a
  // single receive of 0, not a loop of them. It is sent once, as the count is what shows that
  // it reached one listener only; the link has carried datagrams both ways by now.
  ASSERT_TRUE(hptest::SendTo(wired, FormatDiscoveryDatagram("notify", 815),
                             hptest::Ipv4(kDiscoveryGroup, kDiscoveryPort)));
  ASSERT_TRUE(WaitFor([&] { return receives.load() >= looped + 1; }, std::chrono::seconds(20)));
  StopDiscoveryHere();
  EXPECT_EQ(receives.load(), looped + 3);
  close(wireless);
  close(wired);
}

// The main test: two copies of the program, one per host.
class TwoCopiesTest : public NamespaceTest {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.ok()); }
  // The copies start inside the namespaces through "ip netns exec".
  void Make(const std::vector<hptest::VethLink>& links) {
    NamespaceTest::Make(links);
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string problem = hosts_->ExecProblem();
    if (!problem.empty()) GTEST_SKIP() << problem;
  }
  void TearDown() override {
    if (HasFailure()) {
      for (const auto& [name, copy] : {std::pair{"a", a_.get()}, std::pair{"b", b_.get()}}) {
        if (!copy) continue;
        ADD_FAILURE() << "copy " << name << ": status \"" << copy->Field(ids::kIdcStatus)
                      << "\", message boxes \"" << copy->Ask("boxes") << "\", printed:\n"
                      << copy->Log();
      }
    }
    a_.reset();
    b_.reset();
    NamespaceTest::TearDown();
  }

  hptest::TempDir dir_;
  std::unique_ptr<CopyProcess> a_;
  std::unique_ptr<CopyProcess> b_;
};

TEST_F(TwoCopiesTest, CopiesFindEachOtherAndATransferGoesThrough) {
  Make(kOneLink);
  if (IsSkipped() || HasFatalFailure()) return;
  // A starts alone: it shows its own address and multicasts "notify" to nobody.
  const std::filesystem::path store = dir_.path() / "b-store";
  std::filesystem::create_directories(store);
  a_ = std::make_unique<CopyProcess>(hosts_->a(), dir_.path() / "a", dir_.path() / "a-store");
  ASSERT_TRUE(a_->started());
  ASSERT_TRUE(a_->FieldBecomes(ids::kIdcOwnIp, kAddressA));
  EXPECT_EQ(a_->Field(ids::kIdcRecipientIp), "");

  // B starts: its "notify" fills A's recipient field, and A's announcement fills B's.
  b_ = std::make_unique<CopyProcess>(hosts_->b(), dir_.path() / "b", store);
  ASSERT_TRUE(b_->started());
  ASSERT_TRUE(b_->FieldBecomes(ids::kIdcOwnIp, kAddressB));
  ASSERT_TRUE(a_->FieldBecomes(ids::kIdcRecipientIp, kAddressB));
  ASSERT_TRUE(b_->FieldBecomes(ids::kIdcRecipientIp, kAddressA));
  ASSERT_TRUE(b_->FieldBecomes(ids::kIdcStatus, "Recepient IP received"));

  // "request" from B replaces A's field; A's answer leaves B's filled field as it is.
  ASSERT_TRUE(a_->Set(ids::kIdcRecipientIp, "10.9.9.9"));
  ASSERT_TRUE(b_->Set(ids::kIdcRecipientIp, "10.8.8.8"));
  // The request is asked for again until A's answer has come: every copy of it does the same.
  ASSERT_TRUE(b_->Set(ids::kIdcStatus, ""));
  ASSERT_TRUE(WaitRepeating([&] { b_->Command(ids::kCmdRequestIp); },
                            [&] { return b_->Field(ids::kIdcStatus) == "Recepient IP received"; },
                            std::chrono::seconds(1)));
  EXPECT_EQ(a_->Field(ids::kIdcRecipientIp), kAddressB);
  EXPECT_EQ(b_->Field(ids::kIdcRecipientIp), "10.8.8.8");

  // The tap on the picture beside the field asks the same from A.
  ASSERT_TRUE(a_->Set(ids::kIdcStatus, ""));
  ASSERT_TRUE(WaitRepeating([&] { a_->Command(ids::kIdcRequestIp); },
                            [&] { return a_->Field(ids::kIdcStatus) == "Recepient IP received"; },
                            std::chrono::seconds(1)));
  EXPECT_EQ(b_->Field(ids::kIdcRecipientIp), kAddressA);

  // A sends a file to the address that discovery found.
  const std::filesystem::path parcel = dir_.path() / "parcel.txt";
  std::ofstream(parcel) << "found by discovery\n";
  EXPECT_EQ(b_->Field(ids::kIdcStorePath), store.string());
  ASSERT_TRUE(a_->Select(parcel.string()));
  ASSERT_TRUE(a_->Command(ids::kIdcSend));
  ASSERT_TRUE(a_->FieldBecomes(ids::kIdcStatus, "Transfer complete."));
  ASSERT_TRUE(b_->FieldBecomes(ids::kIdcStatus, "Receiving complete."));
  std::ifstream received(store / "parcel.txt");
  std::stringstream content;
  content << received.rdbuf();
  EXPECT_EQ(content.str(), "found by discovery\n");
  EXPECT_EQ(a_->Ask("boxes"), "");
  EXPECT_EQ(b_->Ask("boxes"), "");

  // With B gone, a discovery from B's host finds A.
  EXPECT_EQ(b_->Exit(ids::kCmdExit), 0);
  ASSERT_TRUE(a_->Set(ids::kIdcRecipientIp, "10.9.9.9"));
  std::vector<std::string> peers;
  bool listened = false;
  hptest::RecordingEvents seekerEvents;
  Discovery seeker(seekerEvents);
  ASSERT_TRUE(NetnsPair::In(hosts_->b(), [&] {
    seeker.Start();
    listened = DiscoverPeers(seeker, std::chrono::seconds(20), peers, kTransferPort,
                             [](const std::string&) { return false; });
    seeker.Stop();
  }));
  EXPECT_TRUE(listened);
  EXPECT_EQ(peers, (std::vector<std::string>{kAddressA}));
  // The request replaced A's recipient field with the discovering host's address.
  EXPECT_EQ(a_->Field(ids::kIdcRecipientIp), kAddressB);
  EXPECT_EQ(a_->Exit(ids::kCmdExit), 0);
}

// On computers without a wireless adapter each copy shows its wired address, and discovery
// hands it to the other copy.
TEST_F(TwoCopiesTest, CopiesOnAWiredLinkShowAndAnnounceTheirWiredAddresses) {
  Make(kWiredLink);
  if (IsSkipped() || HasFatalFailure()) return;
  a_ = std::make_unique<CopyProcess>(hosts_->a(), dir_.path() / "a", dir_.path() / "a-store");
  ASSERT_TRUE(a_->started());
  ASSERT_TRUE(a_->FieldBecomes(ids::kIdcOwnIp, kWiredA));
  b_ = std::make_unique<CopyProcess>(hosts_->b(), dir_.path() / "b", dir_.path() / "b-store");
  ASSERT_TRUE(b_->started());
  ASSERT_TRUE(b_->FieldBecomes(ids::kIdcOwnIp, kWiredB));
  ASSERT_TRUE(a_->FieldBecomes(ids::kIdcRecipientIp, kWiredB));
  ASSERT_TRUE(b_->FieldBecomes(ids::kIdcRecipientIp, kWiredA));
  EXPECT_EQ(a_->Ask("boxes"), "");
  EXPECT_EQ(b_->Ask("boxes"), "");
  EXPECT_EQ(b_->Exit(ids::kCmdExit), 0);
  EXPECT_EQ(a_->Exit(ids::kCmdExit), 0);
}

TEST_F(TwoCopiesTest, APeerThatHearsARequestOnTwoAdaptersAnswersTwice) {
  Make(kTwoLinks);
  if (IsSkipped() || HasFatalFailure()) return;
  b_ = std::make_unique<CopyProcess>(hosts_->b(), dir_.path() / "b", dir_.path() / "b-store");
  ASSERT_TRUE(b_->started());
  ASSERT_TRUE(b_->FieldBecomes(ids::kIdcOwnIp, kAddressB));
  // This test process plays the other host: it listens on the transfer port in a.
  std::unique_ptr<hptest::TcpListener> answers;
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
    answers = std::make_unique<hptest::TcpListener>("0.0.0.0", kTransferPort);
  }));
  ASSERT_TRUE(answers->ok());
  StartDiscoveryIn(hosts_->a());
  ASSERT_EQ(discovery_->sockets(), 2u);
  // One request only: two answers to a second copy of it would pass for the two answers to
  // one. Each link has carried datagrams both ways before the test began.
  discovery_->Send("request");
  std::string first, second;
  ASSERT_TRUE(answers->Next(first));
  ASSERT_TRUE(answers->Next(second));
  const std::string expected = "Version:3.0\n\nType:ip\nSize:10\nFlags:0\n\n10.213.0.2\n\n";
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
  EXPECT_EQ(b_->Exit(ids::kCmdExit), 0);
}

}  // namespace
