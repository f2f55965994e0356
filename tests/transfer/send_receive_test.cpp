// The sending engine and the receiving server of the same build, on loopback in one process:
// both tell the one listener, as both ends tell the one view of the program.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "tests/transfer/send_fixture.h"

namespace {

using hptest::Pattern;
using hptest::ReadFile;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;
namespace fs = std::filesystem;

class SendReceiveTest : public ReceivingServerTest {
 protected:
  void SetUp() override {
    ReceivingServerTest::SetUp();
    ASSERT_TRUE(src_.ok());
  }
  void TearDown() override {
    if (send_) send_->Stop();
    send_.reset();
    ReceivingServerTest::TearDown();
  }
  // Sends the selection to the receiver; the thread routine's result.
  int RunSend(const std::function<bool()>& during = {},
              const transfer::TransferTimeouts& timeouts = {}) {
    transfer::SendRequest request;
    request.selection = src_.selection();
    request.address = "127.0.0.1";
    request.port = receiver_->port();
    request.timeouts = timeouts;
    send_ = std::make_unique<transfer::Send>(events_, request);
    return hptest::RunSend(*send_, during);
  }
  bool ReceiverDone() {
    return Until([&] { return receiver_->accepted() == 1 && receiver_->finished() == 1; });
  }
  std::size_t Count(const std::string& status) const { return events_.Count(status); }
  // The end each side told.
  std::optional<TransferOutcome> EndOf(transfer::Side side) const {
    std::optional<TransferOutcome> outcome;
    for (const hptest::RecordingEvents::End& end : events_.ends())
      if (end.side == side) outcome = end.outcome;
    return outcome;
  }

  hptest::SourceTree src_;
  std::unique_ptr<transfer::Send> send_;
};

TEST_F(SendReceiveTest, AQuestionNobodyAnswersIsWithdrawnWhenItsSenderGivesUpOrIsStopped) {
  struct Row {
    const char* name;
    bool stop;
    TransferOutcome sent;
  };
  const Row rows[] = {
      // The sender waits for the receiver's close after its last byte, and gives up on it.
      {"the sender gives up", false, {TransferEnd::kPartial, TransferReason::kUnconfirmed}},
      {"the sender is stopped", true, {TransferEnd::kCancelled, TransferReason::kStopped}},
  };
  src_.Write("report.txt", "hello");
  src_.Select({"report.txt"});
  transfer::TransferTimeouts timeouts;
  // Long enough for the question to be asked first on a loaded machine.
  timeouts.confirm = std::chrono::milliseconds(2000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    events_.Clear();
    events_.SetConsent(true, std::nullopt);
    const int finished = receiver_->finished();
    RunSend(
        [&] {
          if (events_.questions().empty()) return false;
          if (row.stop) send_->Stop();
          return true;
        },
        timeouts);
    EXPECT_EQ(EndOf(transfer::Side::kSend), row.sent);
    ASSERT_TRUE(Until([&] { return receiver_->finished() > finished; }));
    ASSERT_EQ(events_.questions().size(), 1u);
    EXPECT_TRUE(events_.questions()[0].withdrawn.stop_requested());
    EXPECT_EQ(EndOf(transfer::Side::kReceive),
              (TransferOutcome{TransferEnd::kFailed, TransferReason::kDeclined}));
    // The answer that comes after that stores nothing.
    const transfer::ConsentReply reply = events_.TakeConsentReply();
    ASSERT_TRUE(reply);
    reply(true);
    EXPECT_TRUE(hptest::Tree(store_).empty());
    EXPECT_EQ(Count("Transfer not accepted."), 1u);
    EXPECT_EQ(Count("Some files may not received."), 0u);
  }
}

TEST_F(SendReceiveTest, ATreeArrivesByteForByteInTheRightFolders) {
  const std::string utf8 = "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac";
  const std::map<std::string, std::string> files = {
      {"single.txt", "just one"},
      {"empty-single", ""},
      {"Photos/a.jpg", Pattern(1000, 1)},
      {"Photos/2010/two-blocks.bin", Pattern(2 * 20480, 2)},
      {"Photos/2010/" + utf8 + ".txt", Pattern(70001, 3)},
      {"Photos/" + utf8 + "/inner", "x"},
      {"Photos/empty-file", ""},
  };
  for (const auto& [path, content] : files) src_.Write(path, content);
  src_.Folder("Photos/2010/empty-folder");
  src_.Folder("Nothing");
  src_.Select({"single.txt", "Photos", "empty-single", "Nothing"});

  EXPECT_EQ(RunSend(), 0);
  ASSERT_TRUE(ReceiverDone());

  EXPECT_EQ(hptest::Tree(store_),
            (std::set<std::string>{"single.txt", "empty-single", "Nothing/", "Photos/",
                                   "Photos/a.jpg", "Photos/empty-file", "Photos/2010/",
                                   "Photos/2010/two-blocks.bin", "Photos/2010/" + utf8 + ".txt",
                                   "Photos/2010/empty-folder/", "Photos/" + utf8 + "/",
                                   "Photos/" + utf8 + "/inner"}));
  for (const auto& [path, content] : files)
    EXPECT_TRUE(ReadFile(store_ / path) == content) << path;
  EXPECT_EQ(Count("Transfer complete."), 1u);
  EXPECT_EQ(Count("Receiving complete."), 1u);
  EXPECT_EQ(Count("Some files may not sent."), 0u);
  EXPECT_EQ(Count("Some files may not received."), 0u);
  EXPECT_EQ(EndOf(transfer::Side::kSend),
            (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
  EXPECT_EQ(EndOf(transfer::Side::kReceive),
            (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
  // What the receiver tells it brought, for its record: every file, each folder of the
  // selection, every byte.
  const std::vector<transfer::ReceivedTally> tallies = events_.tallies();
  ASSERT_EQ(tallies.size(), 1u);
  EXPECT_EQ(tallies[0].files, 7);
  EXPECT_EQ(tallies[0].folders, 5);
  EXPECT_EQ(tallies[0].bytes, 8 + 1000 + 2 * 20480 + 70001 + 1);
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Idle());
}

TEST_F(SendReceiveTest, StopDuringTheSendEndsBothEndsWithoutCompletionTexts) {
  src_.Write("big", std::string(64u << 20, 'b'));
  src_.Select({"big"});
  // Once data have moved the bar and the receiver has begun, the user presses Stop, which stops
  // the send and the receive. Both ends move the bar, each on its own thread; the first to move
  // it past 0 acts.
  std::atomic<bool> stopped{false};
  events_.OnProgress([&](int percent) {
    if (percent == 0 || stopped.exchange(true)) return;
    EXPECT_TRUE(WaitFor([&] { return receiver_->Receiving(); }));
    send_->Stop();
    receiver_->StopTransfer();
  });
  EXPECT_EQ(RunSend(), 0);
  ASSERT_TRUE(ReceiverDone());
  events_.OnProgress(nullptr);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(EndOf(transfer::Side::kSend),
            (TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped}));
  ASSERT_TRUE(EndOf(transfer::Side::kReceive).has_value());
  EXPECT_NE(EndOf(transfer::Side::kReceive)->end, TransferEnd::kComplete);
  EXPECT_EQ(Count("Transfer complete."), 0u);
  EXPECT_EQ(Count("Some files may not sent."), 0u);
  EXPECT_EQ(Count("Receiving complete."), 0u);
  std::error_code missing;  // the receiver may not have got as far as creating the file
  const auto stored = fs::file_size(store_ / "big", missing);
  EXPECT_TRUE(missing || stored < (64u << 20));
  EXPECT_TRUE(Idle());
}

TEST_F(SendReceiveTest, AReceiverThatGoesAwayInTheMiddleGivesSomeFilesMayNotSent) {
  src_.Write("big", std::string(64u << 20, 'b'));
  src_.Write("later", "later");
  src_.Select({"big", "later"});
  // The receiving end's connection is cut off mid-file, as when the receiving computer leaves.
  // The cut happens on the sending thread, known from "Connecting...", which only it tells, and
  // the send goes on only once the receiver has ended.
  std::atomic<std::thread::id> sender{};
  events_.OnStatus([&](const std::string& text) {
    if (text == "Connecting...") sender = std::this_thread::get_id();
  });
  std::atomic<bool> cut{false};
  events_.OnProgress([&](int percent) {
    if (percent == 0 || std::this_thread::get_id() != sender.load() || cut.exchange(true)) return;
    EXPECT_TRUE(WaitFor([&] { return receiver_->Receiving(); }));
    receiver_->StopTransfer();
    EXPECT_TRUE(WaitFor([&] { return receiver_->finished() == 1; }));
  });
  EXPECT_EQ(RunSend(), 0);
  ASSERT_TRUE(ReceiverDone());
  events_.OnProgress(nullptr);
  events_.OnStatus(nullptr);
  EXPECT_TRUE(cut);
  EXPECT_EQ(Count("Some files may not sent."), 1u);
  EXPECT_EQ(Count("Transfer complete."), 0u);
  EXPECT_EQ(EndOf(transfer::Side::kSend),
            (TransferOutcome{TransferEnd::kPartial, TransferReason::kConnectionLost}));
  EXPECT_FALSE(fs::exists(store_ / "later"));
}

}  // namespace
