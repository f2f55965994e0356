// Small files stored by writer threads beside the reading one must leave the store exactly as
// storing every message in turn does: the same files with the same bytes, the same .part files,
// and the same outcome, whatever the order the writers happen to finish in.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/file_size_limit.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receive_over_pair.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/file_writers.h"
#include "transfer/message_writer.h"
#include "transfer/receiver.h"

using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::ReceiverOptions;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

namespace fs = std::filesystem;
using hptest::Pattern;

// Every entry below `root` with the bytes of each file ("/" for a folder).
std::map<std::string, std::string> Contents(const fs::path& root) {
  std::map<std::string, std::string> contents;
  for (const std::string& entry : hptest::Tree(root))
    contents[entry] = entry.back() == '/' ? "/" : hptest::ReadFile(root / entry);
  return contents;
}

// What one stream leaves in a store that starts out as `prepare` makes it.
struct Result {
  TransferOutcome outcome;
  std::map<std::string, std::string> store;
};

class FileWritersTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.ok()); }

  Result Receive(const std::string& stream, int writers, const std::vector<std::string>& folders,
                 std::size_t piece = 9000,
                 const std::function<void(const fs::path& store)>& prepare = {},
                 bool plainBodies = false, std::optional<rlim_t> fileSizeLimit = {}) {
    const fs::path store =
        (storesIn_.empty() ? temp_.path() : storesIn_) / ("store-" + std::to_string(writers));
    fs::remove_all(store);
    fs::create_directory(store);
    for (const std::string& folder : folders) fs::create_directories(store / folder);
    if (prepare) prepare(store);
    hptest::RecordingEvents events;
    events.SetStoreRoot(store.string());
    ReceiverOptions options;
    options.writerThreads = writers;
    options.plainBodies = plainBodies;
    Result result;
    {
      std::optional<hptest::FileSizeLimit> limit;
      if (fileSizeLimit) {
        limit.emplace(*fileSizeLimit);
        if (!limit->ok()) ADD_FAILURE() << limit->problem();
      }
      result.outcome = hptest::ReceiveOverPair(stream, piece, events, options);
    }
    // The end told is the one returned.
    EXPECT_EQ(events.ended(), 1u);
    if (events.ended() == 1) {
      EXPECT_EQ(events.lastEnd().outcome, result.outcome);
    }
    result.store = Contents(store);
    return result;
  }

  // The stream received by the reading thread alone and with one, four and twelve writers.
  void ExpectTheSameWithWriters(const std::string& stream, const TransferOutcome& expected,
                                const std::vector<std::string>& folders = {}) {
    const Result alone = Receive(stream, 0, folders);
    EXPECT_EQ(alone.outcome, expected);
    for (const int writers : {1, 4, 12}) {
      SCOPED_TRACE(writers);
      const Result aside = Receive(stream, writers, folders);
      EXPECT_EQ(aside.outcome, expected);
      EXPECT_EQ(aside.store, alone.store);
    }
  }

  hptest::TempDir temp_;
  // Where the stores are made; the temporary folder when empty.
  fs::path storesIn_;
};

// A tmpfs of `bytes` at `where` in a mount namespace of the calling thread's own, gone with the
// thread (and the threads it starts); what stands in the way when that cannot be done here.
std::string MountSmallDisk(const fs::path& where, std::size_t bytes) {
  if (unshare(CLONE_NEWNS) != 0)
    return std::string("a mount namespace of its own (needs root): ") + std::strerror(errno);
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("private mounts: ") + std::strerror(errno);
  fs::create_directories(where);
  const std::string size = "size=" + std::to_string(bytes);
  if (mount("hp-test-disk", where.c_str(), "tmpfs", 0, size.c_str()) != 0)
    return std::string("a tmpfs: ") + std::strerror(errno);
  return {};
}

std::string File(const std::string& directory, const std::string& name,
                 const std::string& content) {
  return FileHeaderText(static_cast<std::int64_t>(content.size()), name, directory) + content;
}

TEST_F(FileWritersTest, TheStoreEndsAsStoringEachMessageInTurnLeavesIt) {
  // Names sent twice (small after small, large after small), a folder made where a small file
  // of its name came first, many folders of small files, as a walk sends them, and a folder of
  // many.
  std::int64_t total = 0;
  std::string body;
  auto add = [&](const std::string& message, std::size_t bytes) {
    body += message;
    total += static_cast<std::int64_t>(bytes);
  };
  add(DirectoryMessageText("Box/"), 0);
  add(File("Box\\", "twice.txt", "first"), 5);
  add(File("Box\\", "twice.txt", "second, longer"), 14);
  const std::string large = Pattern(200000, 3);
  add(File("Box\\", "grows.bin", "small first"), 11);
  add(File("Box\\", "grows.bin", large), large.size());
  add(File("/", "x", "a file named x"), 14);
  add(DirectoryMessageText("x/"), 0);
  add(File("x\\", "inside", "cannot be stored: x is a file"), 29);
  for (int folder = 0; folder < 40; ++folder) {
    const std::string name = "Tree/F" + std::to_string(folder) + "/";
    add(DirectoryMessageText(name), 0);
    std::string directory = name;
    std::replace(directory.begin(), directory.end(), '/', '\\');
    for (int file = 0; file < 25; ++file) {
      const std::string content = Pattern(static_cast<std::size_t>(file * 97), folder);
      add(File(directory, "f" + std::to_string(file), content), content.size());
    }
    add(File(directory, "f0", "sent again last"), 15);
  }
  // One folder of more files than one writer takes in a row, names sent again across the runs
  // (small and large), so a name's later file may meet its earlier one still held by a writer.
  add(DirectoryMessageText("Long/"), 0);
  for (int file = 0; file < 1600; ++file) {
    const std::string content = Pattern(static_cast<std::size_t>(file % 300), file);
    add(File("Long\\", "f" + std::to_string(file), content), content.size());
    if (file % 700 == 699) {
      for (const int again : {file - 1, file - 600, file - 1000}) {
        if (again < 0) continue;
        const std::string later =
            again % 2 == 0 ? Pattern(70000, again) : "again " + std::to_string(file);
        add(File("Long\\", "f" + std::to_string(again), later), later.size());
      }
    }
  }
  ExpectTheSameWithWriters(OpeningHeaderText(total) + body,
                           {TransferEnd::kPartial, TransferReason::kFilePassedOver});
}

TEST_F(FileWritersTest, MoreThanTheWritersMayHoldAtOnceArrivesWhole) {
  // About 24 MB of files just under the size the writers take: the reading thread waits for room.
  std::int64_t total = 0;
  std::string stream;
  for (int file = 0; file < 400; ++file) {
    const std::string content = Pattern(transfer::kWrittenAsideMaxBytes - 1, file);
    stream += File("/", "p" + std::to_string(file), content);
    total += static_cast<std::int64_t>(content.size());
  }
  stream = OpeningHeaderText(total) + stream;
  const Result aside = Receive(stream, 4, {}, 1 << 20);
  EXPECT_EQ(aside.outcome, (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
  ASSERT_EQ(aside.store.size(), 400u);
  EXPECT_EQ(aside.store.at("p399"), Pattern(transfer::kWrittenAsideMaxBytes - 1, 399));
}

TEST_F(FileWritersTest, FailuresAndCutBodiesEndAsTheyDoWithoutWriters) {
  const struct {
    const char* name;
    std::string stream;
    TransferOutcome outcome;
    std::vector<std::string> folders;  // in the store before the transfer
  } rows[] = {
      {"a small file whose name a folder holds",
       OpeningHeaderText(12) + File("/", "before", "1234") + File("/", "clash", "5678") +
           File("/", "after", "9abc"),
       {TransferEnd::kPartial, TransferReason::kFilePassedOver},
       {"clash"}},
      {"a small body cut short by the close",
       OpeningHeaderText(5000) + File("/", "whole", "") + FileHeaderText(5000, "cut", "/") +
           Pattern(3000),
       {TransferEnd::kPartial, TransferReason::kConnectionLost},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectTheSameWithWriters(row.stream, row.outcome, row.folders);
  }
  // The cut file is kept aside, its name left free.
  const Result aside = Receive(rows[1].stream, 4, {});
  EXPECT_EQ(aside.store.count("cut"), 0u);
  EXPECT_EQ(aside.store.at("cut.part"), Pattern(3000));
}

// Bodies larger than the writers take whole go to them in pieces; every receiving case must
// still end as it does with the reading thread storing each file itself, with one writer and
// with several, through pipes and through buffers.
TEST_F(FileWritersTest, LargeBodiesInPiecesEndTheSameWithOneWriterAndWithSeveral) {
  const std::string a = Pattern(300000, 1);
  const std::string b = Pattern(180000, 2);
  const std::string c = Pattern(90000, 3);
  // More than a pipe or a buffer piece holds, several times over, of no round size.
  const std::string d = Pattern(3 * 1024 * 1024 + 4099, 4);
  const auto opening = [](std::int64_t total) { return OpeningHeaderText(total); };
  const auto links = [this](const fs::path& store) {
    const fs::path outside = temp_.path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "target") << "outside";
    fs::create_symlink(outside / "target", store / "link");
    fs::create_directory_symlink(outside, store / "folderlink");
  };
  const struct {
    const char* name;
    std::string stream;
    TransferOutcome outcome;
    std::vector<std::string> folders;
    std::function<void(const fs::path&)> prepare;
    std::optional<rlim_t> fileSizeLimit;
  } rows[] = {
      {"names sent twice: large after large, large after small, small after large",
       opening(2 * 300000 + 180000 + 11 + 90000 + 5) + File("/", "twice", a) +
           File("/", "twice", b) + File("/", "grows", "small first") + File("/", "grows", a) +
           File("/", "shrinks", c) + File("/", "shrinks", "small"),
       {TransferEnd::kComplete, TransferReason::kNone},
       {},
       {},
       {}},
      {"a folder where a large file was, and a large file where a folder is",
       opening(300000 + 180000 + 90000) + File("/", "x", a) + DirectoryMessageText("x/") +
           File("x\\", "inside", b) + File("/", "clash", c),
       {TransferEnd::kPartial, TransferReason::kFilePassedOver},
       {"clash"},
       {},
       {}},
      {"a large body cut short by the close",
       opening(90000 + 300000) + File("/", "whole", c) + FileHeaderText(300000, "cut", "/") +
           a.substr(0, 200000),
       {TransferEnd::kPartial, TransferReason::kConnectionLost},
       {},
       {},
       {}},
      {"a full disk in the middle of a large body",
       opening(90000 + 300000 + 90000) + File("/", "before", c) + File("/", "full", a) +
           File("/", "after", c),
       {TransferEnd::kPartial, TransferReason::kFilePassedOver},
       {},
       {},
       200000},
      {"a link in the store, to a file and to a folder",
       opening(300000 + 180000 + 90000) + File("/", "link", a) +
           DirectoryMessageText("folderlink/") + File("folderlink\\", "in", b) +
           File("/", "fine", c),
       {TransferEnd::kPartial, TransferReason::kFilePassedOver},
       {},
       links,
       {}},
      {"a body of many pieces, of no round size",
       opening(static_cast<std::int64_t>(d.size() + c.size())) + File("/", "long", d) +
           File("/", "after", c),
       {TransferEnd::kComplete, TransferReason::kNone},
       {},
       {},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (const bool plain : {false, true}) {
      SCOPED_TRACE(plain ? "through buffers" : "through pipes");
      const Result alone = Receive(row.stream, 0, row.folders, 9000, row.prepare, plain,
                                   row.fileSizeLimit);
      EXPECT_EQ(alone.outcome, row.outcome);
      for (const int writers : {1, 6}) {
        SCOPED_TRACE(writers);
        const Result aside = Receive(row.stream, writers, row.folders, 9000, row.prepare, plain,
                                     row.fileSizeLimit);
        EXPECT_EQ(aside.outcome, row.outcome);
        EXPECT_EQ(aside.store, alone.store);
      }
      if (row.prepare) {
        EXPECT_EQ(hptest::ReadFile(temp_.path() / "outside" / "target"), "outside");
        EXPECT_EQ(hptest::Tree(temp_.path() / "outside"), (std::set<std::string>{"target"}));
        fs::remove_all(temp_.path() / "outside");
      }
    }
  }
  // What the store then holds, as one writer leaves it.
  const Result twice = Receive(rows[0].stream, 1, {});
  EXPECT_EQ(twice.store.at("twice"), b);
  EXPECT_EQ(twice.store.at("grows"), a);
  EXPECT_EQ(twice.store.at("shrinks"), "small");
  const Result cut = Receive(rows[2].stream, 6, {});
  EXPECT_EQ(cut.store.at("cut.part"), a.substr(0, 200000));
  EXPECT_EQ(cut.store.count("cut"), 0u);
}

// A disk that is full, or fills up in the middle of a body: the files that meet it are kept as
// NAME.part with what fitted, the others put in place, with one writer as with several. Only one
// file of each stream has bytes that need room, so which file meets the full disk does not
// depend on the order the writers happen to run in. The streams announce no total: one larger
// than the free room is refused before anything is stored.
TEST_F(FileWritersTest, AFullDiskEndsTheSameWithOneWriterAndWithSeveral) {
  constexpr std::size_t kDisk = 256 * 1024;
  const std::string large = Pattern(kDisk + 200000, 4);
  const std::string small = Pattern(30000, 5);
  const struct {
    const char* name;
    std::string stream;
    bool fillFirst;  // the disk has no room left before the transfer
  } rows[] = {
      {"a large body larger than the disk, between empty files",
       OpeningHeaderText(0) + File("/", "e1", "") +
           File("/", "large", large) + DirectoryMessageText("Box/") + File("Box\\", "e2", ""),
       false},
      {"a small body on a disk with no room left",
       OpeningHeaderText(0) + File("/", "e1", "") +
           File("/", "small", small) + File("/", "e2", ""),
       true},
      {"a large body on a disk with no room left",
       OpeningHeaderText(0) + File("/", "large", large) +
           File("/", "e1", ""),
       true},
  };
  const fs::path disk = temp_.path() / "disk";
  std::string skipped;
  std::thread([&] {
    skipped = MountSmallDisk(disk, kDisk);
    if (!skipped.empty()) return;
    storesIn_ = disk;
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      if (row.fillFirst) {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(65536, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
      }
      std::optional<Result> alone;
      for (const int writers : {0, 1, 6}) {
        SCOPED_TRACE(writers);
        const Result result = Receive(row.stream, writers, {});
        fs::remove_all(disk / ("store-" + std::to_string(writers)));
        EXPECT_EQ(result.outcome,
                  (TransferOutcome{TransferEnd::kPartial, TransferReason::kFilePassedOver}));
        if (!alone) {
          alone = result;
          continue;
        }
        EXPECT_EQ(result.store, alone->store);
      }
      fs::remove(disk / "filler");
      // What met the full disk is kept aside with what fitted; the rest is in place.
      ASSERT_TRUE(alone);
      const std::string data = row.stream.find("small") != std::string::npos ? "small" : "large";
      EXPECT_EQ(alone->store.count(data), 0u);
      ASSERT_EQ(alone->store.count(data + ".part"), 1u);
      const std::string& kept = alone->store.at(data + ".part");
      const std::string& sent = data == "small" ? small : large;
      EXPECT_EQ(kept, sent.substr(0, kept.size()));
      if (row.fillFirst) EXPECT_LT(kept.size(), sent.size());
      else EXPECT_GT(kept.size(), 0u);
      EXPECT_EQ(alone->store.at("e1"), "");
    }
    umount2(disk.c_str(), MNT_DETACH);
  }).join();
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// The writers keep a folder open from file to file. A local process that moves the folder out of
// the store meanwhile gets none of the later files there: each goes where the folder now stands
// below the store, or is not stored.
TEST_F(FileWritersTest, AFolderMovedOutOfTheStoreGetsNoneOfTheWritersFiles) {
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    const fs::path root = temp_.path() / std::to_string(threads) / "store";
    const fs::path outside = temp_.path() / std::to_string(threads) / "outside";
    fs::create_directories(root / "sub");
    fs::create_directories(outside);
    auto store = platform::StoreDirectory::Open(root.string());
    ASSERT_TRUE(store);
    transfer::FileWriters writers(*store, threads);
    EXPECT_FALSE(writers.Write("sub/first", {'1'}, true));
    writers.WaitForAll();
    fs::rename(root / "sub", outside / "sub");
    writers.Write("sub/gone", {'2'}, true);
    writers.WaitForAll();
    EXPECT_TRUE(writers.Failed());
    EXPECT_EQ(hptest::Tree(outside), (std::set<std::string>{"sub/", "sub/first"}));
    fs::create_directory(root / "sub");
    writers.Write("sub/back", {'3'}, true);
    writers.WaitForAll();
    EXPECT_EQ(hptest::Tree(outside), (std::set<std::string>{"sub/", "sub/first"}));
    EXPECT_EQ(hptest::Tree(root), (std::set<std::string>{"sub/", "sub/back"}));
  }
}

TEST_F(FileWritersTest, FilesHandedOverTogetherEndAsWrittenOneByOne) {
  // One group of more than the writers may hold at once (the reading thread waits for room with
  // the group half queued), names twice within the group and across groups, a file cut short
  // and one that cannot be stored.
  const auto group = [](int first, int count, std::size_t bytes) {
    std::vector<transfer::FileWriters::Handed> files;
    for (int file = first; file < first + count; ++file)
      files.push_back(
          {"g/f" + std::to_string(file % 300), std::vector<char>(bytes, 'a'), true, {}});
    return files;
  };
  std::vector<std::vector<transfer::FileWriters::Handed>> groups;
  groups.push_back(group(0, 400, static_cast<std::size_t>(transfer::kWrittenAsideMaxBytes)));
  groups.push_back(group(290, 20, 3));
  groups.back().push_back({"g/cut", {'c', 'u'}, false, {}});
  groups.back().push_back({"none/x", {'x'}, true, {}});
  groups.back().push_back({"g/f1", {'l', 'a', 's', 't'}, true, {}});
  std::map<std::string, std::string> expected;
  for (const auto& files : groups)
    for (const auto& file : files)
      if (file.relative != "none/x")
        expected[file.relative + (file.whole ? "" : ".part")] =
            std::string(file.body.begin(), file.body.end());
  for (const int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    const fs::path root = temp_.path() / std::to_string(threads);
    fs::create_directories(root / "g");
    auto store = platform::StoreDirectory::Open(root.string());
    ASSERT_TRUE(store);
    std::atomic<int> stored{0};
    std::atomic<int> unstored{0};
    {
      transfer::FileWriters writers(*store, threads);
      for (auto files : groups) {
        for (auto& file : files)
          file.settled = [&](bool ok) { ++(ok ? stored : unstored); };
        writers.WriteAll(files);
        EXPECT_TRUE(files.empty());
      }
      writers.WaitForAll();
      EXPECT_TRUE(writers.Failed());
      EXPECT_EQ(stored.load(), 421);
      EXPECT_EQ(unstored.load(), 2);
    }
    std::map<std::string, std::string> contents = Contents(root);
    contents.erase("g/");
    EXPECT_EQ(contents, expected);
  }
}

}  // namespace
