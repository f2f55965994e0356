#include "transfer/analysis.h"

#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/paths.h"
#include "tests/temp_dir.h"
#include "transfer/message.h"

using transfer::NameRefusal;
using transfer::PlanSend;
using transfer::SendEntry;
using transfer::SkippedEntry;
using transfer::SendPlan;
using transfer::SkipReason;
using transfer::kMessageValueLimit;
using transfer::WalkFolder;

namespace {

namespace fs = std::filesystem;

using EntryTuple = std::tuple<std::string, std::string, std::string>;

void WriteFile(const fs::path& path, std::size_t bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.ok()); }
  void Reset() {
    plan_.sendList.clear();
    plan_.directoryList.clear();
    plan_.skippedList.clear();
    plan_.totalBytes = 0;
  }
  // Walks base + relative into plan_, as a send's analysis does.
  void Walk(const std::string& base, const std::string& relative, std::stop_token stop = {}) {
    transfer::WalkFolder(plan_, stop, base, relative);
  }
  // The device form of a path below the test directory.
  std::string Device(const fs::path& relative = {}) const {
    const fs::path path = relative.empty() ? dir_.path() : dir_.path() / relative;
    return platform::NativeToDevicePath(path.string());
  }
  std::set<EntryTuple> Entries() const {
    std::set<EntryTuple> entries;
    for (const SendEntry& e : plan_.sendList) entries.insert({e.path, e.name, e.directory});
    return entries;
  }

  hptest::TempDir dir_;
  SendPlan plan_;
};

TEST_F(AnalysisTest, AChosenFolderGivesItsOwnAndItsSubfoldersEntries) {
  WriteFile(dir_.path() / "Photos" / "a.jpg", 3);
  WriteFile(dir_.path() / "Photos" / "2010" / "b.jpg", 5);
  Walk(Device(), "Photos");
  EXPECT_EQ(plan_.directoryList, (std::vector<std::string>{"Photos\\", "Photos\\2010\\"}));
  const std::string base = Device() + "\\";
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{
                           {base + "Photos\\a.jpg", "a.jpg", "Photos\\"},
                           {base + "Photos\\2010\\b.jpg", "b.jpg", "Photos\\2010\\"},
                       }));
  EXPECT_EQ(plan_.totalBytes, 8);
}

TEST_F(AnalysisTest, TheWalkIsDepthFirstPreOrder) {
  // Three levels with files and folders side by side, so that the file system's order mixes
  // them; whatever that order is, every folder comes before what it holds and a folder's subtree
  // is listed in one piece.
  for (const char* folder : {"t/a", "t/b", "t/c"}) {
    for (const char* sub : {"x", "y"}) {
      WriteFile(dir_.path() / folder / sub / "f1", 1);
      WriteFile(dir_.path() / folder / sub / "deeper" / "f2", 2);
    }
    WriteFile(dir_.path() / folder / "g", 4);
  }
  fs::create_directories(dir_.path() / "t" / "empty");
  Walk(Device(), "t");
  const std::vector<std::string>& dirs = plan_.directoryList;
  ASSERT_EQ(dirs.size(), 1u + 1u + 3u * (1u + 2u * 2u));
  EXPECT_EQ(dirs.front(), "t\\");
  for (std::size_t k = 0; k < dirs.size(); ++k) {
    const std::string& d = dirs[k];
    ASSERT_EQ(d.back(), '\\') << d;
    std::size_t end = k + 1;
    while (end < dirs.size() && dirs[end].rfind(d, 0) == 0) ++end;
    for (std::size_t j = end; j < dirs.size(); ++j)
      EXPECT_NE(dirs[j].rfind(d, 0), 0u) << d << " has a descendant after its subtree: " << dirs[j];
    if (k > 0) {
      const std::string parent = d.substr(0, d.find_last_of('\\', d.size() - 2) + 1);
      const auto at = std::find(dirs.begin(), dirs.end(), parent);
      ASSERT_NE(at, dirs.end()) << d;
      EXPECT_LT(at - dirs.begin(), static_cast<std::ptrdiff_t>(k)) << d;
    }
  }
  // Every file is listed under a directory that has an entry of its own.
  ASSERT_EQ(plan_.sendList.size(), 3u * (2u * 2u + 1u));
  for (const SendEntry& e : plan_.sendList) {
    EXPECT_NE(std::find(dirs.begin(), dirs.end(), e.directory), dirs.end()) << e.path;
    EXPECT_EQ(e.path, Device() + "\\" + e.directory + e.name);
  }
  EXPECT_EQ(plan_.totalBytes, 3 * (2 * (1 + 2) + 4));
}

TEST_F(AnalysisTest, EmptyFolderHiddenFilesAndLinks) {
  fs::create_directories(dir_.path() / "Empty");
  Walk(Device() + "\\", "Empty\\");
  EXPECT_EQ(plan_.directoryList, (std::vector<std::string>{"Empty\\"}));
  EXPECT_TRUE(plan_.sendList.empty());
  EXPECT_EQ(plan_.totalBytes, 0);

  Reset();
  WriteFile(dir_.path() / "Mixed" / ".hidden", 2);
  fs::create_directories(dir_.path() / "Target");
  WriteFile(dir_.path() / "Target" / "t", 9);
  // A link to a folder is not walked (it might lead back into the tree) and is named as left
  // out; a link to a file is sent as that file. A dangling link cannot be told from a file that
  // vanished: it stays a file whose size cannot be read, which the send names when it comes.
  fs::create_directory_symlink(dir_.path(), dir_.path() / "Mixed" / "up");
  fs::create_directory_symlink(dir_.path() / "Target", dir_.path() / "Mixed" / "side");
  fs::create_symlink(dir_.path() / "Target" / "t", dir_.path() / "Mixed" / "t-link");
  fs::create_symlink(dir_.path() / "nowhere", dir_.path() / "Mixed" / "dangling");
  Walk(Device(), "Mixed");
  EXPECT_EQ(plan_.directoryList, (std::vector<std::string>{"Mixed\\"}));
  const std::string base = Device() + "\\";
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{
                           {base + "Mixed\\.hidden", ".hidden", "Mixed\\"},
                           {base + "Mixed\\t-link", "t-link", "Mixed\\"},
                           {base + "Mixed\\dangling", "dangling", "Mixed\\"},
                       }));
  EXPECT_EQ(plan_.totalBytes, 2 + 9 - 1);
  const std::string mixed = platform::DeviceToNativePath(Device("Mixed")) + "/";
  std::set<std::pair<std::string, SkipReason>> skipped;
  for (const SkippedEntry& e : plan_.skippedList) skipped.insert({e.path, e.reason});
  EXPECT_EQ(skipped, (std::set<std::pair<std::string, SkipReason>>{
                         {mixed + "up", SkipReason::kLinkToFolder},
                         {mixed + "side", SkipReason::kLinkToFolder},
                     }));
  EXPECT_STREQ(transfer::SkipReasonText(SkipReason::kLinkToFolder),
               "a link to a folder, which a send does not follow");
}

// However many threads list the folders, the plan is the walk of one thread: depth-first,
// each folder's entries in the order the file system delivers them (as a directory_iterator
// reads them), files between the subfolders where they were met, sizes as found.
TEST_F(AnalysisTest, AWideDeepTreeIsPlannedInTheFileSystemsOrderDepthFirst) {
  const fs::path top = dir_.path() / "Tree";
  std::size_t made = 0;
  const std::function<void(const fs::path&, int)> grow = [&](const fs::path& at, int depth) {
    fs::create_directories(at);
    for (int i = 0; i < 5; ++i, ++made) WriteFile(at / ("f" + std::to_string(made)), made % 7);
    if (depth == 0) return;
    for (int i = 0; i < 4; ++i) grow(at / ("d" + std::to_string(i)), depth - 1);
    WriteFile(at / "after", 1);
  };
  grow(top, 4);
  WriteFile(top / "d1" / "d2" / "bad\\name", 1);
  fs::create_directories(top / "d3" / "empty");

  std::vector<std::string> folders;
  std::vector<EntryTuple> files;
  std::int64_t total = 0;
  const std::function<void(const fs::path&, const std::string&)> expect =
      [&](const fs::path& at, const std::string& relative) {
        folders.push_back(relative);
        for (const fs::directory_entry& entry : fs::directory_iterator(at)) {
          const std::string name = entry.path().filename().string();
          if (entry.is_directory()) {
            expect(entry.path(), relative + name + "\\");
          } else if (name.find('\\') == std::string::npos) {
            files.emplace_back(platform::NativeToDevicePath(entry.path().string()), name,
                               relative);
            total += static_cast<std::int64_t>(entry.file_size());
          }
        }
      };
  expect(top, "Tree\\");

  Walk(Device(), "Tree");
  EXPECT_EQ(plan_.directoryList, folders);
  std::vector<EntryTuple> planned;
  for (const SendEntry& e : plan_.sendList) planned.emplace_back(e.path, e.name, e.directory);
  EXPECT_EQ(planned, files);
  EXPECT_EQ(plan_.totalBytes, total);
  for (std::size_t i = 0; i < plan_.sendList.size(); ++i)
    EXPECT_EQ(plan_.sendList.size(i), static_cast<std::int64_t>(fs::file_size(
                                          platform::DeviceToNativePath(plan_.sendList[i].path))))
        << plan_.sendList[i].path;
  EXPECT_EQ(plan_.skippedList,
            (std::vector<SkippedEntry>{{(top / "d1" / "d2" / "bad\\name").string(),
                                        SkipReason::kBackslashInName}}));
}

TEST_F(AnalysisTest, CancelStopsTheWalkBeforeTheNextEntry) {
  WriteFile(dir_.path() / "Big" / "a", 1);
  WriteFile(dir_.path() / "Big" / "sub" / "b", 1);
  std::stop_source cancel;
  cancel.request_stop();
  Walk(Device(), "Big", cancel.get_token());
  EXPECT_EQ(plan_.directoryList, (std::vector<std::string>{"Big\\"}));
  EXPECT_TRUE(plan_.sendList.empty());
}

std::string Native(const std::string& device) { return platform::DeviceToNativePath(device); }

TEST(NameRefusal, NamesTheProtocolCannotCarry) {
  struct Row {
    const char* name;
    std::string value;
    std::optional<SkipReason> refusal;
  };
  const Row rows[] = {
      {"plain", "a.txt", std::nullopt},
      {"colon and blanks", "a b:c", std::nullopt},
      {"line feed", "r\n\nType:file", SkipReason::kLineBreakInName},
      {"carriage return", "r\rx", SkipReason::kLineBreakInName},
      {"backslash", "a\\b", SkipReason::kBackslashInName},
      {"260 bytes", std::string(kMessageValueLimit, 'n'), std::nullopt},
      {"261 bytes", std::string(kMessageValueLimit + 1, 'n'), SkipReason::kNameTooLong},
  };
  for (const Row& row : rows) EXPECT_EQ(NameRefusal(row.value), row.refusal) << row.name;
}

TEST_F(AnalysisTest, NamesThatCannotBeCarriedAreSkippedAFolderWithEverythingBelowIt) {
  // The name with which a peer would plant a file of its choosing, were it written as it is.
  const std::string planted = "r\n\nType:file\nSize:5\nName:planted.sh\n\nevil!";
  WriteFile(dir_.path() / "Box" / "ok.txt", 2);
  WriteFile(dir_.path() / "Box" / planted, 3);
  WriteFile(dir_.path() / "Box" / "cr\rname", 3);
  WriteFile(dir_.path() / "Box" / "back\\slash", 3);
  WriteFile(dir_.path() / "Box" / "bad\nfolder" / "inner.txt", 3);
  WriteFile(dir_.path() / "Box" / "bad\nfolder" / "deeper" / "x", 3);
  Walk(Device(), "Box");
  const std::string box = Native(Device("Box")) + "/";
  EXPECT_EQ(plan_.directoryList, (std::vector<std::string>{"Box\\"}));
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{{Device() + "\\Box\\ok.txt", "ok.txt", "Box\\"}}));
  EXPECT_EQ(plan_.totalBytes, 2);
  const std::set<std::pair<std::string, SkipReason>> expected = {
      {box + planted, SkipReason::kLineBreakInName},
      {box + "cr\rname", SkipReason::kLineBreakInName},
      {box + "back\\slash", SkipReason::kBackslashInName},
      {box + "bad\nfolder", SkipReason::kLineBreakInName},
  };
  std::set<std::pair<std::string, SkipReason>> skipped;
  for (const SkippedEntry& e : plan_.skippedList) skipped.insert({e.path, e.reason});
  EXPECT_EQ(skipped, expected);
}

TEST_F(AnalysisTest, AFolderWhosePathPassesTheValueLimitIsSkippedWithEverythingBelowIt) {
  // "Deep\" then levels of 50 bytes and their "\": the fifth level makes 5 + 5 * 51 = 260
  // bytes, the most a value holds; the sixth passes it.
  const std::string level(50, 'L');
  fs::path folder = dir_.path() / "Deep";
  std::string relative = "Deep\\";
  for (int i = 0; i < 6; ++i) {
    folder /= level;
    relative += level + "\\";
  }
  WriteFile(folder / "f", 1);
  WriteFile(folder.parent_path() / "g", 2);
  Walk(Device(), "Deep");
  ASSERT_EQ(plan_.directoryList.size(), 6u);
  EXPECT_EQ(plan_.directoryList.back().size(), kMessageValueLimit);
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{{Device() + "\\" + relative.substr(0, 260) + "g",
                                               "g", relative.substr(0, 260)}}));
  ASSERT_EQ(plan_.skippedList.size(), 1u);
  EXPECT_EQ(plan_.skippedList[0],
            (SkippedEntry{Native(Device() + "\\" + relative), SkipReason::kPathTooLong}));
}

TEST_F(AnalysisTest, FifosSocketsAndDevicesAreSkippedAsNoRegularFiles) {
  WriteFile(dir_.path() / "Odd" / "plain", 4);
  ASSERT_EQ(mkfifo((dir_.path() / "Odd" / "fifo").c_str(), 0600), 0);
  const int unixSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir_.path() / "Odd" / "sock").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(unixSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A link to a device is read through, as a link to a file is.
  fs::create_symlink("/dev/null", dir_.path() / "Odd" / "null");
  Walk(Device(), "Odd");
  close(unixSocket);
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{{Device() + "\\Odd\\plain", "plain", "Odd\\"}}));
  EXPECT_EQ(plan_.totalBytes, 4);
  std::set<std::string> skipped;
  for (const SkippedEntry& e : plan_.skippedList) {
    EXPECT_EQ(e.reason, SkipReason::kNotRegularFile) << e.path;
    skipped.insert(e.path);
  }
  const std::string odd = Native(Device("Odd")) + "/";
  EXPECT_EQ(skipped, (std::set<std::string>{odd + "fifo", odd + "sock", odd + "null"}));
}

// Takes the calling thread's power to read any folder away (capabilities are per thread), so
// that a folder without read permission cannot be listed by a test that runs as root either.
bool DropReadOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  return syscall(SYS_capset, &header, data) == 0;
}

TEST_F(AnalysisTest, AFolderThatCannotBeListedIsSkippedNotSentEmpty) {
  WriteFile(dir_.path() / "Top" / "a", 1);
  WriteFile(dir_.path() / "Top" / "Locked" / "hidden", 5);
  fs::permissions(dir_.path() / "Top" / "Locked", fs::perms::none);
  bool dropped = false;
  std::thread([&] {
    dropped = DropReadOverride();
    if (dropped) Walk(Device(), "Top");
  }).join();
  fs::permissions(dir_.path() / "Top" / "Locked", fs::perms::owner_all);
  ASSERT_TRUE(dropped);
  EXPECT_EQ(plan_.directoryList, (std::vector<std::string>{"Top\\"}));
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{{Device() + "\\Top\\a", "a", "Top\\"}}));
  ASSERT_EQ(plan_.skippedList.size(), 1u);
  EXPECT_EQ(plan_.skippedList[0],
            (SkippedEntry{Native(Device("Top") + "\\Locked\\"), SkipReason::kUnlistable}));
}

// A temporary folder on a tmpfs, whose files may be as large as a signed 64-bit size allows;
// empty when the machine has none.
std::string HugeFileFolder() {
  std::string pattern = "/dev/shm/hp-test-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

TEST_F(AnalysisTest, AFileThatWouldOverflowTheTotalIsSkippedAndTheTotalStaysExact) {
  const std::string folder = HugeFileFolder();
  if (folder.empty()) GTEST_SKIP() << "no tmpfs at /dev/shm for sparse files of 2^62 bytes";
  const std::int64_t huge = std::int64_t{1} << 62;
  bool made = true;
  for (const char* name : {"a", "b", "c"}) {
    const std::string path = folder + "/Sparse/" + name;
    fs::create_directories(folder + "/Sparse");
    made = made && truncate((std::ofstream(path), path).c_str(), huge) == 0;
  }
  if (made) Walk(platform::NativeToDevicePath(folder), "Sparse");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  if (!made) GTEST_SKIP() << "/dev/shm does not take files of 2^62 bytes";
  // 2 * 2^62 is already one past the largest signed 64-bit number: the first file the walk
  // meets is counted, the other two are left out.
  EXPECT_EQ(plan_.sendList.size(), 1u);
  EXPECT_EQ(plan_.totalBytes, huge);
  ASSERT_EQ(plan_.skippedList.size(), 2u);
  for (const SkippedEntry& e : plan_.skippedList)
    EXPECT_EQ(e.reason, SkipReason::kTotalTooLarge) << e.path;
}

// A send's analysis: every selection entry expanded in the order chosen, each one told as done.
TEST_F(AnalysisTest, PlanSendExpandsEverySelectionEntryInOrder) {
  WriteFile(dir_.path() / "x.txt", 7);
  WriteFile(dir_.path() / "Photos" / "a.jpg", 3);
  fs::create_directories(dir_.path() / "Photos" / "2010");
  const std::vector<std::string> selection = {Device("x.txt"), Device("Photos"), Device("gone.txt")};
  std::vector<std::size_t> done;
  PlanSend(selection, plan_, {}, [&](std::size_t i) { done.push_back(i); });

  EXPECT_EQ(plan_.directoryList, (std::vector<std::string>{"Photos\\", "Photos\\2010\\"}));
  ASSERT_EQ(plan_.sendList.size(), 3u);
  const auto tuple = [](const SendEntry& e) { return EntryTuple{e.path, e.name, e.directory}; };
  EXPECT_EQ(tuple(plan_.sendList[0]), (EntryTuple{Device("x.txt"), "x.txt", "/"}));
  EXPECT_EQ(tuple(plan_.sendList[1]),
            (EntryTuple{Device() + "\\Photos\\a.jpg", "a.jpg", "Photos\\"}));
  // A chosen path that no longer exists is kept as a file of size -1.
  EXPECT_EQ(tuple(plan_.sendList[2]), (EntryTuple{Device("gone.txt"), "gone.txt", "/"}));
  EXPECT_EQ(plan_.totalBytes, 7 + 3 - 1);
  // The progress ends at the last entry's index, as the analysis bar does.
  EXPECT_EQ(done, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_TRUE(plan_.skippedList.empty());
}

// Every selection entry lands in the store under its own name, so a later entry of a name that
// an earlier one already takes would replace it (a file) or mix with it (a folder): it is left
// out, whatever kind either of them is. An entry left out for another reason takes no name.
TEST_F(AnalysisTest, PlanSendLeavesOutALaterEntryOfANameAlreadyTaken) {
  WriteFile(dir_.path() / "p" / "x", 1);
  WriteFile(dir_.path() / "q" / "x", 2);
  WriteFile(dir_.path() / "p" / "top" / "in", 4);
  WriteFile(dir_.path() / "q" / "top" / "in", 8);
  WriteFile(dir_.path() / "q" / "top" / "other", 16);
  WriteFile(dir_.path() / "r" / "top", 32);
  WriteFile(dir_.path() / "r" / "x" / "deep", 64);
  fs::create_directories(dir_.path() / "p" / "f");
  ASSERT_EQ(mkfifo((dir_.path() / "p" / "f" / "odd").c_str(), 0600), 0);
  WriteFile(dir_.path() / "q" / "odd", 128);
  struct Row {
    const char* name;
    std::vector<std::string> selection;  // below the test folder
    std::set<std::string> sent;          // "Directory|Name" of the files sent
    std::vector<std::string> folders;
    std::set<std::pair<std::string, SkipReason>> skipped;
    std::int64_t total;
  };
  const std::vector<Row> rows = {
      {"two files, two folders",
       {"p/x", "q/x", "p/top", "q/top"},
       {"/|x", "top\\|in"},
       {"top\\"},
       {{"q/x", SkipReason::kSameName}, {"q/top", SkipReason::kSameName}},
       1 + 4},
      {"a file and a folder of one name, either way round",
       {"r/top", "p/top", "r/x", "p/x"},
       {"/|top", "x\\|deep"},
       {"x\\"},
       {{"p/top", SkipReason::kSameName}, {"p/x", SkipReason::kSameName}},
       32 + 64},
      {"the same path twice",
       {"q/top", "q/top"},
       {"top\\|in", "top\\|other"},
       {"top\\"},
       {{"q/top", SkipReason::kSameName}},
       8 + 16},
      {"a FIFO left out takes no name",
       {"p/f/odd", "q/odd"},
       {"/|odd"},
       {},
       {{"p/f/odd", SkipReason::kNotRegularFile}},
       128},
  };
  for (const Row& row : rows) {
    Reset();
    std::vector<std::string> selection;
    for (const std::string& path : row.selection) selection.push_back(Device(path));
    PlanSend(selection, plan_);
    std::set<std::string> sent;
    for (const SendEntry& e : plan_.sendList) sent.insert(e.directory + "|" + e.name);
    EXPECT_EQ(sent, row.sent) << row.name;
    EXPECT_EQ(plan_.directoryList, row.folders) << row.name;
    std::set<std::pair<std::string, SkipReason>> skipped;
    for (const SkippedEntry& e : plan_.skippedList) skipped.insert({e.path, e.reason});
    std::set<std::pair<std::string, SkipReason>> expectedSkipped;
    for (const auto& [path, reason] : row.skipped)
      expectedSkipped.insert({Native(Device(path)), reason});
    EXPECT_EQ(skipped, expectedSkipped) << row.name;
    EXPECT_EQ(plan_.totalBytes, row.total) << row.name;
  }
  EXPECT_STREQ(transfer::SkipReasonText(SkipReason::kSameName), "another entry has the same name");
}

TEST_F(AnalysisTest, PlanSendStopsBeforeTheNextEntryOnceStopIsRequested) {
  std::vector<std::string> selection;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "f" + std::to_string(i);
    WriteFile(dir_.path() / name, 1);
    selection.push_back(Device(name));
  }
  struct Row {
    const char* name;
    int stopAfter;  // the entry after which stop comes; -1: before the first
    std::size_t planned;
  };
  for (const Row& row :
       {Row{"stopped before it begins", -1, 0}, Row{"stopped after entry 1", 1, 2}}) {
    Reset();
    std::stop_source stop;
    if (row.stopAfter < 0) stop.request_stop();
    std::vector<std::size_t> done;
    PlanSend(selection, plan_, stop.get_token(), [&](std::size_t i) {
      done.push_back(i);
      if (static_cast<int>(i) == row.stopAfter) stop.request_stop();
    });
    EXPECT_EQ(plan_.sendList.size(), row.planned) << row.name;
    EXPECT_EQ(plan_.totalBytes, static_cast<std::int64_t>(row.planned)) << row.name;
    EXPECT_EQ(done.size(), row.planned) << row.name;
  }
}

}  // namespace
