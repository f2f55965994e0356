// Files from outside the program (dropped on the main window, or handed over by a second start)
// join the selection as the file browser's Add puts them there, and the summary follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/single_instance.h"
#include "tests/app/main_window_fixture.h"
#include "tests/temp_dir.h"

namespace {

class OutsideFilesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(dir_.ok());
    std::filesystem::create_directory(dir_.path() / "Photos");
    std::ofstream(dir_.path() / "report.txt") << "x";
    paths_ = {(dir_.path() / "report.txt").string(), (dir_.path() / "Photos").string(),
              (dir_.path() / "missing.txt").string()};
  }
  std::vector<std::string> Selected() const {
    std::vector<std::string> native;
    for (const std::string& device : app::State().selection)
      native.push_back(platform::DeviceToNativePath(device));
    return native;
  }

  hptest::TempDir dir_;
  std::vector<std::string> paths_;
};

TEST_F(OutsideFilesTest, DroppedFilesAndFoldersJoinTheSelectionAndTheSummaryFollows) {
  win::DropFiles(dialog_, paths_);
  loop_.RunPending();
  // The one that does not exist is left out, as the command line leaves it out.
  EXPECT_EQ(Selected(), (std::vector<std::string>{paths_[0], paths_[1]}));
  EXPECT_EQ(Text(ids::kIdcSummary), L"Selected: files: 1; folders: 1");
}

TEST_F(OutsideFilesTest, APathLeftOutIsNamedOnTheStatusLine) {
  const std::string missing = (dir_.path() / "missing.txt").string();
  const std::string gone = (dir_.path() / "gone").string();
  // There, but deeper than a selection entry holds.
  const std::filesystem::path deep =
      dir_.path() / std::string(100, 'a') / std::string(100, 'b') / std::string(100, 'c');
  std::filesystem::create_directories(deep);
  const struct {
    std::vector<std::string> paths;
    std::string status;
  } rows[] = {
      {{paths_[0]}, ""},
      {{paths_[0], missing}, "Not found: missing.txt"},
      {{gone, paths_[1], missing}, "Not found: gone (1 more left out)"},
      {{missing, gone, gone + "2"}, "Not found: missing.txt (2 more left out)"},
      {{paths_[0], deep.string()}, "Path too long: " + std::string(100, 'c')},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.status);
    win::SetDlgItemText(dialog_, ids::kIdcStatus, L"");
    // As a second start hands them over: a drop on the main window.
    win::DropFiles(dialog_, row.paths);
    loop_.RunPending();
    EXPECT_EQ(Text(ids::kIdcStatus), std::wstring(row.status.begin(), row.status.end()));
  }
}

TEST_F(OutsideFilesTest, AWindowThatTakesNoFilesGetsNoDrop) {
  win::DragAcceptFiles(dialog_, false);
  win::DropFiles(dialog_, paths_);
  loop_.RunPending();
  EXPECT_TRUE(app::State().selection.empty());
}

TEST_F(OutsideFilesTest, FilesHandedOverWhileTheSelectionDialogRunsWaitUntilItCloses) {
  win::Hwnd selection;
  loop_.Post([&] { win::DropFiles(dialog_, paths_); });
  loop_.Post([&] {
    loop_.Post([&] {
      // The drop has been handled by now, and the selection dialog still shows the old one.
      selection = app::State().mainWindow.load();
      EXPECT_TRUE(app::State().selection.empty());
      win::EndDialog(selection, 0);
    });
  });
  EXPECT_TRUE(Command(ids::kIdcSelect));
  ASSERT_TRUE(selection);
  EXPECT_NE(selection, dialog_);
  EXPECT_EQ(Selected(), (std::vector<std::string>{paths_[0], paths_[1]}));
  EXPECT_EQ(Text(ids::kIdcSummary), L"Selected: files: 1; folders: 1");
}

}  // namespace
