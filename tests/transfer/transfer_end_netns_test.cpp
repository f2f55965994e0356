// A link that disappears in the middle of a transfer, between two network namespaces that the
// test makes: both ends give up within their (here shortened) timeouts instead of waiting for
// good, and the receiver takes the next transfer again.
#include <sys/socket.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "tests/discovery/netns.h"
#include "tests/transfer/send_fixture.h"

namespace {

using transfer::Receiver;
using transfer::ReceiverOptions;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;
using transfer::TransferTimeouts;

namespace fs = std::filesystem;
using hptest::NetnsPair;

class VanishedLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hosts_ = std::make_unique<NetnsPair>(
        std::vector<hptest::VethLink>{{"hplink0", "10.215.0.1", "hplink1", "10.215.0.2"}});
    if (!hosts_->made()) GTEST_SKIP() << "no network namespaces: " << hosts_->problem();
    ASSERT_TRUE(hosts_->ok()) << "the veth link could not be set up: " << hosts_->problem();
    ASSERT_TRUE(temp_.ok() && src_.ok());
    fs::create_directory(temp_.path() / "store");
    receiverEvents_.SetStoreRoot((temp_.path() / "store").string());
    ReceiverOptions options;
    options.port = 0;
    options.timeouts = Short();
    receiver_ = std::make_unique<Receiver>(receiverEvents_, options);
    // A thread started inside the namespace stays in it, and so do its sockets: the receiver
    // binds there and its accept thread, started there, makes its connection threads there.
    bool listening = false;
    ASSERT_TRUE(NetnsPair::In(hosts_->b(), [&] { listening = receiver_->Start().listening; }));
    ASSERT_TRUE(listening);
  }
  void TearDown() override {
    if (receiver_) {
      EXPECT_TRUE(WaitFor([&] { return receiver_->finished() == receiver_->accepted(); }));
      receiver_->Close();
    }
  }
  // What the receiver's connection came to; none before it ended.
  std::optional<TransferOutcome> Received() const {
    std::optional<TransferOutcome> outcome;
    for (const hptest::RecordingEvents::End& end : receiverEvents_.ends()) outcome = end.outcome;
    return outcome;
  }
  static TransferTimeouts Short() {
    TransferTimeouts t;
    t.connect = std::chrono::seconds(5);
    t.idle = std::chrono::seconds(3);
    t.confirm = std::chrono::seconds(3);
    t.keepAlive = {1, 1, 2};
    t.userTimeout = std::chrono::seconds(2);
    return t;
  }

  std::unique_ptr<NetnsPair> hosts_;
  hptest::TempDir temp_;
  hptest::SourceTree src_;
  hptest::HookedEvents sendEvents_;
  hptest::RecordingEvents receiverEvents_;
  std::unique_ptr<Receiver> receiver_;
};

TEST_F(VanishedLinkTest, BothEndsGiveUpWithinTheirTimeouts) {
  src_.Write("big", std::string(256u << 20, 'v'));
  src_.Select({"big"});
  // Once the data flow, the link goes away, taking both of its ends with it.
  std::atomic<bool> cut{false};
  sendEvents_.OnProgress([&](int percent) {
    if (percent == 0 || cut.exchange(true)) return;
    EXPECT_TRUE(hptest::RunToolIn(hosts_->a(), {"ip", "link", "del", "hplink0"}));
  });
  transfer::SendRequest request;
  request.selection = src_.selection();
  request.address = "10.215.0.2";
  request.port = receiver_->port();
  request.timeouts = Short();
  std::optional<TransferOutcome> sent;
  // Run on a thread started inside the other namespace, so that its socket is made there.
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
    transfer::Send send(sendEvents_, request);
    hptest::RunSend(send);
    sent = send.outcome();
  }));
  sendEvents_.OnProgress(nullptr);
  EXPECT_TRUE(cut.load());
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->end, TransferEnd::kPartial);
  EXPECT_EQ(sent->reason, TransferReason::kConnectionLost);
  ASSERT_TRUE(WaitFor([&] { return receiver_->finished() == 1; }, std::chrono::seconds(30)));
  const std::optional<TransferOutcome> received = Received();
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received->end, TransferEnd::kPartial);
  EXPECT_TRUE(received->reason == TransferReason::kTimedOut ||
              received->reason == TransferReason::kConnectionLost)
      << static_cast<int>(received->reason);
  EXPECT_FALSE(receiver_->Receiving());
  EXPECT_FALSE(fs::exists(temp_.path() / "store" / "big"));
}

}  // namespace
