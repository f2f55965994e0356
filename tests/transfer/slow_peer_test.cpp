// Progress, not any byte, keeps a receiving connection: a peer that dribbles a header or a body a
// byte at a time is ended with a reset, within the header's idle time or the progress window,
// and a real sender gets through right after it.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/transfer/send_fixture.h"
#include "transfer/message_writer.h"

namespace {

using hptest::Pattern;
using hptest::ReadFile;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::SendBytes;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;
using transfer::TransferTimeouts;
namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

// True once the receiver has reset the connection: the reset closes it at this end, where an
// orderly end would leave it waiting for our close.
bool ResetByReceiver(int s) {
  return WaitFor([&] {
    tcp_info info{};
    socklen_t length = sizeof info;
    return getsockopt(s, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 &&
           info.tcpi_state == TCP_CLOSE;
  });
}

class SlowPeerTest : public ReceivingServerTest {
 protected:
  void SetUp() override {
    ReceivingServerTest::SetUp();
    ASSERT_TRUE(src_.ok());
  }

  // A receiver of its own with these timeouts, in place of the fixture's.
  void Restart(const TransferTimeouts& timeouts) {
    receiver_->Close();
    transfer::ReceiverOptions options;
    options.port = 0;
    options.timeouts = timeouts;
    receiver_ = std::make_unique<transfer::Receiver>(events_, std::move(options));
    ASSERT_TRUE(receiver_->Start().listening);
  }

  // Writes `start`, then `drip` one byte at a time, a little apart, until the receiver ends the
  // connection or `limit` has passed; true when the receiver ended it.
  bool Dribble(int s, const std::string& start, char drip, std::chrono::milliseconds limit) {
    if (!SendBytes(s, start.data(), start.size())) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      // The pause between two bytes, which also wakes at once when the receiver lets go.
      pollfd p{s, POLLIN, 0};
      if (poll(&p, 1, 20) > 0) return true;
      if (!SendBytes(s, &drip, 1)) return true;
    }
    return false;
  }

  hptest::SourceTree src_;
};

TEST_F(SlowPeerTest, APeerBelowTheRateIsResetAndARealSenderThenGetsThrough) {
  // The dribbler's pause is far below each row's idle time, so only the rule of the row can end
  // it: a byte now and then is all it would take to hold the receiver by the idle time alone.
  struct Row {
    const char* name;
    milliseconds idle;
    milliseconds window;
    std::string start;
    char drip;
  };
  const Row rows[] = {
      {"an opening header that never ends", milliseconds(1000), seconds(600),
       "Version:3.0\nTotal:", '0'},
      {"a file header that never ends", milliseconds(1000), seconds(600),
       OpeningHeaderText(5) + "Type:file\nSize:5\nName:", 'n'},
      {"a body that trickles", seconds(20), milliseconds(1500),
       OpeningHeaderText(1 << 20) + FileHeaderText(1 << 20, "slow.bin", "/"), 'x'},
  };
  src_.Write("big.bin", Pattern(4 * 1024 * 1024));
  src_.Write("Folder/small.txt", "small");
  src_.Select({"big.bin", "Folder"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TransferTimeouts timeouts;
    timeouts.idle = row.idle;
    timeouts.progressWindow = row.window;
    Restart(timeouts);
    events_.Clear();

    const int s = Connect();
    ASSERT_GE(s, 0);
    // Far beyond the bound of each row, even on a loaded machine.
    EXPECT_TRUE(Dribble(s, row.start, row.drip, seconds(60)));
    EXPECT_TRUE(ResetByReceiver(s));
    close(s);
    ASSERT_TRUE(Until([&] { return receiver_->finished() == 1; }));
    EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kPartial, TransferReason::kTimedOut}));
    EXPECT_FALSE(receiver_->Receiving());
    EXPECT_EQ(Status(), "Some files may not received.");

    // The receiver is free again, and a sender that keeps up gets through.
    fs::remove_all(store_ / "big.bin");
    fs::remove_all(store_ / "Folder");
    transfer::SendRequest request;
    request.selection = src_.selection();
    request.address = "127.0.0.1";
    request.port = receiver_->port();
    transfer::Send send(events_, request);
    EXPECT_EQ(hptest::RunSend(send), 0);
    ASSERT_TRUE(Until([&] { return receiver_->finished() == 2; }));
    EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
    EXPECT_TRUE(ReadFile(store_ / "big.bin") == Pattern(4 * 1024 * 1024));
    EXPECT_EQ(ReadFile(store_ / "Folder" / "small.txt"), "small");
  }
}

}  // namespace
