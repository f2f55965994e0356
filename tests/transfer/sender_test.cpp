#include "transfer/sender.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "tests/transfer/send_fixture.h"
#include "transfer/message_writer.h"
#include "transfer/text.h"

using transfer::ReplaceAll;
using transfer::Send;
using transfer::SendEntry;
using transfer::SendingThreadResult;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

using hptest::Pattern;
using hptest::ReceivedFile;
using hptest::TestPeer;
namespace fs = std::filesystem;

class SenderTest : public hptest::SendTest {};

// "ünïcødé €.txt" in UTF-8.
const std::string kUtf8Name =
    "\xc3\xbc" "n" "\xc3\xaf" "c" "\xc3\xb8" "d" "\xc3\xa9" " " "\xe2\x82\xac" ".txt";

const std::vector<std::string> kCompleteSteps = {"Preparing...", "Connecting...", "Sending",
                                                 "Transfer complete."};
const std::vector<std::string> kShortSteps = {"Preparing...", "Connecting...", "Sending",
                                              "Some files may not sent."};

TEST_F(SenderTest, ATreeOfFilesAndFoldersArrivesByteForByte) {
  const std::string twoBlocks = Pattern(2 * 20480, 2);
  const std::string odd = Pattern(20480 * 3 + 17, 3);
  Write("solo.txt", "hello");
  Write("empty.bin", "");
  Write("Photos/a.jpg", Pattern(1000, 4));
  Write("Photos/2010/b.jpg", twoBlocks);
  Write("Photos/2010/" + kUtf8Name, odd);
  Write("Photos/empty-inside", "");
  Folder("Photos/2010/deep");
  Folder("Empty");
  Select({"solo.txt", "Photos", "empty.bin", "Empty"});

  TestPeer peer;
  EXPECT_EQ(RunSend(peer.port()), 0);
  ASSERT_TRUE(peer.Finish());
  const hptest::ReceivedStream& got = peer.stream();
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));

  const std::int64_t total = 5 + 1000 + 2 * 20480 + 20480 * 3 + 17;
  EXPECT_EQ(got.opening.version, "3.0");
  EXPECT_EQ(got.opening.total, total);
  EXPECT_FALSE(got.failed);
  // Directory messages in walk order, each folder before what it holds.
  const std::vector<std::string> expectedDirs = {"Photos/", "Photos/2010/",
                                                 "Photos/2010/deep/", "Empty/"};
  std::vector<std::string> sortedDirs = got.directories;
  EXPECT_EQ(std::set<std::string>(sortedDirs.begin(), sortedDirs.end()),
            std::set<std::string>(expectedDirs.begin(), expectedDirs.end()));
  EXPECT_EQ(got.directories.front(), "Photos/");
  EXPECT_EQ(got.directories.back(), "Empty/");
  for (const std::string& d : plan().directoryList) {
    EXPECT_NE(std::find(got.directories.begin(), got.directories.end(), ReplaceAll("\\", "/", d)),
              got.directories.end())
        << d;
  }
  // The files in SendList order: the chosen ones under "/", the folder's under its path.
  const std::vector<ReceivedFile> byName = [&] {
    std::vector<ReceivedFile> files = got.files;
    std::sort(files.begin(), files.end(),
              [](const ReceivedFile& a, const ReceivedFile& b) { return a.name < b.name; });
    return files;
  }();
  const std::vector<ReceivedFile> expected = {
      {"a.jpg", "Photos\\", 1000, Pattern(1000, 4)},
      {"b.jpg", "Photos\\2010\\", 2 * 20480, twoBlocks},
      {"empty-inside", "Photos\\", 0, ""},
      {"empty.bin", "/", 0, ""},
      {"solo.txt", "/", 5, "hello"},
      {kUtf8Name, "Photos\\2010\\", 20480 * 3 + 17, odd},
  };
  ASSERT_EQ(byName.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(byName[i].name, expected[i].name);
    EXPECT_EQ(byName[i].directory, expected[i].directory) << expected[i].name;
    EXPECT_EQ(byName[i].size, expected[i].size) << expected[i].name;
    EXPECT_TRUE(byName[i].content == expected[i].content) << expected[i].name;
  }
  ASSERT_EQ(got.files.size(), plan().sendList.size());
  for (std::size_t i = 0; i < got.files.size(); ++i)
    EXPECT_EQ(got.files[i].name, plan().sendList[i].name) << "file " << i;
  EXPECT_EQ(got.files.front().name, "solo.txt");
  EXPECT_EQ(got.files.back().name, "empty.bin");

  EXPECT_EQ(events_.Steps(), kCompleteSteps);
  EXPECT_EQ(hptest::LastProgress(events_), 100);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(events_.busy(), (std::vector<bool>{true, false}));
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(events_.failures().empty());
  EXPECT_EQ(send_->tally().files, 6);
  EXPECT_EQ(send_->tally().bytes, total);
  // The walk of the selection was told: four entries, each one done, then its end.
  EXPECT_EQ(events_.analysisEntries(), (std::vector<std::size_t>{4}));
  EXPECT_EQ(events_.analysisDone(), (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(events_.analysisEnded(), 1u);
}

TEST_F(SenderTest, TheStreamIsTheMessageWritersPiecesWhicheverWayBodiesGo) {
  // Small files wait behind their headers in a queue; larger ones go by sendfile behind their
  // header, sent ahead with MSG_MORE, or by read and send where sendfile is not to be had. The
  // bytes on the wire are the same every way.
  struct Row {
    const char* name;
    bool plain;
  };
  const Row rows[] = {{"sendfile", false}, {"read and send", true}};
  const std::map<std::string, std::string> files = {
      {"Tree/small.txt", "hello"},
      {"Tree/empty", ""},
      {"Tree/Deep/one-block", Pattern(20480, 1)},
      {"Tree/Deep/largest-read-whole", Pattern(64 * 1024, 2)},
      {"Tree/Deep/smallest-sent-from-the-file", Pattern(64 * 1024 + 1, 3)},
      {"Tree/Deep/several-calls", Pattern(3 * 256 * 1024 + 5, 4)},
      {"solo.bin", Pattern(100000, 5)},
  };
  for (const Row& row : rows) {
    Reset();
    plainBodies_ = row.plain;
    for (const auto& [path, content] : files) Write(path, content);
    Folder("Tree/Void");
    Select({"Tree", "solo.bin"});
    TestPeer peer(TestPeer::Mode::kRaw);
    EXPECT_EQ(RunSend(peer.port()), 0) << row.name;
    ASSERT_TRUE(peer.Finish()) << row.name;
    EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}))
        << row.name;
    // The pieces in the order of the lists the analysis made.
    const transfer::SendPlan& s = plan();
    std::string expected = transfer::OpeningHeaderText(s.totalBytes);
    for (const std::string& d : s.directoryList) expected += transfer::DirectoryMessageText(d);
    ASSERT_EQ(s.sendList.size(), files.size()) << row.name;
    for (const SendEntry& e : s.sendList) {
      const std::string relative = e.directory == "/"
                                       ? e.name
                                       : ReplaceAll("\\", "/", e.directory) + e.name;
      const std::string& content = files.at(relative);
      expected += transfer::FileHeaderText(static_cast<std::int64_t>(content.size()), e.name,
                                           e.directory) +
                  content;
    }
    EXPECT_EQ(peer.rawText().size(), expected.size()) << row.name;
    EXPECT_TRUE(peer.rawText() == expected) << row.name;
  }
}

TEST_F(SenderTest, StreamsWithoutFileDataEndCompleteWithTheBarFull) {
  struct Row {
    const char* name;
    std::vector<std::string> files;    // empty files to make
    std::vector<std::string> folders;  // empty folders to make
    std::vector<std::string> selection;
    std::string trace;
  };
  const Row rows[] = {
      {"one empty file", {"e"}, {}, {"e"}, "V:3.0|0 F:e|/|0| -"},
      {"empty folders", {}, {"A", "B"}, {"A", "B"}, "V:3.0|0 D:A/ D:B/"},
  };
  for (const Row& row : rows) {
    Reset();
    for (const std::string& f : row.files) Write(f, "");
    for (const std::string& f : row.folders) Folder(f);
    Select(row.selection);
    TestPeer peer;
    EXPECT_EQ(RunSend(peer.port()), 0) << row.name;
    ASSERT_TRUE(peer.Finish()) << row.name;
    EXPECT_EQ(peer.stream().trace, row.trace) << row.name;
    EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}))
        << row.name;
    // The bar starts at 0 and, with nothing to count, is put at 100 at the end.
    EXPECT_EQ(events_.progress(), (std::vector<int>{0, 0, 100})) << row.name;
    EXPECT_EQ(Status(), "Transfer complete.") << row.name;
  }
}

TEST_F(SenderTest, NothingChosenShowsTheErrorAndConnectsNowhere) {
  TestPeer peer;
  EXPECT_EQ(RunSend(peer.port()), -1);
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kFailed, TransferReason::kNothingToSend}));
  EXPECT_EQ(Errors(), (std::vector<std::string>{"You must choose files."}));
  // The error stays on the status line while the view shows it.
  EXPECT_EQ(events_.Steps(), (std::vector<std::string>{"Preparing...", "You must choose files."}));
  EXPECT_FALSE(peer.connected());
  EXPECT_TRUE(Idle());
}

TEST_F(SenderTest, APathThatNoLongerExistsIsPassedOverAndCountsMinusOne) {
  Write("real.txt", "12345");
  Select({"gone.txt", "real.txt"});
  TestPeer peer;
  EXPECT_EQ(RunSend(peer.port()), 0);
  ASSERT_TRUE(peer.Finish());
  EXPECT_EQ(peer.stream().trace, "V:3.0|4 F:real.txt|/|5|12345 -");
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kPartial, TransferReason::kFilePassedOver}));
  EXPECT_EQ(events_.Steps(), kShortSteps);
  EXPECT_EQ(events_.failures(), (std::vector<std::string>{"Some files may not sent."}));
  // What the send passed over is named with its reason, as what the walk left out is.
  EXPECT_EQ(plan().skippedList,
            (std::vector<transfer::SkippedEntry>{
                {Native("gone.txt").string(), transfer::SkipReason::kUnreadable}}));
}

// Nothing of a send is left out unnamed: a later entry of a name already taken (which would
// replace the earlier one in the store) and a link to a folder inside a chosen folder are both
// named before anything goes out, and the send is not complete.
TEST_F(SenderTest, WhatTheSelectionCannotPutInTheStoreIsNamedAndTheSendIsNotComplete) {
  Write("p/x", "first");
  Write("q/x", "second");
  Write("Box/in", "1");
  fs::create_directory_symlink(Native("p"), Native("Box/link"));
  Select({"p/x", "q/x", "Box"});
  TestPeer peer;
  EXPECT_EQ(RunSend(peer.port()), 0);
  ASSERT_TRUE(peer.Finish());
  EXPECT_EQ(peer.stream().trace, "V:3.0|6 D:Box/ F:x|/|5|first - F:in|Box\\|1|1 -");
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kPartial, TransferReason::kEntrySkipped}));
  EXPECT_EQ(events_.Steps(), kShortSteps);
  EXPECT_EQ(plan().skippedList,
            (std::vector<transfer::SkippedEntry>{
                {Native("q/x").string(), transfer::SkipReason::kSameName},
                {Native("Box/link").string(), transfer::SkipReason::kLinkToFolder}}));
  EXPECT_EQ(send_->tally().files, 1 + 1);
}

TEST_F(SenderTest, WhatTheProtocolCannotCarryIsLeftOutAndTheSendIsNotComplete) {
  Write("Box/ok.txt", "fine");
  Write("Box/r\n\nType:file\nSize:5\nName:planted.sh\n\nevil!", "x");
  Write("Box/bad\nfolder/inner.txt", "y");
  ASSERT_EQ(mkfifo(Native("Box/fifo").c_str(), 0600), 0);
  Select({"Box"});
  TestPeer peer;
  EXPECT_EQ(RunSend(peer.port()), 0);
  ASSERT_TRUE(peer.Finish());
  // Only what can be carried goes out, and the total is what went out.
  EXPECT_EQ(peer.stream().trace, "V:3.0|4 D:Box/ F:ok.txt|Box\\|4|fine -");
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kPartial, TransferReason::kEntrySkipped}));
  EXPECT_EQ(events_.Steps(), kShortSteps);
  EXPECT_EQ(plan().skippedList.size(), 3u);
}

TEST_F(SenderTest, NoRecipientShowsTheConnectOrAddressError) {
  Write("x", "1");
  struct Row {
    const char* name;
    std::string address;
    std::string error;
  };
  const Row rows[] = {
      {"nobody listens", "127.0.0.1",
       "Connect error " + std::to_string(ECONNREFUSED) + " (Connection refused)\n"},
      // An empty label cannot go into a DNS query: the lookup fails without leaving the machine.
      {"unresolvable", "x..y.invalid", "Invalid address x..y.invalid (name not found)\n"},
  };
  for (const Row& row : rows) {
    Reset();
    Select({"x"});
    address_ = row.address;
    EXPECT_EQ(RunSend(hptest::UnusedPort()), -1) << row.name;
    EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kFailed, TransferReason::kConnectFailed}))
        << row.name;
    EXPECT_EQ(Errors(), (std::vector<std::string>{row.error})) << row.name;
    // The error's first line replaces "Connecting..." on the status line.
    EXPECT_EQ(events_.Steps(), (std::vector<std::string>{"Preparing...", "Connecting...",
                                                         row.error.substr(0, row.error.size() - 1)}))
        << row.name;
    EXPECT_TRUE(Idle()) << row.name;
  }
}

TEST_F(SenderTest, StopWhileConnectingEndsTheSendAtOnceWithTheConnectError) {
  Write("x", "1");
  Select({"x"});
  // A listener whose queue is full drops further handshakes: the connect waits for an answer
  // that does not come, as with a peer that does not answer.
  hptest::Listener listener(0);
  ASSERT_TRUE(listener.ok());
  const int filler = hptest::ConnectTo(listener.port());
  ASSERT_GE(filler, 0);
  bool stopped = false;
  EXPECT_EQ(RunSend(listener.port(), [&] {
              if (!hptest::ConnectPendingTo(listener.port())) return false;
              send_->Stop();
              return stopped = true;
            }),
            -1);
  close(filler);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kFailed, TransferReason::kConnectFailed}));
  const std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Connect error ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0], "Connect error 0\n");
  // The error does not take the status line: the view's "Canceled." stays under it.
  EXPECT_EQ(events_.Steps(), (std::vector<std::string>{"Preparing...", "Connecting..."}));
  EXPECT_TRUE(Idle());
}

TEST_F(SenderTest, CancelInTheAnalysisEndsWithoutAConnection) {
  Write("x", "1");
  Select({"x"});
  // The user cancels as soon as the walk is shown, with the stop the view was handed.
  events_.OnAnalysisStarted([](std::stop_source& cancel) { cancel.request_stop(); });
  TestPeer peer;
  EXPECT_EQ(RunSend(peer.port()), 0);
  EXPECT_EQ(events_.Steps(), (std::vector<std::string>{"Preparing..."}));
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kCancelled, TransferReason::kAnalysisCancelled}));
  EXPECT_FALSE(peer.connected());
  // The walk was told to end as well, and the view was never made busy.
  EXPECT_EQ(events_.analysisEnded(), 1u);
  EXPECT_TRUE(events_.busy().empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SenderTest, APeerThatGoesAwayMidFileGivesSomeFilesMayNotSent) {
  // Far more than the two ends' socket buffers can hold, so the peer's close comes mid-file.
  Write("big", std::string(64u << 20, 'b'));
  Write("after", "after");
  Select({"big", "after"});
  TestPeer peer(TestPeer::Mode::kCloseAfter, 100000);
  EXPECT_EQ(RunSend(peer.port()), 0);
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kPartial, TransferReason::kConnectionLost}));
  EXPECT_EQ(events_.Steps(), kShortSteps);
  EXPECT_TRUE(Idle());
}

TEST_F(SenderTest, StopDuringTheSendEndsItWithoutACompletionText) {
  Write("big", std::string(64u << 20, 'b'));
  Select({"big"});
  TestPeer peer(TestPeer::Mode::kPauseAfter, 100000);
  bool stopped = false;
  EXPECT_EQ(RunSend(peer.port(),
                    [&] {
                      if (!peer.paused()) return false;
                      send_->Stop();
                      return stopped = true;
                    }),
            0);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped}));
  peer.Resume();
  ASSERT_TRUE(peer.Finish());
  EXPECT_LT(peer.rawBytes(), 64u << 20);
  // The view says "Canceled." itself; the send adds no end of its own.
  EXPECT_EQ(events_.Steps(), (std::vector<std::string>{"Preparing...", "Connecting...", "Sending"}));
  EXPECT_TRUE(events_.failures().empty());
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Idle());
}

TEST_F(SenderTest, ASecondSendWhileOneRunsHasItsOwnPlanAndStopAndLeavesTheFirstAlone) {
  Write("big", std::string(64u << 20, 'b'));
  Write("small", "s");
  Write("other", "other");
  Select({"big", "small"});
  struct Row {
    const char* name;
    bool cancelled;  // the second send is cancelled in its analysis
    TransferOutcome outcome;
  };
  const Row rows[] = {
      {"runs to its end", false, {TransferEnd::kComplete, TransferReason::kNone}},
      {"cancelled in its analysis", true,
       {TransferEnd::kCancelled, TransferReason::kAnalysisCancelled}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    events_.Clear();
    TestPeer peer(TestPeer::Mode::kPauseAfter, 100000);
    std::vector<std::string> before, after;
    std::optional<TransferOutcome> second;
    hptest::RecordingEvents secondEvents;
    TestPeer secondPeer;
    EXPECT_EQ(RunSend(peer.port(),
                      [&] {
                        if (!peer.paused()) return false;
                        for (const SendEntry& e : plan().sendList) before.push_back(e.path);
                        transfer::SendRequest request = Request(secondPeer.port());
                        request.selection = {src_.Device("other")};
                        if (row.cancelled)
                          secondEvents.OnAnalysisStarted(
                              [](std::stop_source& cancel) { cancel.request_stop(); });
                        Send other(secondEvents, request);
                        second = other.Run();
                        for (const SendEntry& e : plan().sendList) after.push_back(e.path);
                        EXPECT_EQ(other.plan().sendList.size(), row.cancelled ? 0u : 1u);
                        peer.Resume();
                        return true;
                      }),
              0);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, row.outcome);
    EXPECT_EQ(before, after);
    EXPECT_EQ(before.size(), 2u);
    // The first send goes on to its end; the second told its own listener alone.
    EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
    EXPECT_EQ(events_.Steps(), kCompleteSteps);
    EXPECT_EQ(events_.ended(), 1u);
    EXPECT_EQ(secondEvents.ended(), 1u);
    ASSERT_TRUE(peer.Finish());
    if (!row.cancelled) {
      ASSERT_TRUE(secondPeer.Finish());
      EXPECT_EQ(secondPeer.stream().trace, "V:3.0|5 F:other|/|5|other -");
    } else {
      EXPECT_FALSE(secondPeer.connected());
    }
  }
}

TEST_F(SenderTest, FilesThatChangeSizeAfterTheAnalysisKeepTheStreamInStep) {
  Write("grows", "12345");
  Write("shrinks", "0123456789");
  Write("vanishes", "v");
  Write("intact", "intact");
  Select({"grows", "shrinks", "vanishes", "intact"});
  events_.OnStatus([&](const std::string& status) {
    if (status != "Connecting...") return;
    Write("grows", "1234567");
    Write("shrinks", "012");
    fs::remove(Native("vanishes"));
  });
  TestPeer peer;
  EXPECT_EQ(RunSend(peer.port()), 0);
  ASSERT_TRUE(peer.Finish());
  // "Total" is what the analysis found; each file message announces what it carries.
  EXPECT_EQ(peer.stream().trace,
            "V:3.0|22 F:grows|/|7|1234567 - F:shrinks|/|3|012 - F:intact|/|6|intact -");
  // The vanished file is the first thing that went wrong.
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kPartial, TransferReason::kFilePassedOver}));
  EXPECT_EQ(events_.Steps(), kShortSteps);
}

// Small files are read ahead on several threads and still go out as one sending thread reads
// and sends them in turn: the same bytes in the same order and the same outcome, for empty
// files, files that changed, went or became folders after the walk, a large file among small
// ones, and runs longer than the window read ahead.
TEST_F(SenderTest, FilesReadAheadOnSeveralThreadsGoOutAsOneThreadSendsThem) {
  struct Row {
    const char* name;
    std::function<void()> make;    // the tree "Box" before the walk
    std::function<void()> change;  // what happens to it between the walk and the send
    std::size_t files;             // the file messages the receiver reads
    TransferOutcome outcome;
  };
  const auto many = [this](int count) {
    for (int i = 0; i < count; ++i)
      Write("Box/d" + std::to_string(i % 3) + "/f" + std::to_string(i),
            Pattern(static_cast<std::size_t>(i * 7 % 1500), static_cast<unsigned>(i)));
  };
  const TransferOutcome complete{TransferEnd::kComplete, TransferReason::kNone};
  const Row rows[] = {
      {"empty files",
       [&] {
         Write("Box/a", "");
         Write("Box/b", "");
       },
       [] {}, 2, complete},
      {"grown, shrunk, emptied and gone after the walk",
       [&] {
         Write("Box/grows", "12345");
         Write("Box/shrinks", "0123456789");
         Write("Box/empties", "full");
         Write("Box/vanishes", "v");
         Write("Box/intact", "intact");
       },
       [&] {
         Write("Box/grows", "1234567");
         Write("Box/shrinks", "012");
         Write("Box/empties", "");
         fs::remove(Native("Box/vanishes"));
       },
       4, {TransferEnd::kPartial, TransferReason::kFilePassedOver}},
      {"a folder where a file was",
       [&] {
         Write("Box/first", "1");
         Write("Box/now-a-folder", "data");
         Write("Box/last", "3");
       },
       [&] {
         fs::remove(Native("Box/now-a-folder"));
         Folder("Box/now-a-folder");
       },
       2, {TransferEnd::kPartial, TransferReason::kFilePassedOver}},
      {"a large file among small ones",
       [&] {
         Write("Box/a", "small");
         Write("Box/large", Pattern(3 * 256 * 1024 + 5, 9));
         Write("Box/z", "after");
       },
       [] {}, 3, complete},
      {"more files than the window", [&] { many(700); }, [] {}, 700, complete},
      {"a file grows past what is read whole",
       [&] {
         many(40);
         Write("Box/d1/big-later", "tiny");
       },
       [&] { Write("Box/d1/big-later", Pattern(200 * 1024, 4)); }, 41,
       {TransferEnd::kPartial, TransferReason::kShortOfTotal}},
  };
  for (const Row& row : rows) {
    std::string oneThread;
    for (const int threads : {0, 1, 4}) {
      Reset();
      fs::remove_all(Native("Box"));
      row.make();
      Select({"Box"});
      readAheadThreads_ = threads;
      events_.OnStatus([&](const std::string& status) {
        if (status == "Connecting...") row.change();
      });
      TestPeer peer(TestPeer::Mode::kRaw);
      EXPECT_EQ(RunSend(peer.port()), 0) << row.name << ", " << threads;
      events_.OnStatus(nullptr);
      ASSERT_TRUE(peer.Finish()) << row.name << ", " << threads;
      EXPECT_EQ(outcome_, row.outcome) << row.name << ", " << threads;
      if (threads == 0) {
        oneThread = peer.rawText();
        transfer::ScriptedSource source(oneThread);
        const hptest::ReceivedStream got = hptest::ReceiveAll(source);
        EXPECT_EQ(got.files.size(), row.files) << row.name;
        EXPECT_FALSE(got.failed) << row.name;
        // Every file that went out holds what the source holds at the end.
        for (const ReceivedFile& file : got.files) {
          std::ifstream in(Native(ReplaceAll("\\", "/", file.directory) + file.name),
                           std::ios::binary);
          const std::string content((std::istreambuf_iterator<char>(in)), {});
          EXPECT_TRUE(file.content == content) << row.name << ": " << file.name;
        }
      } else {
        EXPECT_EQ(peer.rawText().size(), oneThread.size()) << row.name << ", " << threads;
        EXPECT_TRUE(peer.rawText() == oneThread) << row.name << ", " << threads;
      }
    }
  }
}

TEST_F(SenderTest, AFileThatReportsNoSizeButHoldsDataCountsAsNotSent) {
  // The kernel's own files report size 0 and still read as text.
  Write("empty", "");
  Select({"empty"});
  src_.SelectPath("\\proc\\self\\cmdline");
  TestPeer peer;
  EXPECT_EQ(RunSend(peer.port()), 0);
  ASSERT_TRUE(peer.Finish());
  // The stream stays in step: it announces what the size said, and nothing is filled in.
  EXPECT_EQ(peer.stream().trace, "V:3.0|0 F:empty|/|0| - F:cmdline|/|0| -");
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kPartial, TransferReason::kFileChanged}));
}

TEST_F(SenderTest, AFileThatChangesWhileItIsReadNeverGoesOutAsMoreOrOtherThanItHad) {
  struct Row {
    const char* name;
    bool shrink;
    bool plain;  // read and send rather than sendfile
  };
  const Row rows[] = {
      {"shrinks", true, true},
      {"grows", false, true},
      {"shrinks, sent from the page cache", true, false},
      {"grows, sent from the page cache", false, false},
  };
  for (const Row& row : rows) {
    Reset();
    plainBodies_ = row.plain;
    // Several times what one call moves, so that the change comes while most is still to go.
    const std::int64_t size = 5 * 256 * 1024 + 17;
    const std::string original = Pattern(static_cast<std::size_t>(size), 5);
    Write("changing", original);
    Write("next", "next");
    Select({"changing", "next"});
    // After the first piece has gone out, the file changes under the reader.
    bool changed = false;
    events_.OnProgress([&](int percent) {
      if (changed || percent == 0) return;
      changed = true;
      if (row.shrink) {
        fs::resize_file(Native("changing"), 5000);
      } else {
        std::ofstream(Native("changing"), std::ios::binary | std::ios::app) << "more";
      }
    });
    TestPeer peer;
    EXPECT_EQ(RunSend(peer.port()), 0) << row.name;
    events_.OnProgress(nullptr);
    EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kPartial, TransferReason::kFileChanged}))
        << row.name;
    ASSERT_TRUE(peer.Finish()) << row.name;
    const auto& files = peer.stream().files;
    if (row.shrink) {
      // No filling: the connection is reset where the file gave out, so the receiver sees the
      // body cut short, and nothing after it is sent.
      ASSERT_EQ(files.size(), 1u) << row.name;
      EXPECT_EQ(files[0].size, size) << row.name;
      const std::string& got = files[0].content;
      EXPECT_LT(got.size(), original.size()) << row.name;
      if (row.plain) {
        EXPECT_TRUE(got == original.substr(0, got.size())) << row.name;
      } else {
        // Sent from the page cache, bytes still waiting in the socket when the file was cut
        // are what the pages hold when they leave: what the file still has is the same, and
        // past the cut the kernel may have zeroed what was the rest of a page.
        ASSERT_GE(got.size(), 5000u) << row.name;
        EXPECT_TRUE(got.compare(0, 5000, original, 0, 5000) == 0) << row.name;
        std::size_t other = 0;
        for (std::size_t i = 5000; i < got.size(); ++i)
          if (got[i] != original[i] && got[i] != '\0') ++other;
        EXPECT_EQ(other, 0u) << row.name;
      }
      EXPECT_TRUE(peer.stream().failed) << row.name;
    } else {
      // Cut at the announced size; the stream stays in step and goes on.
      ASSERT_EQ(files.size(), 2u) << row.name;
      EXPECT_EQ(files[0].size, size) << row.name;
      EXPECT_TRUE(files[0].content == original) << row.name;
      EXPECT_EQ(files[1], (ReceivedFile{"next", "/", 4, "next"})) << row.name;
    }
    EXPECT_EQ(Status(), "Some files may not sent.") << row.name;
  }
}

void Interrupted(int) {}

TEST_F(SenderTest, SendsCutShortBySignalsAreContinuedToTheLastByte) {
  // A signal that arrives while a blocking send waits for room makes it return with part of the
  // block sent; the rest must follow or the receiver falls out of step. A small receive buffer
  // keeps the sender waiting, and signals without SA_RESTART keep interrupting it.
  struct sigaction action {}, previous{};
  action.sa_handler = Interrupted;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
  const std::string content = Pattern(8u << 20, 6);
  Write("big", content);
  Write("after", "after");
  Select({"big", "after"});
  TestPeer peer(TestPeer::Mode::kReadAll, 0, 4096);

  std::atomic<bool> done{false};
  int result = 99;
  Send send(events_, Request(peer.port()));
  std::thread worker([&] {
    result = SendingThreadResult(send.Run());
    done = true;
  });
  std::atomic<bool> stopSignals{false};
  const pthread_t target = worker.native_handle();
  std::thread signaller([&] {
    while (!stopSignals) {
      pthread_kill(target, SIGUSR1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  const bool ended = WaitFor([&] { return done.load(); }, std::chrono::seconds(120));
  stopSignals = true;
  signaller.join();
  if (!ended) send.Stop();
  worker.join();
  sigaction(SIGUSR1, &previous, nullptr);
  ASSERT_TRUE(ended);
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(peer.Finish());
  const auto& files = peer.stream().files;
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].size, static_cast<std::int64_t>(content.size()));
  EXPECT_TRUE(files[0].content == content);
  EXPECT_EQ(files[1], (ReceivedFile{"after", "/", 5, "after"}));
  EXPECT_EQ(Status(), "Transfer complete.");
}

}  // namespace
