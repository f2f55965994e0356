#include "discovery/listener.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "discovery/datagram.h"
#include "tests/app/main_window_fixture.h"
#include "tests/discovery/udp.h"
#include "tests/wait.h"

using discovery::DiscoveryListener;
using discovery::FormatDiscoveryDatagram;
using discovery::ListenerHooks;

namespace {

constexpr std::int32_t kOwnId = 4242;

std::string Field(const std::string& text) { return std::string(15 - text.size(), ' ') + text; }

std::string Announcement(const std::string& own) {
  return "Version:3.0\n\nType:ip\nSize:" + std::to_string(own.size()) + "\nFlags:0\n\n" + own +
         "\n\n";
}

// A listener on a unicast loopback socket: datagrams come from 127.0.0.1, or from 127.0.0.2 for
// a marker datagram, and the announcements go back to listeners at those two addresses.
class ListenerTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    app::State().instanceId.store(kOwnId);
    win::SetDlgItemText(dialog_, ids::kIdcOwnIp, L"10.1.2.3");
    ASSERT_TRUE(answers_.ok());
    markerAnswers_ = std::make_unique<hptest::TcpListener>("127.0.0.2", answers_.port());
    ASSERT_TRUE(markerAnswers_->ok());
    socket_ = hptest::BoundUdp("127.0.0.1");
    from_ = hptest::BoundUdp("127.0.0.1");
    markerFrom_ = hptest::BoundUdp("127.0.0.2");
    ASSERT_GE(socket_, 0);
    ASSERT_GE(from_, 0);
    ASSERT_GE(markerFrom_, 0);
    to_ = hptest::Ipv4("127.0.0.1", hptest::PortOf(socket_));
    ListenerHooks hooks;
    hooks.announcePort = answers_.port();
    hooks.received = [this](ssize_t) { ++receives_; };
    const int own = dup(socket_);
    thread_ = std::thread([this, own, hooks] { result_ = DiscoveryListener(own, hooks); });
  }
  void TearDown() override {
    if (thread_.joinable()) {
      shutdown(socket_, SHUT_RDWR);
      thread_.join();
    }
    for (int fd : {socket_, from_, markerFrom_}) {
      if (fd >= 0) close(fd);
    }
    app::State().instanceId.store(0);
    MainWindowTest::TearDown();
  }

  void Send(const std::string& bytes) { ASSERT_TRUE(hptest::SendTo(from_, bytes, to_)); }
  std::string Recipient() {
    const std::wstring text = Text(ids::kIdcRecipientIp);
    return std::string(text.begin(), text.end());
  }
  void SetRecipient(const wchar_t* text) {
    win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, text);
  }

  // Sends a "request" from 127.0.0.2 and waits for its answer: by then the listener has dealt
  // with everything sent before it.
  void SendMarkerAndWait() {
    ASSERT_TRUE(hptest::SendTo(markerFrom_, FormatDiscoveryDatagram("request", 99), to_));
    std::string bytes;
    ASSERT_TRUE(markerAnswers_->Next(bytes));
    EXPECT_EQ(bytes, Announcement("10.1.2.3"));
  }

  hptest::TcpListener answers_{"127.0.0.1", 0};
  std::unique_ptr<hptest::TcpListener> markerAnswers_;
  int socket_ = -1;
  int from_ = -1;
  int markerFrom_ = -1;
  sockaddr_in to_{};
  std::thread thread_;
  std::atomic<int> receives_{0};
  std::atomic<int> result_{-2};
};

TEST_F(ListenerTest, NotifyFillsAnEmptyRecipientFieldAndIsAnswered) {
  Send(FormatDiscoveryDatagram("notify", 815));
  std::string bytes;
  ASSERT_TRUE(answers_.Next(bytes));
  EXPECT_EQ(bytes, Announcement("10.1.2.3"));
  EXPECT_EQ(Recipient(), "127.0.0.1");
}

TEST_F(ListenerTest, NotifyLeavesAFilledRecipientFieldAndIsStillAnswered) {
  SetRecipient(L"10.9.9.9");
  Send(FormatDiscoveryDatagram("notify", 815));
  std::string bytes;
  ASSERT_TRUE(answers_.Next(bytes));
  EXPECT_EQ(bytes, Announcement("10.1.2.3"));
  EXPECT_EQ(Recipient(), "10.9.9.9");
}

TEST_F(ListenerTest, RequestReplacesAFilledRecipientField) {
  SetRecipient(L"10.9.9.9");
  Send(FormatDiscoveryDatagram("request", 815));
  std::string bytes;
  ASSERT_TRUE(answers_.Next(bytes));
  EXPECT_EQ(bytes, Announcement("10.1.2.3"));
  EXPECT_EQ(Recipient(), "127.0.0.1");
}

TEST_F(ListenerTest, AnEmptyOwnAddressFieldStillAnswers) {
  win::SetDlgItemText(dialog_, ids::kIdcOwnIp, L"");
  Send(FormatDiscoveryDatagram("request", 815));
  std::string bytes;
  ASSERT_TRUE(answers_.Next(bytes));
  EXPECT_EQ(bytes, "Version:3.0\n\nType:ip\nSize:0\nFlags:0\n\n\n\n");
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
    SetRecipient(L"");
    Send(row.bytes);
    SendMarkerAndWait();
    EXPECT_FALSE(answers_.Pending()) << row.name;
    EXPECT_EQ(Recipient(), "127.0.0.2") << row.name;
  }
  // Each datagram was received once: the empty one did not end the listener or make it spin.
  EXPECT_EQ(receives_.load(), static_cast<int>(rows.size()) * 2);
}

TEST_F(ListenerTest, ALongerDatagramIsReadAsItsFirstFortyFiveBytes) {
  Send(FormatDiscoveryDatagram("notify", 815) + "0000 and more");
  std::string bytes;
  ASSERT_TRUE(answers_.Next(bytes));
  EXPECT_EQ(Recipient(), "127.0.0.1");
}

TEST_F(ListenerTest, ShuttingTheSocketDownEndsTheListenerAfterOneReceive) {
  Send(FormatDiscoveryDatagram("request", 815));
  std::string bytes;
  ASSERT_TRUE(answers_.Next(bytes));
  ASSERT_TRUE(WaitFor([&] { return receives_.load() == 1; }));
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  EXPECT_EQ(result_.load(), 0);
  // One receive woke up and returned 0; the listener ended instead of receiving again.
  EXPECT_EQ(receives_.load(), 2);
}

}  // namespace
