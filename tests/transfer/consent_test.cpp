// "Ask before receiving": an incoming transfer waits for the user's answer after its opening
// header. Yes stores it as usual; No resets the connection and stores nothing. Off, nothing is
// asked.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "tests/transfer/receiving_server_fixture.h"

using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::SendBytes;
using transfer::Side;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

using hptest::ReadFile;
using hptest::Tree;

std::string OneFile(const std::string& name, const std::string& content) {
  return OpeningHeaderText(static_cast<int64_t>(content.size())) +
         FileHeaderText(static_cast<int64_t>(content.size()), name, "/") + content;
}

// The connection's end as the sender sees it: true when it was reset.
bool WasReset(int s) {
  char byte;
  for (;;) {
    const ssize_t n = recv(s, &byte, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == ECONNRESET;
  }
}

TEST_F(ReceivingServerTest, AskBeforeReceivingStoresOnYesAndResetsOnNoWritingNothing) {
  struct Row {
    const char* name;
    bool answer;
    TransferOutcome outcome;
  };
  const Row rows[] = {
      {"yes", true, {TransferEnd::kComplete, TransferReason::kNone}},
      {"no", false, {TransferEnd::kFailed, TransferReason::kDeclined}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(store_);
    std::filesystem::create_directory(store_);
    events_.Clear();
    // The answer comes later, from the test, as it comes from the user.
    events_.SetConsent(true, std::nullopt);
    const int finished = receiver_->finished();
    const int s = Connect();
    ASSERT_GE(s, 0);
    const std::string stream = OneFile("report.txt", "hello");
    SendBytes(s, stream.data(), stream.size());
    ASSERT_TRUE(Until([&] { return !events_.questions().empty(); }));
    const std::vector<transfer::ConsentRequest> asked = events_.questions();
    ASSERT_EQ(asked.size(), 1u);
    // The question names the peer and the size: "127.0.0.1 wants to send you 5 B. Accept?"
    EXPECT_EQ(asked[0].peer, "127.0.0.1");
    EXPECT_EQ(asked[0].total, 5);
    // Nothing is stored while the question waits.
    EXPECT_TRUE(Tree(store_).empty());
    const transfer::ConsentReply reply = events_.TakeConsentReply();
    ASSERT_TRUE(reply);
    // The sender keeps its end open: what it sees next is the receiver's doing.
    if (row.answer) shutdown(s, SHUT_WR);
    reply(row.answer);
    ASSERT_TRUE(Until([&] { return receiver_->finished() > finished; }));
    EXPECT_EQ(LastOutcome(), row.outcome);
    ASSERT_EQ(events_.ended(), 1u);
    EXPECT_EQ(events_.lastEnd().side, Side::kReceive);
    EXPECT_EQ(events_.lastEnd().peer, "127.0.0.1");
    EXPECT_EQ(events_.lastEnd().outcome, row.outcome);
    if (!row.answer) {
      EXPECT_TRUE(WasReset(s));
    }
    close(s);

    if (row.answer) {
      EXPECT_EQ(ReadFile(store_ / "report.txt"), "hello");
      EXPECT_EQ(Status(), "Receiving complete.");
    } else {
      EXPECT_TRUE(Tree(store_).empty());
      EXPECT_EQ(Status(), "Transfer not accepted.");
    }
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Idle());
  }
}

TEST_F(ReceivingServerTest, AnAnswerAtOnceAndALateOneAfterTheEndChangeNothingMore) {
  // A view that answers at once, from inside the question, stores as a later yes does.
  events_.SetConsent(true, true);
  Deliver(OneFile("at-once.txt", "now"));
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
  EXPECT_EQ(ReadFile(store_ / "at-once.txt"), "now");

  // A question still open when the receiver is stopped ends the connection as stopped; the
  // answer that comes after that stores nothing.
  events_.SetConsent(true, std::nullopt);
  const int finished = receiver_->finished();
  const int s = Connect();
  ASSERT_GE(s, 0);
  const std::string stream = OneFile("late.txt", "late");
  SendBytes(s, stream.data(), stream.size());
  shutdown(s, SHUT_WR);
  ASSERT_TRUE(Until([&] { return events_.questions().size() == 2; }));
  const transfer::ConsentReply reply = events_.TakeConsentReply();
  ASSERT_TRUE(reply);
  EXPECT_TRUE(receiver_->StopReceiving(std::chrono::seconds(10)));
  ASSERT_TRUE(Until([&] { return receiver_->finished() > finished; }));
  reply(true);
  close(s);
  EXPECT_NE(LastOutcome().end, TransferEnd::kComplete);
  EXPECT_FALSE(std::filesystem::exists(store_ / "late.txt"));
  EXPECT_EQ(Tree(store_), (std::set<std::string>{"at-once.txt"}));
}

TEST_F(ReceivingServerTest, WithoutConsentWantedNothingIsAsked) {
  events_.SetConsent(false, false);
  for (int round = 0; round < 2; ++round) {
    std::filesystem::remove(store_ / "report.txt");
    Deliver(OneFile("report.txt", "hello"));
    EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
    EXPECT_EQ(ReadFile(store_ / "report.txt"), "hello");
  }
  EXPECT_TRUE(events_.questions().empty());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
