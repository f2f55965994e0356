#include "discovery/listener.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "discovery/datagram.h"
#include "discovery/heard_peers.h"
#include "tests/discovery/udp.h"
#include "tests/recording_events.h"
#include "tests/wait.h"
#include "transfer/peer.h"

using discovery::DiscoveryListener;
using discovery::FormatDiscoveryDatagram;
using discovery::HeardPeers;
using discovery::ListenerContext;

namespace {

constexpr std::int32_t kOwnId = 4242;

std::string Field(const std::string& text) { return std::string(15 - text.size(), ' ') + text; }

std::string Announcement(const std::string& own) {
  return "Version:3.0\n\nType:ip\nSize:" + std::to_string(own.size()) + "\nFlags:0\n\n" + own +
         "\n\n";
}

using Offers = std::vector<std::pair<std::string, bool>>;
using Heard = std::vector<std::pair<std::string, std::string>>;

// The recipients offered, each with whether it asked to replace the user's.
Offers OffersOf(const hptest::RecordingEvents& events) {
  Offers offers;
  for (const hptest::RecordingEvents::Offer& offer : events.offers())
    offers.emplace_back(offer.address, offer.replace);
  return offers;
}

// A listener on a unicast loopback socket: datagrams come from 127.0.0.1, or from 127.0.0.2 for
// a marker datagram, and the announcements go back to listeners at those two addresses.
class ListenerTest : public ::testing::Test {
 protected:
  ListenerTest() {
    // Room for every datagram these tests send; the budgets have tests of their own.
    limits_.perSourceBurst = 1000;
    limits_.overallBurst = 1000;
  }
  void SetUp() override {
    events_.SetOwnAddress("10.1.2.3");
    answers_ = std::make_unique<hptest::TcpListener>("127.0.0.1", 0);
    ASSERT_TRUE(answers_->ok());
    markerAnswers_ = std::make_unique<hptest::TcpListener>("127.0.0.2", answers_->port());
    ASSERT_TRUE(markerAnswers_->ok());
    socket_ = hptest::BoundUdp("127.0.0.1");
    from_ = hptest::BoundUdp("127.0.0.1");
    markerFrom_ = hptest::BoundUdp("127.0.0.2");
    ASSERT_GE(socket_, 0);
    ASSERT_GE(from_, 0);
    ASSERT_GE(markerFrom_, 0);
    to_ = hptest::Ipv4("127.0.0.1", hptest::PortOf(socket_));
    ListenerContext context;
    context.events = &events_;
    context.heard = &heard_;
    context.instanceId = kOwnId;
    context.hooks.announcePort = answers_->port();
    context.hooks.received = [this](ssize_t) { ++receives_; };
    context.hooks.limits = limits_;
    // The budgets run on a clock that moves only when a test moves it.
    context.hooks.now = [this] { return kEpoch + std::chrono::milliseconds(clock_.load()); };
    const int own = dup(socket_);
    thread_ = std::thread([this, own, context] { result_ = DiscoveryListener(own, context); });
  }
  void TearDown() override {
    if (thread_.joinable()) {
      shutdown(socket_, SHUT_RDWR);
      thread_.join();
    }
    for (int fd : {socket_, from_, markerFrom_}) {
      if (fd >= 0) close(fd);
    }
  }

  void Send(const std::string& bytes) { ASSERT_TRUE(hptest::SendTo(from_, bytes, to_)); }

  // Sends a "request" from 127.0.0.2 and waits for its answer: by then the listener has dealt
  // with everything sent before it.
  void SendMarkerAndWait() {
    ASSERT_TRUE(hptest::SendTo(markerFrom_, FormatDiscoveryDatagram("request", 99), to_));
    std::string bytes;
    ASSERT_TRUE(markerAnswers_->Next(bytes));
    EXPECT_EQ(bytes, Announcement("10.1.2.3"));
  }

  static constexpr std::chrono::steady_clock::time_point kEpoch{std::chrono::hours(1)};
  discovery::AnswerLimits limits_;
  std::atomic<std::int64_t> clock_{0};  // milliseconds after kEpoch
  hptest::RecordingEvents events_;
  HeardPeers heard_{events_};
  std::unique_ptr<hptest::TcpListener> answers_;
  std::unique_ptr<hptest::TcpListener> markerAnswers_;
  int socket_ = -1;
  int from_ = -1;
  int markerFrom_ = -1;
  sockaddr_in to_{};
  std::thread thread_;
  std::atomic<int> receives_{0};
  std::atomic<int> result_{-2};
};

// "notify" offers the sender only for a recipient field that is empty; "request" asks to be
// taken over whatever the field holds. Both are answered and note the sender among the heard.
TEST_F(ListenerTest, NotifyAndRequestOfferTheSenderAndAreAnswered) {
  const std::vector<std::pair<const char*, bool>> rows = {{"notify", false}, {"request", true}};
  for (const auto& [command, replace] : rows) {
    events_.Clear();
    Send(FormatDiscoveryDatagram(command, 815));
    std::string bytes;
    ASSERT_TRUE(answers_->Next(bytes)) << command;
    EXPECT_EQ(bytes, Announcement("10.1.2.3")) << command;
    // The offer and the note came before the answer was made.
    EXPECT_EQ(OffersOf(events_), (Offers{{"127.0.0.1", replace}})) << command;
    EXPECT_EQ(events_.heard(), (Heard{{"127.0.0.1", ""}})) << command;
    EXPECT_EQ(heard_.Addresses(), std::vector<std::string>{"127.0.0.1"}) << command;
    EXPECT_TRUE(events_.errors().empty()) << command;
  }
}

TEST_F(ListenerTest, AnEmptyOwnAddressStillAnswers) {
  events_.SetOwnAddress("");
  Send(FormatDiscoveryDatagram("request", 815));
  std::string bytes;
  ASSERT_TRUE(answers_->Next(bytes));
  EXPECT_EQ(bytes, "Version:3.0\n\nType:ip\nSize:0\nFlags:0\n\n\n\n");
}

TEST_F(ListenerTest, AnOwnAddressLongerThanAnAddressIsCutToFifteenCharacters) {
  events_.SetOwnAddress("192.168.100.200 and more");
  Send(FormatDiscoveryDatagram("request", 815));
  std::string bytes;
  ASSERT_TRUE(answers_->Next(bytes));
  EXPECT_EQ(bytes, Announcement("192.168.100.200"));
}

TEST_F(ListenerTest, DatagramsThatFailTheTestsChangeNothingAndAreNotAnswered) {
  const std::string tag = Field("Halcyonparcels");
  struct Row {
    const char* name;
    std::string bytes;
  };
  const std::vector<Row> rows = {
      {"this copy's own id", FormatDiscoveryDatagram("notify", kOwnId)},
      {"an id of zeros", tag + Field("notify") + std::string(15, '0')},
      {"the tag in other letter case", Field("halcyonparcels") + Field("notify") + "000000000000815"},
      {"another command", tag + Field("hello") + "000000000000815"},
      {"thirty bytes", tag + Field("notify")},
      {"a zero byte ends the text before the id", tag + Field("notify") + std::string(1, '\0') +
                                                      "00000000000815"},
      {"a datagram of no bytes", ""},
  };
  for (const Row& row : rows) {
    events_.Clear();
    Send(row.bytes);
    SendMarkerAndWait();
    EXPECT_FALSE(answers_->Pending()) << row.name;
    // Only the marker was offered and noted.
    EXPECT_EQ(OffersOf(events_), (Offers{{"127.0.0.2", true}})) << row.name;
    EXPECT_EQ(events_.heard(), (Heard{{"127.0.0.2", ""}})) << row.name;
  }
  EXPECT_EQ(heard_.Addresses(), std::vector<std::string>{"127.0.0.2"});
  // Each datagram was received once: the empty one did not end the listener or make it spin.
  EXPECT_EQ(receives_.load(), static_cast<int>(rows.size()) * 2);
}

TEST_F(ListenerTest, ALongerDatagramIsReadAsItsFirstFortyFiveBytes) {
  Send(FormatDiscoveryDatagram("notify", 815) + "0000 and more");
  std::string bytes;
  ASSERT_TRUE(answers_->Next(bytes));
  EXPECT_EQ(OffersOf(events_), (Offers{{"127.0.0.1", false}}));
}

// Anybody can send a datagram that asks for an answer to an address where nothing listens: a
// failed answer is nothing for the user to click away, it goes to the status line alone.
TEST_F(ListenerTest, AnAnswerThatCannotBeMadeGoesToTheStatusLineNotToAnErrorBox) {
  // Nothing listens at 127.0.0.1 on the answer port any more; the marker's listener at
  // 127.0.0.2 still does.
  answers_.reset();
  Send(FormatDiscoveryDatagram("notify", 815));
  SendMarkerAndWait();
  EXPECT_TRUE(events_.errors().empty());
  const std::string error = transfer::ConnectErrorText(ECONNREFUSED);
  EXPECT_EQ(events_.statuses(), std::vector<std::string>{error.substr(0, error.find('\n'))});
  EXPECT_EQ(events_.statuses().at(0), "Connect error 111 (Connection refused)");
  // The sender was offered and noted all the same.
  EXPECT_EQ(OffersOf(events_), (Offers{{"127.0.0.1", false}, {"127.0.0.2", true}}));
  EXPECT_EQ(heard_.Addresses(), (std::vector<std::string>{"127.0.0.2", "127.0.0.1"}));
}

// Small budgets, so that a flood is a handful of datagrams: two answers per source and four
// for all sources together, each gaining one a second on the test's clock.
class ListenerBudgetTest : public ListenerTest {
 protected:
  ListenerBudgetTest() {
    limits_.perSourceBurst = 2;
    limits_.perSourceEvery = std::chrono::seconds(1);
    limits_.overallBurst = 4;
    limits_.overallEvery = std::chrono::seconds(1);
  }
  // Sends `count` requests from a socket bound to `from`, then a datagram the listener ignores
  // (it costs no budget): once that one is received, everything before it has been dealt with.
  void Flood(const std::string& from, int count) {
    const int socket = hptest::BoundUdp(from.c_str());
    ASSERT_GE(socket, 0) << from;
    const int before = receives_.load();
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(hptest::SendTo(socket, FormatDiscoveryDatagram("request", 900 + i), to_));
    ASSERT_TRUE(hptest::SendTo(socket, "ignored", to_));
    close(socket);
    ASSERT_TRUE(WaitFor([&] { return receives_.load() >= before + count + 1; }));
  }
  // How many times each address was offered as the recipient.
  std::map<std::string, int> OfferCounts() const {
    std::map<std::string, int> counts;
    for (const auto& [address, replace] : OffersOf(events_)) ++counts[address];
    return counts;
  }
};

TEST_F(ListenerBudgetTest, AFloodFromOneSourceGetsItsBudgetAndNoMore) {
  Flood("127.0.0.1", 50);
  EXPECT_EQ(OfferCounts(), (std::map<std::string, int>{{"127.0.0.1", 2}}));
  EXPECT_EQ(heard_.Addresses(), std::vector<std::string>{"127.0.0.1"});
  // Exactly the two admitted were answered.
  std::string bytes;
  ASSERT_TRUE(answers_->Next(bytes));
  ASSERT_TRUE(answers_->Next(bytes));
  // Another source is not held by the first one's flood.
  Flood("127.0.0.3", 1);
  EXPECT_EQ(OfferCounts(), (std::map<std::string, int>{{"127.0.0.1", 2}, {"127.0.0.3", 1}}));
  // A second later the source has one answer more.
  clock_ += 1000;
  Flood("127.0.0.1", 5);
  EXPECT_EQ(OfferCounts(), (std::map<std::string, int>{{"127.0.0.1", 3}, {"127.0.0.3", 1}}));
  ASSERT_TRUE(answers_->Next(bytes));
  EXPECT_FALSE(answers_->Pending());
}

TEST_F(ListenerBudgetTest, ManySourcesTogetherGetTheOverallBudgetAndNoMore) {
  for (int host = 10; host < 20; ++host) Flood("127.0.0." + std::to_string(host), 2);
  int offered = 0;
  for (const auto& [address, count] : OfferCounts()) offered += count;
  EXPECT_EQ(offered, 4);
  EXPECT_EQ(heard_.Addresses().size(), 2u);
  // Each of the ten had a budget of its own left; the overall one comes back with time.
  clock_ += 2000;
  Flood("127.0.0.30", 3);
  EXPECT_EQ(OfferCounts()["127.0.0.30"], 2);
}

TEST_F(ListenerTest, WithoutEventsOrHeardPeersTheDatagramIsStillAnswered) {
  // The bare listener: nobody to tell, nowhere to note; the announcement then carries no
  // address.
  const int socket = hptest::BoundUdp("127.0.0.1");
  ASSERT_GE(socket, 0);
  ListenerContext context;
  context.instanceId = kOwnId;
  context.hooks.announcePort = answers_->port();
  std::atomic<int> result{-2};
  std::thread bare([&, own = dup(socket)] { result = DiscoveryListener(own, context); });
  ASSERT_TRUE(hptest::SendTo(from_, FormatDiscoveryDatagram("request", 815),
                             hptest::Ipv4("127.0.0.1", hptest::PortOf(socket))));
  std::string bytes;
  EXPECT_TRUE(answers_->Next(bytes));
  EXPECT_EQ(bytes, Announcement(""));
  shutdown(socket, SHUT_RDWR);
  bare.join();
  close(socket);
  EXPECT_EQ(result.load(), 0);
  EXPECT_TRUE(events_.offers().empty());
}

TEST_F(ListenerTest, ShuttingTheSocketDownEndsTheListenerAfterOneReceive) {
  Send(FormatDiscoveryDatagram("request", 815));
  std::string bytes;
  ASSERT_TRUE(answers_->Next(bytes));
  ASSERT_TRUE(WaitFor([&] { return receives_.load() == 1; }));
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  EXPECT_EQ(result_.load(), 0);
  // One receive woke up and returned 0; the listener ended instead of receiving again.
  EXPECT_EQ(receives_.load(), 2);
}

}  // namespace
