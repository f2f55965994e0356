/*
 * Runs the program's start-up from beginning to end inside the test process, with a queue loop, a
 * recording view and a temporary directory in place of a desktop. Each run is judged by its return
 * value, the boxes shown, the app state and the text of a trace file. RunProgram returns only when
 * the run is over, so a test that gets a main window queues its ending beforehand or has a second
 * thread post it. Another copy of the program is played by a second SingleInstance on the same
 * directory. The random draw behind instance ids is tested separately, without a window.
 */
#include "app/startup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>
#include <fstream>
#include <set>
#include <sstream>

#include "app/mainwindow.h"
#include "app/state.h"
#include "app/status.h"
#include "discovery/datagram.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/trace.h"
#include "resources/ids.h"
#include "tests/app_state_reset.h"
#include "tests/support/recording_view.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"
#include "window/queue_loop.h"
#include "window/window.h"

using discovery::DrawInstanceId;
using app::MainWindowItself;
using app::MainWindowOptions;
using discovery::RandomInRange;
using app::RunProgram;
using app::StartupOptions;

namespace {

TEST(RandomInRangeTest, MapsEachDrawIntoTheRange) {
  struct Row {
    const char* name;
    std::int32_t lo, hi;
    std::uint32_t draw;
    std::int32_t expected;
  };
  // The draw is reduced modulo the size of the range and added to lo: for -10 to -1 the size is
  // 10, so a draw of 13 gives -10 + 3 = -7. The whole int32 range has 2^32 values, a size that 32
  // bits cannot hold, so those rows catch an overflow there. With lo above hi there is no valid
  // result and lo comes back.
  const Row rows[] = {
      {"smallest id", 1, 10000000, 0, 1},
      {"largest id", 1, 10000000, 9999999, 10000000},
      {"wraps past the range", 1, 10000000, 10000000, 1},
      {"largest draw", 1, 10000000, UINT32_MAX, 1 + static_cast<std::int32_t>(UINT32_MAX % 10000000)},
      {"one value", 5, 5, 123456, 5},
      {"negative range", -10, -1, 13, -7},
      {"across zero", -3, 3, 6, 3},
      {"whole int32 range", INT32_MIN, INT32_MAX, 0, INT32_MIN},
      {"whole int32 range, top", INT32_MIN, INT32_MAX, UINT32_MAX, INT32_MAX},
      {"empty range gives lo", 10, 9, 77, 10},
  };
  for (const Row& row : rows)
    EXPECT_EQ(RandomInRange(row.lo, row.hi, [&] { return row.draw; }), row.expected) << row.name;
}

TEST(RandomInRangeTest, InstanceIdsAreInRangeAndDoNotRepeatWithinOneMillisecond) {
  // The set keeps distinct ids only, so its size shows the repeats. More than 190 of 200 leaves
  // room for up to nine chance collisions, far more than random draws from ten million values
  // should give.
  std::set<std::int32_t> ids;
  for (int i = 0; i < 200; ++i) {
    const std::int32_t id = DrawInstanceId();
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 10000000);
    ids.insert(id);
  }
  // Seeded from the tick count, draws this close together would all be equal.
  EXPECT_GT(ids.size(), 190u);
}

// A file that cannot be opened reads as empty text, so a missing trace shows up as a failed
// comparison.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test its own instance directory, trace file, loop and view. App state and the trace
// variable belong to the whole process, so they are reset around every test. The module and the
// options hold pointers to other members, which therefore have to stay in place during a run.
class RunProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    ResetState();
    setenv(kTraceVariable, Trace().c_str(), 1);
    module_.loop = &loop_;
    module_.view = &view_;
    // A private directory keeps a copy running elsewhere on the machine from being taken for the
    // first instance.
    options_.instanceDirectory = (dir_.path() / "run").string();
    options_.mainWindow = &windowOptions_;
    // Discovery would multicast on every adapter: the run notes its steps in the trace instead.
    options_.startDiscovery = [] { ::Trace("StartDiscovery"); };
    options_.stopDiscovery = [] { ::Trace("StopDiscovery"); };
  }
  void TearDown() override {
    unsetenv(kTraceVariable);
    ResetState();
  }
  static void ResetState() {
    hptest::ResetAppState();
  }

  std::filesystem::path Trace() const { return dir_.path() / "trace.log"; }
  // Once the main window runs, `message` goes to it.
  void WhenRunning(win::Msg message, win::WParam wParam) {
    // Queued before RunProgram is called, this runs once the loop turns, when the main window has
    // to exist. The arguments are captured by value because this function has returned by then.
    loop_.Post([message, wParam] {
      ASSERT_TRUE(MainWindowItself());
      win::PostMessage(MainWindowItself(), message, wParam, 0);
    });
  }

  hptest::TempDir dir_;
  win::QueueLoop loop_;
  hptest::RecordingView view_;
  win::Module module_;
  // Nothing started: no server, no banner.
  MainWindowOptions windowOptions_{.startServer = false, .serverPort = 0, .startBanner = false,
      .sendPort = transfer::kTransferPort, .localAddress = {}};
  StartupOptions options_;
};

TEST_F(RunProgramTest, ExitEndsTheRunWithZeroAfterTheStepsInOrder) {
  WhenRunning(win::Msg::Command, win::MakeWParam(ids::kCmdExit, 0));
  EXPECT_EQ(RunProgram(&module_, options_), 0);
  // Comparing the whole text also pins the order: discovery stops before the sockets library is
  // cleaned up.
  EXPECT_EQ(ReadFile(Trace()),
            "--- Start ---\nWSAStartup OK\nStartDiscovery\nStopDiscovery\nWSACleanup\n"
            "--- Exit ---\n\n\n");
  EXPECT_EQ(app::State().instance.load(), &module_);
  EXPECT_TRUE(view_.Boxes().empty());
}

TEST_F(RunProgramTest, ClosingTheMainWindowEndsTheRunWithZero) {
  WhenRunning(win::Msg::Close, 0);
  EXPECT_EQ(RunProgram(&module_, options_), 0);
  EXPECT_NE(ReadFile(Trace()).find("--- Exit ---"), std::string::npos);
}

TEST_F(RunProgramTest, SocketsLibraryFailureShowsOneErrorBoxAndEndsWithZero) {
  // A nonzero result counts as failure and its number appears in the box. The run then ends before
  // discovery, and the trace has no exit line.
  options_.startSockets = [] { return 10091; };
  EXPECT_EQ(RunProgram(&module_, options_), 0);
  const auto boxes = view_.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"Error!");
  EXPECT_EQ(boxes[0].text, L"WSAStart error 10091\n");
  EXPECT_TRUE(boxes[0].flags & win::MB_ICONERROR);
  EXPECT_EQ(ReadFile(Trace()), "--- Start ---\nWSAStartup failed\n");
  EXPECT_EQ(app::State().mainWindow.load(), nullptr);  // no main window ever ran
}

TEST_F(RunProgramTest, AMainWindowThatCannotRunEndsTheRunWithMinusOne) {
  module_.loop = nullptr;  // no UI thread to run it on
  EXPECT_EQ(RunProgram(&module_, options_), -1);
  // Even without a window, what was started is undone in the usual order.
  EXPECT_NE(ReadFile(Trace()).find("StartDiscovery\nStopDiscovery\nWSACleanup\n--- Exit ---"),
            std::string::npos);
}

TEST_F(RunProgramTest, AnotherCopyIsRaisedAndNothingIsSetUp) {
  // Holding the claim here makes RunProgram find its directory taken and act as the second copy.
  platform::SingleInstance running(options_.instanceDirectory);
  ASSERT_EQ(running.TryClaim(), platform::SingleInstance::Claim::kFirst);
  std::atomic<int> raised{0};
  running.Serve([&] { ++raised; });

  EXPECT_EQ(RunProgram(&module_, options_), 0);
  EXPECT_TRUE(WaitFor([&] { return raised.load() == 1; }));
  EXPECT_EQ(ReadFile(Trace()), "--- Start ---\nAnother copy runs\n");
  EXPECT_EQ(app::State().instance.load(), nullptr);
  EXPECT_TRUE(view_.Boxes().empty());
}

TEST_F(RunProgramTest, ARaiseRequestBringsTheRunningMainWindowToTheFront) {
  // The second instance is created inside the posted step because the run must claim the directory
  // first; created earlier, it would itself become the first copy.
  loop_.Post([this] {
    platform::SingleInstance second(options_.instanceDirectory);
    ASSERT_EQ(second.TryClaim(), platform::SingleInstance::Claim::kAnotherRuns);
    ASSERT_TRUE(second.AskToRaise(std::chrono::seconds(3)));
  });
  // This thread waits for the raise because the test's own thread is busy inside RunProgram until
  // the exit command arrives.
  std::thread exitWhenRaised([this] {
    WaitFor([&] { return view_.Raised() == 1; });
    win::PostCommand(MainWindowItself(), ids::kCmdExit);
  });
  EXPECT_EQ(RunProgram(&module_, options_), 0);
  exitWhenRaised.join();
  EXPECT_EQ(view_.Raised(), 1);
  EXPECT_NE(ReadFile(Trace()).find("Raise request\n"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(RunProgramTest, TheCommandLinesFilesStartOutSelected) {
  const std::filesystem::path file = dir_.path() / "report.txt";
  std::ofstream(file) << "x";
  // The path that does not exist is dropped, which leaves one selected entry. The selection holds
  // device-form paths, so it is converted back for the comparison.
  options_.files = {file.string(), (dir_.path() / "missing").string()};
  WhenRunning(win::Msg::Command, win::MakeWParam(ids::kCmdExit, 0));
  EXPECT_EQ(RunProgram(&module_, options_), 0);
  ASSERT_EQ(app::State().selection.size(), 1u);
  EXPECT_EQ(platform::DeviceToNativePath(app::State().selection[0]), file.string());
}

TEST_F(RunProgramTest, ASecondStartHandsItsFilesAbsoluteToTheRunningCopy) {
  platform::SingleInstance running(options_.instanceDirectory);
  ASSERT_EQ(running.TryClaim(), platform::SingleInstance::Claim::kFirst);
  std::mutex mutex;
  std::vector<std::string> handed;
  std::atomic<bool> heard{false};
  running.Serve([&](std::vector<std::string> paths) {
    std::lock_guard<std::mutex> lock(mutex);
    handed = std::move(paths);
    heard = true;
  });
  // The relative name is resolved against this process's current directory, since the running copy
  // may have another. The second path loses its "./" but keeps its trailing slash.
  options_.files = {"relative/name.txt", "/abs/./olute/"};
  EXPECT_EQ(RunProgram(&module_, options_), 0);
  ASSERT_TRUE(WaitFor([&] { return heard.load(); }));
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(handed, (std::vector<std::string>{
                        (std::filesystem::current_path() / "relative/name.txt").string(),
                        "/abs/olute/"}));
  EXPECT_TRUE(app::State().selection.empty());  // this copy selects nothing of its own
}

TEST_F(RunProgramTest, FilesHandedOverJoinTheRunningCopysSelectionAndItComesToTheFront) {
  const std::filesystem::path folder = dir_.path() / "Photos";
  std::filesystem::create_directory(folder);
  loop_.Post([&] {
    platform::SingleInstance second(options_.instanceDirectory);
    ASSERT_EQ(second.TryClaim(), platform::SingleInstance::Claim::kAnotherRuns);
    ASSERT_TRUE(second.AskToRaise(std::chrono::seconds(3), {folder.string()}));
  });
  std::atomic<bool> selected{false};
  std::thread exitWhenRaised([&] {
    WaitFor([&] { return view_.Raised() == 1; });
    // Looked at on the UI thread, which owns the selection.
    loop_.Post([&] {
      // The check runs before the exit command is posted, while the window still has its summary
      // text. The flag starts false, so a check that never ran fails the test too.
      selected = app::State().selection.size() == 1 &&
                 platform::DeviceToNativePath(app::State().selection[0]) == folder.string() &&
                 win::GetDlgItemText(MainWindowItself(), ids::kIdcSummary, 100) ==
                     L"Selected: files: 0; folders: 1";
      win::PostCommand(MainWindowItself(), ids::kCmdExit);
    });
  });
  EXPECT_EQ(RunProgram(&module_, options_), 0);
  // The thread uses locals of this test by reference, so it must end before they do.
  exitWhenRaised.join();
  EXPECT_TRUE(selected.load());
}

}  // namespace
