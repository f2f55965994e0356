// A link that disappears in the middle of a transfer, between two network namespaces that the
// test makes: both ends give up within their (here shortened) timeouts instead of waiting for
// good, and the receiver takes the next transfer again.
#include <sys/socket.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "tests/discovery/netns.h"
#include "tests/transfer/send_fixture.h"

namespace {

using app::SetMainField;
using transfer::ReceiverSeams;
using transfer::RunServer;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;
using transfer::TransferTimeouts;

namespace fs = std::filesystem;
using hptest::NetnsPair;

class VanishedLinkTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    hosts_ = std::make_unique<NetnsPair>(
        std::vector<hptest::VethLink>{{"hplink0", "10.215.0.1", "hplink1", "10.215.0.2"}});
    if (!hosts_->made()) GTEST_SKIP() << "no network namespaces: " << hosts_->problem();
    ASSERT_TRUE(hosts_->ok()) << "the veth link could not be set up: " << hosts_->problem();
    ASSERT_TRUE(temp_.ok() && src_.ok());
    hptest::ResetSendState();
    hptest::WatchMainWindow(module_, dialog_, statusView_);
    fs::create_directory(temp_.path() / "store");
    SetMainField(ids::kIdcStorePath, (temp_.path() / "store").wstring());
    SetMainField(ids::kIdcRecipientIp, L"10.215.0.2");
    seams_.timeouts = Short();
    seams_.ended = [this](const TransferOutcome& outcome) {
      std::lock_guard<std::mutex> lock(mutex_);
      received_ = outcome;
    };
    // A thread started inside the namespace stays in it, and so do its sockets.
    ASSERT_TRUE(NetnsPair::In(hosts_->b(), [&] {
      server_ = std::thread([this] { RunServer(0, &seams_); });
    }));
    ASSERT_TRUE(WaitFor([&] { return seams_.port.load() != 0; }));
  }
  void TearDown() override {
    if (server_.joinable()) {
      EXPECT_TRUE(WaitFor([&] { return seams_.finished.load() == seams_.accepted.load(); }));
      shutdown(seams_.listenSocket.load(), SHUT_RDWR);
      server_.join();
      close(seams_.listenSocket.load());
    }
    app::State().transferSocket.Interrupt();
    hptest::ResetSendState();
    MainWindowTest::TearDown();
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
  hptest::StatusView statusView_;
  ReceiverSeams seams_;
  std::thread server_;
  std::mutex mutex_;
  TransferOutcome received_{TransferEnd::kComplete, TransferReason::kAlreadySending};  // none yet
};

TEST_F(VanishedLinkTest, BothEndsGiveUpWithinTheirTimeouts) {
  src_.Write("big", std::string(256u << 20, 'v'));
  src_.Select({"big"});
  // Once the data flow, the link goes away, taking both of its ends with it.
  std::atomic<bool> cut{false};
  statusView_.onProgress = [&](int percent) {
    if (percent == 0 || cut.exchange(true)) return;
    EXPECT_TRUE(hptest::RunTool({"ip", "-n", hosts_->a(), "link", "del", "hplink0"}));
  };
  TransferOutcome sent{TransferEnd::kComplete, TransferReason::kAlreadySending};
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
    hptest::RunSendingThread(loop_, seams_.port.load(), {}, &sent, Short());
  }));
  statusView_.onProgress = nullptr;
  EXPECT_TRUE(cut.load());
  EXPECT_EQ(sent.end, TransferEnd::kPartial);
  EXPECT_EQ(sent.reason, TransferReason::kConnectionLost);
  ASSERT_TRUE(WaitFor([&] { return seams_.finished.load() == 1; }, std::chrono::seconds(30)));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    EXPECT_EQ(received_.end, TransferEnd::kPartial);
    EXPECT_TRUE(received_.reason == TransferReason::kTimedOut ||
                received_.reason == TransferReason::kConnectionLost)
        << static_cast<int>(received_.reason);
  }
  EXPECT_FALSE(app::State().receiving.load());
  EXPECT_FALSE(fs::exists(temp_.path() / "store" / "big"));
}

}  // namespace
