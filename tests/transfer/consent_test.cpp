// "Ask before receiving": an incoming transfer waits for the user's answer before its first
// folder or file. Yes stores it as usual, up to the total the question showed; No resets the
// connection and stores nothing. An address announcement alone asks nothing. Off, nothing is
// asked.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/tcp_options.h"
#include "tests/transfer/receiving_server_fixture.h"

using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::SendBytes;
using transfer::Side;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

using hptest::Pattern;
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

// Writes `stream` on a connection of its own and ends the writing side; once the receiver is
// done with the connection, whether it reset it rather than closed it in order.
bool DeliverToTheEnd(const transfer::Receiver& receiver, const std::string& stream) {
  const int before = receiver.finished();
  const int s = hptest::ConnectToLoopback(receiver.port());
  EXPECT_GE(s, 0);
  if (s < 0) return false;
  // A receiver that stops reading resets the connection, and the rest fails to go: only a reset
  // makes a write fail before the writing side is ended.
  const bool sent = SendBytes(s, stream.data(), stream.size());
  shutdown(s, SHUT_WR);
  // A receiver that holds the connection (waiting for an answer nobody gives) fails the row
  // rather than the whole run.
  const bool ended = WaitFor([&] {
    pollfd p{s, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  });
  EXPECT_TRUE(ended) << "the receiver holds the connection";
  const bool reset = !sent || (ended && WasReset(s));
  close(s);
  EXPECT_TRUE(WaitFor([&] { return receiver.finished() > before; }));
  return reset;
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
    // The sender keeps its end open: what it sees next is the receiver's doing. Its sending side
    // ended after the last byte, as a sender's is, does not withdraw the question.
    if (row.answer) shutdown(s, SHUT_WR);
    reply(row.answer);
    EXPECT_FALSE(asked[0].withdrawn.stop_requested());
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
  // The view was told to take the question away.
  EXPECT_TRUE(events_.questions().back().withdrawn.stop_requested());
  reply(true);
  close(s);
  EXPECT_NE(LastOutcome().end, TransferEnd::kComplete);
  EXPECT_FALSE(std::filesystem::exists(store_ / "late.txt"));
  EXPECT_EQ(Tree(store_), (std::set<std::string>{"at-once.txt"}));
}

TEST_F(ReceivingServerTest, AQuestionOpenWhenTheSenderResetsIsWithdrawnAndALateYesStoresNothing) {
  const std::string big = Pattern(3 * 1024 * 1024);
  struct Row {
    const char* name;
    std::string stream;
  };
  // A sender resets when it gives up waiting for the receiver's close, and when it is stopped.
  const Row rows[] = {
      {"a small file sent whole, its sending side ended", OneFile("report.txt", "hello")},
      // A sender of a large file is still writing when the receiver stops reading to ask.
      {"a large file under way",
       OpeningHeaderText(static_cast<int64_t>(big.size())) +
           FileHeaderText(static_cast<int64_t>(big.size()), "big.iso", "/") +
           big.substr(0, 100000)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(store_);
    std::filesystem::create_directory(store_);
    events_.Clear();
    events_.SetConsent(true, std::nullopt);
    const int finished = receiver_->finished();
    const int s = Connect();
    ASSERT_GE(s, 0);
    ASSERT_TRUE(SendBytes(s, row.stream.data(), row.stream.size()));
    shutdown(s, SHUT_WR);
    ASSERT_TRUE(Until([&] { return !events_.questions().empty(); }));
    const transfer::ConsentReply reply = events_.TakeConsentReply();
    ASSERT_TRUE(reply);
    EXPECT_FALSE(events_.questions()[0].withdrawn.stop_requested());

    platform::ResetAndClose(s);
    // Nobody answers: the connection ends by itself, as not accepted, and withdraws the question.
    ASSERT_TRUE(Until([&] { return receiver_->finished() > finished; }));
    EXPECT_TRUE(events_.questions()[0].withdrawn.stop_requested());
    const TransferOutcome declined{TransferEnd::kFailed, TransferReason::kDeclined};
    EXPECT_EQ(LastOutcome(), declined);
    ASSERT_EQ(events_.ended(), 1u);
    EXPECT_EQ(events_.lastEnd().outcome, declined);
    EXPECT_EQ(Status(), "Transfer not accepted.");

    // The user's Yes after that finds nothing to accept: no file, no part of one, nothing hidden.
    reply(true);
    EXPECT_EQ(events_.ended(), 1u);
    EXPECT_TRUE(Tree(store_).empty());
    EXPECT_EQ(Status(), "Transfer not accepted.");
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Idle());
  }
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

TEST_F(ReceivingServerTest, AfterYesATransferBringsNoMoreThanTheTotalTheQuestionShowed) {
  const std::string big = Pattern(3 * 1024 * 1024);
  struct Row {
    const char* name;
    bool ask;
    std::string stream;
    TransferOutcome outcome;
    bool reset;
    std::set<std::string> stored;
  };
  const Row rows[] = {
      {"files that add up to the total", true,
       OpeningHeaderText(8) + FileHeaderText(5, "a.txt", "/") + "aaaaa" +
           FileHeaderText(3, "b.txt", "/") + "bbb",
       {TransferEnd::kComplete, TransferReason::kNone}, false, {"a.txt", "b.txt"}},
      // A total of 1 B shown, then a large file and another after it: neither is taken, not even
      // in part.
      {"a first file past the total", true,
       OpeningHeaderText(1) + FileHeaderText(static_cast<int64_t>(big.size()), "big.bin", "/") +
           big + FileHeaderText(5, "next.txt", "/") + "nnnnn",
       {TransferEnd::kPartial, TransferReason::kPastTotal}, true, {}},
      {"a second file past the total", true,
       OpeningHeaderText(5) + FileHeaderText(5, "a.txt", "/") + "aaaaa" +
           FileHeaderText(3, "b.txt", "/") + "bbb",
       {TransferEnd::kPartial, TransferReason::kPastTotal}, true, {"a.txt"}},
      {"a small total and a large first file in a folder", true,
       OpeningHeaderText(10) + DirectoryMessageText("D\\") +
           FileHeaderText(static_cast<int64_t>(big.size()), "big.bin", "D\\") + big,
       {TransferEnd::kPartial, TransferReason::kPastTotal}, true, {"D/"}},
      // An unreadable file counts -1 in a sender's total; a total below 0 leaves room for none.
      {"a total below zero", true, OpeningHeaderText(-1) + FileHeaderText(1, "one", "/") + "1",
       {TransferEnd::kPartial, TransferReason::kPastTotal}, true, {}},
      // Nobody accepted anything: the total binds nothing, and the bytes that do not add up only
      // make the transfer not whole.
      {"not asked", false,
       OpeningHeaderText(5) + FileHeaderText(5, "a.txt", "/") + "aaaaa" +
           FileHeaderText(3, "b.txt", "/") + "bbb",
       {TransferEnd::kPartial, TransferReason::kShortOfTotal}, true, {"a.txt", "b.txt"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(store_);
    std::filesystem::create_directory(store_);
    events_.Clear();
    events_.SetConsent(row.ask, true);
    EXPECT_EQ(DeliverToTheEnd(*receiver_, row.stream), row.reset);
    EXPECT_EQ(LastOutcome(), row.outcome);
    EXPECT_EQ(events_.questions().size(), row.ask ? 1u : 0u);
    // Nothing else below the store: no part of a refused file, under any name.
    EXPECT_EQ(Tree(store_), row.stored);
    if (row.stored.count("a.txt")) {
      EXPECT_EQ(ReadFile(store_ / "a.txt"), "aaaaa");
    }
    EXPECT_FALSE(receiver_->Receiving());
  }
}

TEST_F(ReceivingServerTest, AnAnnouncementAsksNothingAndAFileAfterItMakesATransfer) {
  const std::string announcement = AddressAnnouncementText("10.0.0.9", false);
  // An announcement whose opening header, as a transfer's, carries a total.
  const std::string withTotal = "Version:3.0\nTotal:4\n\nType:ip\nSize:8\nFlags:0\n\n10.0.0.9";
  const std::string whole = FileHeaderText(4, "whole.txt", "/") + "data";
  const std::string cut = FileHeaderText(100, "cut.bin", "/") + "0123";
  struct Row {
    const char* name;
    bool ask;
    std::optional<bool> answer;
    std::string stream;
    TransferOutcome outcome;
    bool reset;
    std::size_t questions;
    std::set<std::string> stored;
    const char* status;
  };
  const Row rows[] = {
      // Never answered: a question would hold the connection until the test gives up.
      {"an announcement alone", true, std::nullopt, announcement,
       {TransferEnd::kAddress, TransferReason::kNone}, false, 0, {}, "Recepient IP received"},
      {"an announcement, a whole file and a cut one", false, std::nullopt,
       announcement + whole + cut,
       {TransferEnd::kPartial, TransferReason::kConnectionLost}, true, 0,
       {"whole.txt", "cut.bin.part"}, "Some files may not received."},
      {"an announcement, then a file, asked and accepted", true, true,
       withTotal + whole,
       {TransferEnd::kComplete, TransferReason::kNone}, false, 1, {"whole.txt"},
       "Receiving complete."},
      {"an announcement, then a file, asked and declined", true, false, withTotal + whole,
       {TransferEnd::kFailed, TransferReason::kDeclined}, true, 1, {}, "Transfer not accepted."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(store_);
    std::filesystem::create_directory(store_);
    events_.Clear();
    events_.SetConsent(row.ask, row.answer);
    EXPECT_EQ(DeliverToTheEnd(*receiver_, row.stream), row.reset);
    EXPECT_EQ(LastOutcome(), row.outcome);
    ASSERT_EQ(events_.questions().size(), row.questions);
    if (row.questions > 0) {
      EXPECT_EQ(events_.questions()[0].total, 4);
    }
    // Each address announced is offered, whatever follows it.
    ASSERT_EQ(events_.offers().size(), 1u);
    EXPECT_EQ(events_.offers()[0].address, "10.0.0.9");
    EXPECT_EQ(Tree(store_), row.stored);
    EXPECT_EQ(Status(), row.status);
    EXPECT_TRUE(Idle());
  }
}

}  // namespace
