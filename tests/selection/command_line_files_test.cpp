/*
 * Runs SelectCommandLineFiles over a real temporary folder that is the working directory during
 * each test, so relative arguments resolve there. A test passes a list of paths, then checks the
 * returned problem texts and the selection and counts left in the app state. That state and the
 * working directory belong to the whole process, so the fixture resets the one and restores the
 * other around each test.
 */
#include "selection/command_line_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/state.h"
#include "platform/paths.h"
#include "tests/app_state_reset.h"
#include "tests/temp_dir.h"

using selection::SelectCommandLineFiles;

namespace {

class CommandLineFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    hptest::ResetAppState();
    std::filesystem::create_directory(dir_.path() / "Photos");
    std::ofstream(dir_.path() / "report.txt") << "x";
    // Must be read before the change below, or TearDown would have nothing to return to.
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override {
    std::filesystem::current_path(saved_);
    hptest::ResetAppState();
  }
  std::string Device(const std::string& name) const {
    return platform::NativeToDevicePath((dir_.path() / name).string());
  }

  hptest::TempDir dir_;
  std::filesystem::path saved_;
};

TEST_F(CommandLineFilesTest, FilesAndFoldersArriveAsAbsoluteDevicePathsInOrder) {
  const std::string base = dir_.path().string();
  // Four spellings of two items: a trailing slash, a relative name, a detour through "..", and a
  // doubled slash. Repeats are kept, so the selection has four entries and the counts are 2 and 2.
  const std::vector<std::string> problems = SelectCommandLineFiles(
      {base + "/Photos/", "report.txt", "./Photos/../report.txt", base + "//Photos"});
  EXPECT_TRUE(problems.empty());
  const std::vector<std::string> expected = {Device("Photos"), Device("report.txt"),
                                             Device("report.txt"), Device("Photos")};
  EXPECT_EQ(app::State().selection, expected);
  EXPECT_EQ(app::State().selectedFiles, 2);
  EXPECT_EQ(app::State().selectedFolders, 2);
}

TEST_F(CommandLineFilesTest, MissingAndOverlongPathsAreLeftOutWithAReason) {
  ::symlink("nowhere", (dir_.path() / "dangling").c_str());
  // Of the four arguments below just report.txt can be selected. The dangling link exists as a
  // link, but its target does not, so it is reported as missing.
  const std::string longName(300, 'n');
  const std::vector<std::string> problems =
      SelectCommandLineFiles({"missing.txt", "report.txt", "dangling", longName});
  // An assertion, since the lines below index the list.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "'missing.txt' does not exist; it is not selected");
  EXPECT_EQ(problems[1], "'dangling' does not exist; it is not selected");
  // A name that long cannot exist on most file systems either; either reason keeps it out.
  EXPECT_NE(problems[2].find("it is not selected"), std::string::npos) << problems[2];
  EXPECT_EQ(app::State().selection, std::vector<std::string>{Device("report.txt")});
  EXPECT_EQ(app::State().selectedFiles, 1);
  EXPECT_EQ(app::State().selectedFolders, 0);
}

TEST_F(CommandLineFilesTest, APathTooLongForAnEntryIsLeftOut) {
  // Nested folders make an existing path past the 259 bytes an entry holds.
  std::filesystem::path deep = dir_.path();
  while (deep.string().size() < 300) deep /= std::string(50, 'd');
  // Each step adds 51 bytes, a separator and a 50-byte name: a base of 20 bytes ends at 326 after
  // six steps. The short names keep the folders creatable, so the length of the whole path is the
  // one reason for leaving it out.
  std::filesystem::create_directories(deep);
  const std::vector<std::string> problems = SelectCommandLineFiles({deep.string()});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("is longer than 259 bytes"), std::string::npos) << problems[0];
  EXPECT_TRUE(app::State().selection.empty());
}

}  // namespace
