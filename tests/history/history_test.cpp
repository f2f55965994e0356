// The record of transfers: what a row keeps, the bound on its rows, and that rows written
// before a kill -9 are there afterwards.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "history/history.h"
#include "history/record.h"
#include "history/send_again.h"
#include "tests/temp_dir.h"

namespace {

using history::Entry;
using history::Store;
using transfer::Side;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

// Every test gets a temporary directory of its own, so the rows one test writes cannot turn up in
// the counts of another.
class HistoryTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
  // directory that was not made.
  void SetUp() override { ASSERT_TRUE(temp_.ok()); }
  std::string PathOf(const char* name) const { return (temp_.path() / name).string(); }
  hptest::TempDir temp_;
};

// Sets only what the tests vary; the other fields keep the defaults of Entry, and some checks
// below rely on that.
Entry Row(Side side, const std::string& peer, TransferOutcome outcome) {
  Entry e;
  e.side = side;
  e.peer = peer;
  e.outcome = outcome;
  e.startedMs = history::NowMs();
  return e;
}

TEST_F(HistoryTest, ARowComesBackAsItWasWrittenNewestFirst) {
  // Neither "deep" nor "er" exists yet, so opening the store also has to create the directories
  // above its file.
  Store store(PathOf("deep/er/history.sqlite"));
  ASSERT_TRUE(store.ok()) << store.error();
  Entry sent = Row(Side::kSend, "10.0.0.5", {TransferEnd::kPartial, TransferReason::kConnectionLost});
  sent.files = 2;
  sent.folders = 1;
  // Larger than 32 bits can hold (4294967295 at most), so a narrower column or conversion on the
  // way would show in the check of bytes.
  sent.bytes = 123456789012;
  sent.durationMs = 812;
  // Two paths, one with a space in it, so the list has to come back with the same bounds between
  // its items.
  sent.selection = {"\\home\\u\\Photos", "\\home\\u\\a b.txt"};
  Entry received = Row(Side::kReceive, "10.0.0.6", {TransferEnd::kFailed, TransferReason::kDeclined});
  received.stored = "/home/u/Downloads/Halcyonparcels";
  received.peerName = "laptop";
  const std::int64_t first = store.Add(sent);
  const std::int64_t second = store.Add(received);
  // A positive result is the id of the new row; 0 means that none was written, which the kill test
  // below also relies on.
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);
  const std::vector<Entry> rows = store.Newest();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, second);
  EXPECT_EQ(rows[0].side, Side::kReceive);
  EXPECT_EQ(rows[0].peerName, std::optional<std::string>("laptop"));
  EXPECT_EQ(rows[0].stored, received.stored);
  EXPECT_EQ(rows[0].outcome, received.outcome);
  // The test never sets conflict, so this pins the value a row has when nobody chose one.
  EXPECT_EQ(rows[0].conflict, "replace");
  EXPECT_EQ(rows[1].peerName, std::nullopt);  // not paired
  EXPECT_EQ(rows[1].selection, sent.selection);
  EXPECT_EQ(rows[1].bytes, sent.bytes);
  EXPECT_EQ(rows[1].files, 2);
  EXPECT_EQ(rows[1].folders, 1);
  EXPECT_EQ(rows[1].durationMs, 812);
  EXPECT_EQ(rows[1].outcome, sent.outcome);
  ASSERT_TRUE(store.Find(first));
  EXPECT_EQ(store.Find(first)->peer, "10.0.0.5");
}

TEST_F(HistoryTest, EveryEndAndReasonNameReadsBack) {
  // Walks the enumerators by number, which needs kNone to kStopped to be contiguous; a reason
  // added after kStopped is not covered until the bound moves. Only the value 0 may have an empty
  // name.
  for (int r = static_cast<int>(TransferReason::kNone);
       r <= static_cast<int>(TransferReason::kStopped); ++r) {
    const auto reason = static_cast<TransferReason>(r);
    EXPECT_EQ(history::ReasonFromName(history::ReasonName(reason)), reason) << r;
    EXPECT_TRUE(r == 0 || !history::ReasonName(reason).empty()) << r;
  }
  for (TransferEnd end : {TransferEnd::kComplete, TransferEnd::kPartial, TransferEnd::kFailed,
                          TransferEnd::kCancelled})
    EXPECT_EQ(history::EndFromName(history::EndName(end)), end);
}

TEST_F(HistoryTest, OnlyTheNewestRowsAreKept) {
  Store store(PathOf("history.sqlite"), 3);
  ASSERT_TRUE(store.ok());
  for (int i = 0; i < 5; ++i) store.Add(Row(Side::kSend, "10.0.0." + std::to_string(i), {}));
  const std::vector<Entry> rows = store.Newest();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].peer, "10.0.0.4");
  EXPECT_EQ(rows[2].peer, "10.0.0.2");
}

TEST_F(HistoryTest, TheDefaultPlaceFollowsXdgStateHome) {
  const char* old = std::getenv("XDG_STATE_HOME");
  // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
  const std::string saved = old ? old : "";
  // Has to come before the Record calls: they take no path, so the place of their rows is not the
  // test's to pass in.
  setenv("XDG_STATE_HOME", temp_.path().c_str(), 1);
  EXPECT_EQ(history::DefaultPath(), temp_.path().string() + "/Halcyonparcels/history.sqlite");
  // An address announcement is no transfer and makes no row.
  EXPECT_EQ(history::Record(Row(Side::kReceive, "10.0.0.9", {TransferEnd::kAddress})), 0);
  EXPECT_GT(history::Record(Row(Side::kReceive, "10.0.0.9", {})), 0);
  // A relative value is ignored, and the path falls back to .local/state below HOME. The check
  // needs an absolute HOME and is passed over without one.
  setenv("XDG_STATE_HOME", "relative/not/taken", 1);
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  if (!home.empty() && home[0] == '/') {
    EXPECT_EQ(history::DefaultPath(), home + "/.local/state/Halcyonparcels/history.sqlite");
  }
  setenv("XDG_STATE_HOME", saved.c_str(), 1);
}

// A day of transfers that ended every way, each written as it ended, by a program that is then
// killed with SIGKILL while its next transfer is in flight: every row it wrote is there.
TEST_F(HistoryTest, TheRowsOfAMixedDaySurviveAKillOfTheProgram) {
  // Worked out before the fork, so that parent and child name the same file.
  const std::string path = PathOf("state/history.sqlite");
  const TransferOutcome day[] = {
      {TransferEnd::kComplete, TransferReason::kNone},
      {TransferEnd::kPartial, TransferReason::kConnectionLost},
      {TransferEnd::kFailed, TransferReason::kBusy},
      {TransferEnd::kFailed, TransferReason::kDeclined},
  };
  // The child sends one byte through this pipe once all its rows are added. Without that signal
  // the kill could arrive before the rows were written.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child must not return into GoogleTest: it leaves through _exit or waits to be killed.
  // Either way no destructor runs, neither that of temp_ nor that of its store, so the rows cannot
  // depend on an orderly close.
  if (child == 0) {
    close(ready[0]);
    Store store(path);
    for (const TransferOutcome& outcome : day)
      if (store.Add(Row(Side::kReceive, "10.0.0.7", outcome)) == 0) _exit(3);
    // The next transfer is in flight: the program holds the database open and writes nothing
    // more until it is killed.
    const char one = 1;
    if (write(ready[1], &one, 1) != 1) _exit(4);
    for (;;) pause();
  }
  // With the parent's copy of the write end closed, a child that exits early makes the read below
  // return 0 instead of blocking for good.
  close(ready[1]);
  char got = 0;
  // Only remembered here and asserted after the kill and waitpid, so that a failure does not leave
  // the child behind.
  const bool told = read(ready[0], &got, 1) == 1;
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Besides collecting the status, this makes sure the child is gone before the parent opens the
  // same database.
  waitpid(child, &status, 0);
  ASSERT_TRUE(told) << "the child did not record its day";
  // Tells the intended kill from a child that gave up with _exit(3) or _exit(4).
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  Store store(path);
  ASSERT_TRUE(store.ok()) << store.error();
  const std::vector<Entry> rows = store.Newest();
  ASSERT_EQ(rows.size(), 4u);
  // Newest puts the last row first, so day[0] is expected in rows[3] and day[3] in rows[0].
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rows[3 - i].outcome, day[i]) << i;
}

TEST(SendAgainTest, APlainPeerGetsTheWholeSelectionAgainUnlessTheSelectionIsAtFault) {
  transfer::SendRequest sent;
  sent.selection = {"\\a", "\\b\\c"};
  sent.address = "10.0.0.5";
  sent.port = 4000;
  // With nullptr as the second argument nothing narrows the choice: the whole selection goes out
  // again, to the same address and port.
  const history::SendAgain again = history::WhatToSendAgain(sent, nullptr);
  EXPECT_TRUE(again.whole);
  EXPECT_EQ(again.selection, sent.selection);
  const transfer::SendRequest request = history::SendAgainRequest(sent, again);
  EXPECT_EQ(request.address, "10.0.0.5");
  EXPECT_EQ(request.port, 4000);
  // The end alone does not decide: kPartial is worth another try after a lost connection, but not
  // after a skipped entry, which the same selection would meet again.
  const struct {
    TransferOutcome outcome;
    bool worth;
  } cases[] = {
      {{TransferEnd::kComplete, TransferReason::kNone}, false},
      {{TransferEnd::kPartial, TransferReason::kConnectionLost}, true},
      {{TransferEnd::kPartial, TransferReason::kUnconfirmed}, true},
      {{TransferEnd::kPartial, TransferReason::kEntrySkipped}, false},
      {{TransferEnd::kFailed, TransferReason::kConnectFailed}, true},
      {{TransferEnd::kFailed, TransferReason::kNothingToSend}, false},
      {{TransferEnd::kCancelled, TransferReason::kStopped}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(history::WorthSendingAgain(c.outcome), c.worth)
        << history::EndName(c.outcome.end) << " " << history::ReasonName(c.outcome.reason);
}

}  // namespace
