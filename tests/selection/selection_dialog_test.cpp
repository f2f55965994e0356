/*
 * Drives SelectionDialogProc with window messages over files in a temporary folder and compares
 * the list, the total, the layout and the closing behaviour with what app::State() holds. A test
 * puts its entries into the shared selection, opens the dialog so that InitDialog turns them into
 * rows, then sends commands and reads the controls back. Commands that edit the selection are
 * checked on both sides, in the state and in the rows, because the two must agree. Names, sizes
 * and folders come from the disk, so a name that was never created stands for a path that has
 * gone.
 */
#include "selection/selection_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/paths.h"
#include "selection/file_browser.h"
#include "tests/support/dialog_probe.h"
#include "window/listview.h"

using selection::SelectionDialogProc;

namespace {

using hptest::DialogTest;

constexpr int kView = ids::kIdcSelectionView;

// The defaulted operator== compares all three texts, so comparing two vectors of rows checks the
// order of the list as well as its contents.
struct Row {
  std::wstring name, size, path;
  bool operator==(const Row&) const = default;
};

// GoogleTest finds this operator through Row's namespace and uses it to print a failed comparison.
// The text is converted first because a narrow stream has no readable output for std::wstring.
std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << platform::WideToMultiByte(row.name + L" | " + row.size + L" | " + row.path);
}

class SelectionDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The sizes keep three cases apart in the Size column: 0 bytes gives "0 B", 1536 / 1024 gives
    // "1.5 KB", and a folder gives an empty text.
    MakeFile("empty.bin", 0);
    MakeFile("data.txt", 1536);
    MakeFolder("Photos");
  }

  // Call Select first: the rows and the total are expected to reflect the state as InitDialog
  // finds it.
  win::Hwnd Open() {
    win::Hwnd d = Make(ids::kSelectionDialog, SelectionDialogProc, main_);
    EXPECT_TRUE(d);
    win::SendMessage(d, win::Msg::InitDialog, 0, 0);
    return d;
  }
  void Select(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      // The conditional yields the counter itself, and ++ raises the chosen one. is_directory is
      // false for a path that does not exist, so "gone.txt" counts as a file; a repeated name is
      // stored and counted again.
      app::State().selection.push_back(Device(name));
      (std::filesystem::is_directory(dir_.path() / name) ? app::State().selectedFolders
                                                          : app::State().selectedFiles)++;
    }
  }
  static std::vector<Row> Rows(const win::Hwnd& d) {
    std::vector<Row> rows;
    for (int i = 0; i < hptest::ListViewCount(d, kView); ++i)
      rows.push_back({win::ListViewGetItemText(d, kView, i, 0, 259),
                      win::ListViewGetItemText(d, kView, i, 1, 259),
                      win::ListViewGetItemText(d, kView, i, 2, 259)});
    return rows;
  }
  // The Path column holds the containing folder, not the entry's own path, so everything made
  // directly in the temporary folder shows this same text.
  std::wstring Shown() const { return platform::DeviceToDisplayPath(WideDevice()) + L"/"; }
};

TEST_F(SelectionDialogTest, AnEmptySelectionShowsTheHeadingsOnly) {
  win::Hwnd d = Open();
  EXPECT_EQ(app::State().mainWindow.load(), d);
  d->Read(kView, [](const win::Control& c) {
    // The three columns are indexed below, so their count is asserted first. A failed ASSERT here
    // returns from the lambda only, not from the test.
    ASSERT_EQ(c.columns.size(), 3u);
    EXPECT_EQ(c.columns[0].heading, L"Name");
    EXPECT_EQ(c.columns[1].heading, L"Size");
    EXPECT_EQ(c.columns[2].heading, L"Path");
    EXPECT_EQ(c.columns[0].width, 135);
    EXPECT_EQ(c.columns[1].width, 70);
    EXPECT_EQ(c.columns[2].width, 200);
    EXPECT_TRUE(c.fullRowSelect);
    EXPECT_TRUE(c.rows.empty());
  });
  ASSERT_TRUE(d->MenuBar());
  EXPECT_FALSE(d->MenuBar()->left.visible);
  EXPECT_TRUE(d->MenuBar()->right.visible);
  EXPECT_EQ(d->MenuBar()->right.command, ids::kCmdOk);
}

TEST_F(SelectionDialogTest, RowsShowNameSizeAndPathWithAnIconEach) {
  Select({"empty.bin", "Photos", "data.txt", "gone.txt"});
  win::Hwnd d = Open();
  // The rows are ordered without regard to case, not in the order of selection: by character codes
  // "Photos" would come first, as 'P' sorts before 'd'.
  EXPECT_EQ(Rows(d), (std::vector<Row>{{L"data.txt", L"1.5 KB", Shown()},
                                       {L"empty.bin", L"0 B", Shown()},
                                       {L"gone.txt", L"", Shown()},
                                       {L"Photos", L"", Shown()}}));
  // Each row's icon is its own path's; a path that no longer exists has none.
  const std::vector<std::wstring> icons = hptest::ListViewImageList(d, kView);
  // Four rows share three images, since "gone.txt" adds none and carries the index -1.
  EXPECT_EQ(icons.size(), 3u);
  for (int i = 0; i < hptest::ListViewCount(d, kView); ++i) {
    const std::wstring name = win::ListViewGetItemText(d, kView, i, 0, 259);
    const int image = hptest::ListViewGetItemImage(d, kView, i);
    if (name == L"gone.txt") {
      EXPECT_EQ(image, -1);
      continue;
    }
    // Both bounds are asserted because image indexes icons two lines further down.
    ASSERT_GE(image, 0) << "row " << i;
    ASSERT_LT(image, static_cast<int>(icons.size()));
    EXPECT_EQ(icons[image], Wide((dir_.path() / platform::WideToMultiByte(name)).string()));
  }
}

// Duplicates are separate entries, so each selected row has to take out one of them. With both
// "data.txt" rows selected, the file count goes from 2 to 0 and only the folder stays.
TEST_F(SelectionDialogTest, DeletingTwoRowsOfTheSamePathRemovesBothEntries) {
  Select({"data.txt", "Photos", "data.txt"});
  win::Hwnd d = Open();
  ASSERT_EQ(hptest::ListViewCount(d, kView), 3);
  for (int i = 0; i < 3; ++i)
    if (win::ListViewGetItemText(d, kView, i, 0, 259) == L"data.txt")
      hptest::ListViewSetSelected(d, kView, i, true);
  EXPECT_TRUE(Command(d, ids::kIdcDelete));
  EXPECT_EQ(app::State().selection, (std::vector<std::string>{Device("Photos")}));
  EXPECT_EQ(app::State().selectedFiles, 0);
  EXPECT_EQ(app::State().selectedFolders, 1);
  EXPECT_EQ(Rows(d), (std::vector<Row>{{L"Photos", L"", Shown()}}));
}

TEST_F(SelectionDialogTest, DeleteWithNothingSelectedChangesNothing) {
  Select({"data.txt", "Photos"});
  win::Hwnd d = Open();
  const std::vector<Row> before = Rows(d);
  // The command still counts as handled, although no row is selected.
  EXPECT_TRUE(Command(d, ids::kIdcDelete));
  EXPECT_EQ(app::State().selection.size(), 2u);
  EXPECT_EQ(app::State().selectedFiles, 1);
  EXPECT_EQ(app::State().selectedFolders, 1);
  EXPECT_EQ(Rows(d), before);
}

TEST_F(SelectionDialogTest, AddRunsTheFileBrowserOverTheDialogAndShowsWhatItAdded) {
  Select({"data.txt"});
  app::State().browseDirectory = WideDevice() + L"\\";
  win::Hwnd d = Open();
  win::Hwnd browser;
  // Registered before the command is sent, because the browser opens, runs and ends while Command
  // is still working. The handle is kept so that it can be examined afterwards.
  WhenNextDialogRuns([&](const win::Hwnd& b) {
    browser = b;
    EXPECT_EQ(hptest::Owner(b), d);
    // The browser lists a folder with a final "/", but the entry it adds to the selection has
    // none.
    for (int i = 0; i < win::ListBoxCount(b, ids::kIdcBrowserList); ++i)
      if (win::ListBoxText(b, ids::kIdcBrowserList, i) == L"Photos/")
        hptest::ListBoxSetSelected(b, ids::kIdcBrowserList, i, true);
    win::SendMessage(b, win::Msg::Command, win::MakeWParam(ids::kCmdOk, 0), 0);
  });
  EXPECT_TRUE(Command(d, ids::kIdcAdd));
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->Template().id, ids::kFileBrowserDialog);
  EXPECT_TRUE(browser->Ended());
  EXPECT_EQ(app::State().selection,
            (std::vector<std::string>{Device("data.txt"), Device("Photos")}));
  EXPECT_EQ(Rows(d), (std::vector<Row>{{L"data.txt", L"1.5 KB", Shown()},
                                       {L"Photos", L"", Shown()}}));
  // The browser's closing activates this dialog again, which names itself in mainWindow.
  EXPECT_EQ(app::State().mainWindow.load(), d);
}

TEST_F(SelectionDialogTest, AddWithNothingChosenRebuildsTheSameRows) {
  Select({"data.txt", "empty.bin"});
  win::Hwnd d = Open();
  const std::vector<Row> before = Rows(d);
  WhenNextDialogRuns([](const win::Hwnd& b) {
    win::SendMessage(b, win::Msg::Command, win::MakeWParam(ids::kCmdOk, 0), 0);
  });
  Command(d, ids::kIdcAdd);
  EXPECT_EQ(Rows(d), before);
  EXPECT_EQ(app::State().selection.size(), 2u);
}

TEST_F(SelectionDialogTest, EveryClosingCommandEndsWithZeroAndKeepsTheSelection) {
  Select({"data.txt"});
  // A dialog that has ended cannot show the effect of another command, so each one gets a fresh
  // dialog.
  for (int command : {win::IDOK, win::IDCANCEL, ids::kCmdCancel, ids::kCmdOk}) {
    win::Hwnd d = Open();
    EXPECT_TRUE(Command(d, command));
    EXPECT_TRUE(d->Ended()) << command;
    EXPECT_EQ(d->Result(), 0) << command;
  }
  EXPECT_EQ(app::State().selection.size(), 1u);
  win::Hwnd d = Open();
  // An unknown command is reported as not handled and leaves the dialog open.
  EXPECT_FALSE(Command(d, 9999));
  EXPECT_FALSE(d->Ended());
}

TEST_F(SelectionDialogTest, SizeChangeLaysOutTheListTheTotalAndTwoEqualButtons) {
  win::Hwnd d = Open();
  // Both heights are read before the resize: the layout keeps them and derives the vertical
  // positions from them.
  const int h = win::GetDlgItemRect(d, ids::kIdcAdd).Height();
  const int line = win::GetDlgItemRect(d, ids::kIdcSelectionTotal).Height();
  EXPECT_FALSE(win::SendMessage(d, win::Msg::Size, 0, win::MakeLParam(481, 600)));
  const auto box = [&](int id) {
    const win::Rect r = win::GetDlgItemRect(d, id);
    return std::vector<int>{r.left, r.top, r.Width(), r.Height()};
  };
  // The 6 is two margins and one gap of 2 each. The odd width makes the division drop a half: 475
  // / 2 gives 237, so the right button spans 241 to 478 and the spare pixel falls at the right
  // edge.
  const int w = (481 - 6) / 2;
  EXPECT_EQ(box(ids::kIdcDelete), (std::vector<int>{2, 600 - h - 2, w, h}));
  EXPECT_EQ(box(ids::kIdcAdd), (std::vector<int>{w + 4, 600 - h - 2, w, h}));
  // Stacked upwards from the buttons with gaps of 2: the total ends at 600 - h - 4 and the list at
  // 600 - h - line - 6. The total is inset by 4 on each side, hence 481 - 8 = 473.
  EXPECT_EQ(box(ids::kIdcSelectionTotal), (std::vector<int>{4, 600 - h - 4 - line, 473, line}));
  EXPECT_EQ(box(kView), (std::vector<int>{2, 2, 477, 600 - h - line - 8}));
}

TEST_F(SelectionDialogTest, TheTotalAddsUpTheFilesAndCountsTheFolders) {
  MakeFolder("Music");
  MakeFile("big.bin", 1024 * 1024);
  // The three files come to 1536 + 1048576 + 0 = 1050112 bytes, or 1.0014 MB, which is cut to "1
  // MB". Folders add no bytes, and their part of the text appears only when there is at least one.
  const struct {
    const char* name;
    std::vector<std::string> chosen;
    const wchar_t* total;
  } rows[] = {
      {"nothing chosen", {}, L"Total: 0 B"},
      {"one file", {"data.txt"}, L"Total: 1.5 KB"},
      {"files add up", {"data.txt", "big.bin", "empty.bin"}, L"Total: 1 MB"},
      {"a folder is counted beside the bytes", {"data.txt", "Photos"}, L"Total: 1.5 KB and 1 folder"},
      {"two folders", {"Photos", "Music"}, L"Total: 0 B and 2 folders"},
      {"a file that has gone counts for nothing", {"data.txt", "gone.txt"}, L"Total: 1.5 KB"},
  };
  for (const auto& row : rows) {
    // Select only appends, so without this reset a row would also total the entries of the rows
    // before it.
    app::State().selection.clear();
    app::State().selectedFiles = app::State().selectedFolders = 0;
    Select(row.chosen);
    win::Hwnd d = Open();
    EXPECT_EQ(win::GetDlgItemText(d, ids::kIdcSelectionTotal, 100), row.total) << row.name;
  }
}

TEST_F(SelectionDialogTest, DeleteUpdatesTheTotal) {
  Select({"data.txt", "empty.bin"});
  win::Hwnd d = Open();
  // Every row is set explicitly, to true or false, so exactly "data.txt" is selected whatever was
  // selected before.
  for (int i = 0; i < hptest::ListViewCount(d, kView); ++i)
    hptest::ListViewSetSelected(d, kView, i, win::ListViewGetItemText(d, kView, i, 0, 259) == L"data.txt");
  Command(d, ids::kIdcDelete);
  EXPECT_EQ(win::GetDlgItemText(d, ids::kIdcSelectionTotal, 100), L"Total: 0 B");
}

TEST_F(SelectionDialogTest, TheTitleSaysWhatTheDialogIsAndNameTakesTheRoom) {
  win::Hwnd d = Open();
  EXPECT_EQ(hptest::GetWindowText(d), L"Choose files");
  d->Read(kView, [](const win::Control& c) {
    ASSERT_EQ(c.columns.size(), 3u);
    EXPECT_EQ(c.columns[0].fit, win::ColumnFit::kStretch);
    EXPECT_EQ(c.columns[1].fit, win::ColumnFit::kContent);
    EXPECT_EQ(c.columns[2].fit, win::ColumnFit::kContent);
  });
}

}  // namespace
