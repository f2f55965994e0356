#include "transfer/analysis.h"

#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/state.h"
#include "platform/paths.h"
#include "transfer/message.h"
#include "resources/ids.h"
#include "tests/support/dialog_probe.h"
#include "tests/support/recording_view.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"
#include "window/queue_loop.h"
#include "window/window.h"

using app::AppState;
using transfer::AnalysisDialogProc;
using transfer::AnalysisThread;
using transfer::RunAnalysisDialog;
using transfer::NameRefusal;
using transfer::SendEntry;
using transfer::SkippedEntry;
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
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    Reset();
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    AppState& s = app::State();
    s.cancelRequested = false;
    s.selection.clear();
    s.sendList.clear();
    s.directoryList.clear();
    s.skippedList.clear();
    s.totalBytes = 0;
    s.instance.store(nullptr);
    s.mainWindow.store(nullptr);
  }
  // The device form of a path below the test directory.
  std::string Device(const fs::path& relative = {}) const {
    const fs::path path = relative.empty() ? dir_.path() : dir_.path() / relative;
    return platform::NativeToDevicePath(path.string());
  }
  static std::set<EntryTuple> Entries() {
    std::set<EntryTuple> entries;
    for (const SendEntry& e : app::State().sendList) entries.insert({e.path, e.name, e.directory});
    return entries;
  }

  hptest::TempDir dir_;
};

TEST_F(AnalysisTest, AChosenFolderGivesItsOwnAndItsSubfoldersEntries) {
  WriteFile(dir_.path() / "Photos" / "a.jpg", 3);
  WriteFile(dir_.path() / "Photos" / "2010" / "b.jpg", 5);
  WalkFolder(Device(), "Photos");
  EXPECT_EQ(app::State().directoryList, (std::vector<std::string>{"Photos\\", "Photos\\2010\\"}));
  const std::string base = Device() + "\\";
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{
                           {base + "Photos\\a.jpg", "a.jpg", "Photos\\"},
                           {base + "Photos\\2010\\b.jpg", "b.jpg", "Photos\\2010\\"},
                       }));
  EXPECT_EQ(app::State().totalBytes, 8);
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
  WalkFolder(Device(), "t");
  const std::vector<std::string>& dirs = app::State().directoryList;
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
  ASSERT_EQ(app::State().sendList.size(), 3u * (2u * 2u + 1u));
  for (const SendEntry& e : app::State().sendList) {
    EXPECT_NE(std::find(dirs.begin(), dirs.end(), e.directory), dirs.end()) << e.path;
    EXPECT_EQ(e.path, Device() + "\\" + e.directory + e.name);
  }
  EXPECT_EQ(app::State().totalBytes, 3 * (2 * (1 + 2) + 4));
}

TEST_F(AnalysisTest, EmptyFolderHiddenFilesAndLinks) {
  fs::create_directories(dir_.path() / "Empty");
  WalkFolder(Device() + "\\", "Empty\\");
  EXPECT_EQ(app::State().directoryList, (std::vector<std::string>{"Empty\\"}));
  EXPECT_TRUE(app::State().sendList.empty());
  EXPECT_EQ(app::State().totalBytes, 0);

  Reset();
  WriteFile(dir_.path() / "Mixed" / ".hidden", 2);
  fs::create_directories(dir_.path() / "Target");
  WriteFile(dir_.path() / "Target" / "t", 9);
  // A link to a folder is not walked (it might lead back into the tree); it is taken as a file
  // whose size cannot be read. A link to a file is sent as that file.
  fs::create_directory_symlink(dir_.path(), dir_.path() / "Mixed" / "up");
  fs::create_symlink(dir_.path() / "Target" / "t", dir_.path() / "Mixed" / "t-link");
  WalkFolder(Device(), "Mixed");
  EXPECT_EQ(app::State().directoryList, (std::vector<std::string>{"Mixed\\"}));
  const std::string base = Device() + "\\";
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{
                           {base + "Mixed\\.hidden", ".hidden", "Mixed\\"},
                           {base + "Mixed\\up", "up", "Mixed\\"},
                           {base + "Mixed\\t-link", "t-link", "Mixed\\"},
                       }));
  EXPECT_EQ(app::State().totalBytes, 2 - 1 + 9);
}

TEST_F(AnalysisTest, CancelStopsTheWalkBeforeTheNextEntry) {
  WriteFile(dir_.path() / "Big" / "a", 1);
  WriteFile(dir_.path() / "Big" / "sub" / "b", 1);
  app::State().cancelRequested = true;
  WalkFolder(Device(), "Big");
  EXPECT_EQ(app::State().directoryList, (std::vector<std::string>{"Big\\"}));
  EXPECT_TRUE(app::State().sendList.empty());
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
  WalkFolder(Device(), "Box");
  const std::string box = Native(Device("Box")) + "/";
  EXPECT_EQ(app::State().directoryList, (std::vector<std::string>{"Box\\"}));
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{{Device() + "\\Box\\ok.txt", "ok.txt", "Box\\"}}));
  EXPECT_EQ(app::State().totalBytes, 2);
  const std::set<std::pair<std::string, SkipReason>> expected = {
      {box + planted, SkipReason::kLineBreakInName},
      {box + "cr\rname", SkipReason::kLineBreakInName},
      {box + "back\\slash", SkipReason::kBackslashInName},
      {box + "bad\nfolder", SkipReason::kLineBreakInName},
  };
  std::set<std::pair<std::string, SkipReason>> skipped;
  for (const SkippedEntry& e : app::State().skippedList) skipped.insert({e.path, e.reason});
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
  WalkFolder(Device(), "Deep");
  ASSERT_EQ(app::State().directoryList.size(), 6u);
  EXPECT_EQ(app::State().directoryList.back().size(), kMessageValueLimit);
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{{Device() + "\\" + relative.substr(0, 260) + "g",
                                               "g", relative.substr(0, 260)}}));
  ASSERT_EQ(app::State().skippedList.size(), 1u);
  EXPECT_EQ(app::State().skippedList[0],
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
  WalkFolder(Device(), "Odd");
  close(unixSocket);
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{{Device() + "\\Odd\\plain", "plain", "Odd\\"}}));
  EXPECT_EQ(app::State().totalBytes, 4);
  std::set<std::string> skipped;
  for (const SkippedEntry& e : app::State().skippedList) {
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
    if (dropped) WalkFolder(Device(), "Top");
  }).join();
  fs::permissions(dir_.path() / "Top" / "Locked", fs::perms::owner_all);
  ASSERT_TRUE(dropped);
  EXPECT_EQ(app::State().directoryList, (std::vector<std::string>{"Top\\"}));
  EXPECT_EQ(Entries(), (std::set<EntryTuple>{{Device() + "\\Top\\a", "a", "Top\\"}}));
  ASSERT_EQ(app::State().skippedList.size(), 1u);
  EXPECT_EQ(app::State().skippedList[0],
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
  if (made) WalkFolder(platform::NativeToDevicePath(folder), "Sparse");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  if (!made) GTEST_SKIP() << "/dev/shm does not take files of 2^62 bytes";
  // 2 * 2^62 is already one past the largest signed 64-bit number: the first file the walk
  // meets is counted, the other two are left out.
  EXPECT_EQ(app::State().sendList.size(), 1u);
  EXPECT_EQ(app::State().totalBytes, huge);
  ASSERT_EQ(app::State().skippedList.size(), 2u);
  for (const SkippedEntry& e : app::State().skippedList)
    EXPECT_EQ(e.reason, SkipReason::kTotalTooLarge) << e.path;
}

// The analysis thread on a dialog model that no loop runs: the thread is called directly.
class AnalysisThreadTest : public AnalysisTest {
 protected:
  win::Hwnd Dialog() {
    return win::CreateDialogModel(nullptr, ids::kAnalysisDialog, nullptr, AnalysisDialogProc);
  }
};

TEST_F(AnalysisThreadTest, ExpandsEverySelectionEntryInOrder) {
  WriteFile(dir_.path() / "x.txt", 7);
  WriteFile(dir_.path() / "Photos" / "a.jpg", 3);
  fs::create_directories(dir_.path() / "Photos" / "2010");
  app::State().selection = {Device("x.txt"), Device("Photos"), Device("gone.txt")};
  const win::Hwnd dialog = Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(AnalysisThread(dialog), 0);

  EXPECT_EQ(app::State().directoryList, (std::vector<std::string>{"Photos\\", "Photos\\2010\\"}));
  ASSERT_EQ(app::State().sendList.size(), 3u);
  const auto tuple = [](const SendEntry& e) { return EntryTuple{e.path, e.name, e.directory}; };
  EXPECT_EQ(tuple(app::State().sendList[0]), (EntryTuple{Device("x.txt"), "x.txt", "/"}));
  EXPECT_EQ(tuple(app::State().sendList[1]),
            (EntryTuple{Device() + "\\Photos\\a.jpg", "a.jpg", "Photos\\"}));
  // A chosen path that no longer exists is kept as a file of size -1.
  EXPECT_EQ(tuple(app::State().sendList[2]), (EntryTuple{Device("gone.txt"), "gone.txt", "/"}));
  EXPECT_EQ(app::State().totalBytes, 7 + 3 - 1);

  EXPECT_EQ(win::GetProgressPos(dialog, ids::kIdcAnalysisProgress), 2);
  EXPECT_TRUE(dialog->Ended());
  EXPECT_EQ(dialog->Result(), 0);
  // The selection itself is left as it was.
  EXPECT_EQ(app::State().selection.size(), 3u);
}

TEST_F(AnalysisThreadTest, ASetCancelFlagStopsBeforeTheFirstItem) {
  WriteFile(dir_.path() / "x.txt", 7);
  app::State().selection = {Device("x.txt")};
  app::State().cancelRequested = true;
  const win::Hwnd dialog = Dialog();
  EXPECT_EQ(AnalysisThread(dialog), 0);
  EXPECT_TRUE(app::State().sendList.empty());
  EXPECT_EQ(app::State().totalBytes, 0);
}

TEST_F(AnalysisThreadTest, CancelOkAndTheCloseBoxEndTheDialogAndSetTheFlag) {
  struct Row {
    const char* name;
    win::Msg message;
    win::WParam wParam;
    bool ends;
  };
  const Row rows[] = {
      {"Cancel", win::Msg::Command, win::MakeWParam(win::IDCANCEL, win::BN_CLICKED), true},
      {"Ok", win::Msg::Command, win::MakeWParam(win::IDOK, win::BN_CLICKED), true},
      {"close box", win::Msg::Close, 0, true},
      {"other notification", win::Msg::Command, win::MakeWParam(win::IDCANCEL, 5), false},
      {"other command", win::Msg::Command, win::MakeWParam(1022, win::BN_CLICKED), false},
  };
  for (const Row& row : rows) {
    app::State().cancelRequested = false;
    const win::Hwnd dialog = Dialog();
    win::SendMessage(dialog, row.message, row.wParam, 0);
    EXPECT_EQ(dialog->Ended(), row.ends) << row.name;
    EXPECT_EQ(app::State().cancelRequested.load(), row.ends) << row.name;
    if (row.ends) {
      EXPECT_EQ(dialog->Result(), 0) << row.name;
    }
  }
}

// A view that lets a test act on the analysis dialog while it runs.
class HookView : public hptest::RecordingView {
 public:
  std::function<void(const win::Hwnd&)> opened;
  std::function<void(const win::Hwnd&, int)> changed;
  void Opened(const win::Hwnd& dialog) override {
    if (opened) opened(dialog);
  }
  void Changed(const win::Hwnd& dialog, int id) override {
    if (changed) changed(dialog, id);
  }
};

// Dialog 127 run modally from a worker, as the sending thread runs it, on a UI thread of the test.
class AnalysisDialogTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    module_.loop = &loop_;
    module_.view = &view_;
    app::State().instance.store(&module_);
  }
  void RunFromWorker() {
    std::atomic<bool> done{false};
    std::thread worker([&] {
      RunAnalysisDialog();
      done = true;
      loop_.Post([] {});
    });
    loop_.RunUntil([&] { return done.load(); });
    worker.join();
  }

  win::QueueLoop loop_;
  HookView view_;
  win::Module module_;
};

TEST_F(AnalysisDialogTest, RunsUntilTheAnalysisEndsAndLeavesTheBarAtTheLastItem) {
  for (const char* name : {"a", "b", "c", "d"}) WriteFile(dir_.path() / name, 1);
  app::State().selection = {Device("a"), Device("b"), Device("c"), Device("d")};
  win::Hwnd seen;
  view_.opened = [&](const win::Hwnd& dialog) { seen = dialog; };
  RunFromWorker();
  ASSERT_TRUE(seen);
  EXPECT_EQ(hptest::GetWindowText(seen), L"Wait...");
  EXPECT_EQ(win::GetProgressPos(seen, ids::kIdcAnalysisProgress), 3);
  EXPECT_EQ(app::State().sendList.size(), 4u);
  EXPECT_FALSE(app::State().cancelRequested.load());
}

TEST_F(AnalysisDialogTest, CancelInTheMiddleStopsAtTheNextItemBeforeTheRunReturns) {
  std::vector<std::string> selection;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "f" + std::to_string(i);
    WriteFile(dir_.path() / name, 1);
    selection.push_back(Device(name));
  }
  app::State().selection = selection;
  // When item 1 has been done the user presses Cancel; the analysis thread waits until the UI
  // thread has handled it, so the next test of the flag sees it.
  view_.changed = [&](const win::Hwnd& dialog, int id) {
    if (id != ids::kIdcAnalysisProgress || win::GetProgressPos(dialog, id) != 1) return;
    win::PostCommand(dialog, win::IDCANCEL);
    ASSERT_TRUE(WaitFor([&] { return dialog->Ended(); }));
  };
  RunFromWorker();
  EXPECT_TRUE(app::State().cancelRequested.load());
  EXPECT_EQ(app::State().sendList.size(), 2u);
}

}  // namespace
