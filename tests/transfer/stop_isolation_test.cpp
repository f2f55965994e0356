// Each send and each received connection has a stop of its own: stopping or cancelling one send
// leaves a receive that runs at the same time alone, and a receive that begins after a send was
// stopped does not let that send go on.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/transfer/listener.h"
#include "tests/transfer/send_fixture.h"

namespace {

using hptest::Pattern;
using hptest::ReadFile;
using hptest::TestPeer;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::SendBytes;
using transfer::Side;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

constexpr TransferOutcome kComplete{TransferEnd::kComplete, TransferReason::kNone};

// An incoming transfer of one file that the test writes in pieces of its choosing, so that the
// receive runs for as long as the test wants.
class PiecewiseSender {
 public:
  PiecewiseSender(std::uint16_t port, std::string name, std::size_t size)
      : content_(Pattern(size, 3)),
        stream_(OpeningHeaderText(static_cast<std::int64_t>(size)) +
                FileHeaderText(static_cast<std::int64_t>(size), name, "/") + content_),
        socket_(hptest::ConnectToLoopback(port)) {}
  ~PiecewiseSender() {
    if (socket_ >= 0) close(socket_);
  }
  PiecewiseSender(const PiecewiseSender&) = delete;
  PiecewiseSender& operator=(const PiecewiseSender&) = delete;

  bool ok() const { return socket_ >= 0; }
  // Writes the stream on up to `through` bytes of the file's content.
  bool SendThrough(std::size_t through) {
    const std::size_t end = stream_.size() - content_.size() + through;
    if (end <= written_) return true;
    const bool sent = SendBytes(socket_, stream_.data() + written_, end - written_);
    written_ = end;
    return sent;
  }
  // The rest of the stream, then the orderly end of a sender that sent everything.
  bool Finish() {
    const bool sent = SendThrough(content_.size());
    shutdown(socket_, SHUT_WR);
    return sent;
  }
  // True when the receiver closed the connection in order: it stored everything.
  bool ClosedInOrder() const {
    char byte;
    return recv(socket_, &byte, 1, 0) == 0;
  }
  const std::string& content() const { return content_; }

 private:
  const std::string content_;
  const std::string stream_;
  const int socket_;
  std::size_t written_ = 0;
};

class StopIsolationTest : public ReceivingServerTest {
 protected:
  void SetUp() override {
    ReceivingServerTest::SetUp();
    ASSERT_TRUE(src_.ok());
  }
  void TearDown() override {
    events_.OnAnalysisStarted(nullptr);
    events_.OnStatus(nullptr);
    ReceivingServerTest::TearDown();
  }
  // The receiving end's last end, when one was told.
  std::optional<TransferOutcome> ReceiveEnd() const {
    const std::vector<TransferOutcome> outcomes = Outcomes();
    if (outcomes.empty()) return std::nullopt;
    return outcomes.back();
  }
  transfer::SendRequest Request(std::uint16_t port) const {
    transfer::SendRequest request;
    request.selection = src_.selection();
    request.address = "127.0.0.1";
    request.port = port;
    return request;
  }
  // A whole transfer of one small file received from start to end; true when it was stored.
  bool ReceiveWhole(const std::string& name, const std::string& content) {
    const int before = receiver_->finished();
    const int s = Connect();
    if (s < 0) return false;
    const std::string stream = OpeningHeaderText(static_cast<std::int64_t>(content.size())) +
                               FileHeaderText(static_cast<std::int64_t>(content.size()), name, "/") +
                               content;
    const bool sent = SendBytes(s, stream.data(), stream.size());
    shutdown(s, SHUT_WR);
    const bool done = WaitFor([&] { return receiver_->finished() > before; });
    close(s);
    return sent && done && ReceiveEnd() == kComplete && ReadFile(store_ / name) == content;
  }

  hptest::SourceTree src_;
};

TEST_F(StopIsolationTest, AReceiveRunsToItsEndWhileAnotherSendIsCancelledOrStopped) {
  // Several times what the socket buffers of both ends hold, so that the file is still arriving
  // while the send ends.
  constexpr std::size_t kSize = 8u << 20;
  constexpr std::size_t kPiece = 1u << 20;
  src_.Write("out.bin", std::string(64u << 20, 'o'));
  src_.Select({"out.bin"});
  struct Row {
    const char* name;
    bool inAnalysis;  // cancelled in its analysis, else stopped while it sends
    TransferOutcome sent;
  };
  const Row rows[] = {
      {"a send cancelled in its analysis", true,
       {TransferEnd::kCancelled, TransferReason::kAnalysisCancelled}},
      {"a send stopped while it sends", false, {TransferEnd::kCancelled, TransferReason::kStopped}},
  };
  int round = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    events_.Clear();
    const std::string name = "incoming-" + std::to_string(round++) + ".bin";
    PiecewiseSender incoming(receiver_->port(), name, kSize);
    ASSERT_TRUE(incoming.ok());
    ASSERT_TRUE(incoming.SendThrough(kPiece));
    ASSERT_TRUE(Until([&] {
      return hptest::ArrivingSize(store_, name) == static_cast<std::intmax_t>(kPiece);
    }));
    ASSERT_TRUE(receiver_->Receiving());

    // The other send, with the same listener, as the program has one for both ends.
    TestPeer peer(TestPeer::Mode::kPauseAfter, 100000);
    transfer::Send send(events_, Request(peer.port()));
    if (row.inAnalysis)
      events_.OnAnalysisStarted([](std::stop_source& cancel) { cancel.request_stop(); });
    hptest::RunSend(send, [&] {
      if (row.inAnalysis || !peer.paused()) return false;
      send.Stop();
      return true;
    });
    events_.OnAnalysisStarted(nullptr);
    peer.Resume();
    EXPECT_EQ(send.outcome(), row.sent);

    // The receive did not notice: it is still running and goes on storing what arrives.
    EXPECT_TRUE(receiver_->Receiving());
    EXPECT_FALSE(ReceiveEnd().has_value());
    ASSERT_TRUE(incoming.SendThrough(2 * kPiece));
    ASSERT_TRUE(Until([&] {
      return hptest::ArrivingSize(store_, name) == static_cast<std::intmax_t>(2 * kPiece);
    }));
    ASSERT_TRUE(incoming.Finish());
    ASSERT_TRUE(Until([&] { return ReceiveEnd().has_value(); }));
    EXPECT_EQ(ReceiveEnd(), kComplete);
    EXPECT_TRUE(incoming.ClosedInOrder());
    EXPECT_EQ(events_.Count("Receiving complete."), 1u);
    EXPECT_EQ(events_.Count("Some files may not received."), 0u);
    EXPECT_TRUE(ReadFile(store_ / name) == incoming.content());
    EXPECT_TRUE(Idle());
  }
}

TEST_F(StopIsolationTest, AReceiveThatBeginsDoesNotUndoASendsStop) {
  src_.Write("out.txt", "never sent");
  src_.Select({"out.txt"});
  // Nobody answers this address: a listener whose queue is full drops further handshakes. A
  // send that went on to connect there would wait and fail; a stopped one never tries.
  hptest::Listener silent(0);
  ASSERT_TRUE(silent.ok());
  const int filler = hptest::ConnectTo(silent.port());
  ASSERT_GE(filler, 0);
  struct Row {
    const char* name;
    bool inAnalysis;  // stopped in its analysis, else once it is about to connect
    TransferOutcome sent;
  };
  const Row rows[] = {
      {"stopped in its analysis", true,
       {TransferEnd::kCancelled, TransferReason::kAnalysisCancelled}},
      {"stopped before it connects", false, {TransferEnd::kCancelled, TransferReason::kStopped}},
  };
  int round = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    events_.Clear();
    const std::string name = "during-" + std::to_string(round++) + ".txt";
    TestPeer peer;
    transfer::SendRequest request = Request(row.inAnalysis ? peer.port() : silent.port());
    // Short enough that a send that did try to connect would end within the test, failed.
    request.timeouts.connect = std::chrono::seconds(2);
    transfer::Send send(events_, request);
    // The stop comes, and then, with the send held at that point, a whole receive begins and
    // ends; only then does the send go on.
    std::atomic<bool> received{false};
    const auto stopThenReceive = [&] {
      send.Stop();
      received = ReceiveWhole(name, "arrived meanwhile");
    };
    if (row.inAnalysis) {
      events_.OnAnalysisStarted([&](std::stop_source&) { stopThenReceive(); });
    } else {
      events_.OnStatus([&, once = std::make_shared<std::atomic<bool>>(false)](
                           const std::string& text) {
        if (text == "Connecting..." && !once->exchange(true)) stopThenReceive();
      });
    }
    const TransferOutcome outcome = send.Run();
    events_.OnAnalysisStarted(nullptr);
    events_.OnStatus(nullptr);

    EXPECT_TRUE(received.load());
    EXPECT_EQ(outcome, row.sent);
    // Nothing of the send reached anybody, and it showed no error.
    EXPECT_FALSE(peer.connected());
    EXPECT_FALSE(hptest::ConnectPendingTo(silent.port()));
    EXPECT_EQ(send.tally().bytes, 0);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(events_.Count("Transfer complete."), 0u);
    EXPECT_EQ(events_.Count("Sending"), 0u);
    // The receive itself ended as it should.
    EXPECT_EQ(events_.Count("Receiving complete."), 1u);
    EXPECT_TRUE(Idle());
    std::vector<Side> sides;
    for (const hptest::RecordingEvents::End& end : events_.ends()) sides.push_back(end.side);
    EXPECT_EQ(sides, (std::vector<Side>{Side::kReceive, Side::kSend}));
  }
  close(filler);
}

}  // namespace
