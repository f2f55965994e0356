/*
 * Checks how AddSelection and RemoveSelection keep the shared list of device paths in step with
 * its two counters for files and folders. Both work on app::State(), so the fixture clears that
 * state around each test and supplies one real file and one real folder to be told apart on disk.
 */
#include "selection/selection_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/state.h"
#include "platform/paths.h"
#include "tests/temp_dir.h"

using selection::AddSelection;
using selection::RemoveSelection;

namespace {

class SelectionListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    Reset();
    std::ofstream(dir_.path() / "report.txt") << "x";
    std::filesystem::create_directory(dir_.path() / "Photos");
  }
  // The state outlives the fixture, so it is cleared here too and no entries leak into whatever
  // test runs next.
  void TearDown() override { Reset(); }
  static void Reset() {
    app::State().selection.clear();
    app::State().selectedFiles = app::State().selectedFolders = 0;
  }
  std::string Device(const char* name) const {
    return platform::NativeToDevicePath((dir_.path() / name).string());
  }
  static void ExpectCounts(int files, int folders, const char* when) {
    EXPECT_EQ(app::State().selectedFiles, files) << when;
    EXPECT_EQ(app::State().selectedFolders, folders) << when;
  }

  hptest::TempDir dir_;
};

TEST_F(SelectionListTest, AddingCountsFilesFoldersAndMissingPathsAsFiles) {
  // The counts are running totals after the row's path has been added, not the effect of that row
  // alone, so the order of the rows matters.
  struct Row {
    const char* name;
    int files, folders;
  };
  const Row rows[] = {
      {"report.txt", 1, 0},
      {"Photos", 1, 1},
      {"gone.txt", 2, 1},  // cannot be read: a file
      {"report.txt", 3, 1},  // a duplicate is kept and counted again
  };
  std::vector<std::string> expected;
  for (const Row& row : rows) {
    AddSelection(Device(row.name));
    expected.push_back(Device(row.name));
    ExpectCounts(row.files, row.folders, row.name);
  }
  EXPECT_EQ(app::State().selection, expected);
}

TEST_F(SelectionListTest, RemovingTakesTheFirstEqualEntryOnly) {
  AddSelection(Device("report.txt"));
  AddSelection(Device("Photos"));
  AddSelection(Device("report.txt"));
  RemoveSelection(Device("report.txt"));
  // The remaining order shows which duplicate went: removing the last one instead would leave
  // "report.txt" before "Photos".
  EXPECT_EQ(app::State().selection,
            (std::vector<std::string>{Device("Photos"), Device("report.txt")}));
  ExpectCounts(1, 1, "after one of two duplicates");

  // Only an exact, case-sensitive match removes anything.
  RemoveSelection(Device("REPORT.TXT"));
  // A final separator makes the text different, even though it names the same folder.
  RemoveSelection(Device("Photos") + "\\");
  ExpectCounts(1, 1, "after texts that match no entry");
  EXPECT_EQ(app::State().selection.size(), 2u);

  RemoveSelection(Device("report.txt"));
  RemoveSelection(Device("Photos"));
  ExpectCounts(0, 0, "after the last entry");
  EXPECT_TRUE(app::State().selection.empty());
}

TEST_F(SelectionListTest, AFolderDeletedSinceItWasAddedIsRemovedAsAFile) {
  AddSelection(Device("Photos"));
  ExpectCounts(0, 1, "after adding the folder");
  // filesystem::remove deletes a directory only when it is empty, which holds because SetUp puts
  // nothing into "Photos".
  std::filesystem::remove(dir_.path() / "Photos");
  RemoveSelection(Device("Photos"));
  ExpectCounts(-1, 1, "after removing it");
  EXPECT_TRUE(app::State().selection.empty());
}

}  // namespace
