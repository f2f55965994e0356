/*
 * Drives the file browser dialog through its procedure, without a screen, over real folders below
 * a temporary directory. Open puts a start directory into the app state and initialises the
 * dialog; the tests then set the caret or the selection of its list, send commands and look at the
 * list, the app state and the stored setting. The caret decides which folder a double tap enters,
 * while the selection decides what Ok adds. The directory reached lives in the app state, so it
 * carries over from one dialog to the next within a test.
 */
#include "selection/file_browser.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/paths.h"

#include "dialog_fixture.h"
#include "tests/support/dialog_probe.h"

using selection::BrowseUp;
using selection::FileBrowserProc;
using selection::HomeBrowseDirectory;

namespace {

using hptest::DialogTest;

constexpr int kList = ids::kIdcBrowserList;

class FileBrowserTest : public DialogTest {
 protected:
  // The base comes first, since it resets the app state and sets up the module that Make needs.
  // "My Documents" gives three rows, one folder and two files; "Empty" serves the tests of a
  // folder without entries.
  void SetUp() override {
    DialogTest::SetUp();
    MakeFolder("My Documents/Photos");
    MakeFile("My Documents/Photos/sea.jpg", 3);
    MakeFile("My Documents/notes.txt", 5);
    MakeFile("My Documents/budget.ods", 7);
    MakeFolder("Empty");
  }

  // The directory has to be in the app state before InitDialog is sent, because handling that
  // message checks it, may replace it and fills the list.
  win::Hwnd Open(const std::wstring& directory) {
    app::State().browseDirectory = directory;
    win::Hwnd d = Make(ids::kFileBrowserDialog, FileBrowserProc, nullptr);
    EXPECT_TRUE(d);
    win::SendMessage(d, win::Msg::InitDialog, 0, 0);
    return d;
  }

  static std::vector<std::wstring> Items(const win::Hwnd& d) {
    std::vector<std::wstring> items;
    for (int i = 0; i < win::ListBoxCount(d, kList); ++i)
      items.push_back(win::ListBoxText(d, kList, i));
    return items;
  }
  // Gives -1 for a text that is not listed. Passed on to ListBoxSetCaret, that means no current
  // item, so a misspelt name makes a double tap do nothing instead of failing here.
  static int IndexOf(const win::Hwnd& d, const std::wstring& text) {
    for (int i = 0; i < win::ListBoxCount(d, kList); ++i)
      if (win::ListBoxText(d, kList, i) == text) return i;
    return -1;
  }
};

TEST_F(FileBrowserTest, ListsTheDirectorySortedWithFoldersMarked) {
  win::Hwnd d = Open(WideDevice("My Documents") + L"\\");
  EXPECT_EQ(Items(d), (std::vector<std::wstring>{L"Photos/", L"budget.ods", L"notes.txt"}));
  for (int i = 0; i < win::ListBoxCount(d, kList); ++i)
    EXPECT_FALSE(win::ListBoxSelected(d, kList, i)) << "item " << i << " selected after a fill";
  EXPECT_TRUE(win::IsDlgItemEnabled(d, ids::kIdcUp));
  // The rows in the dialog's own font, as every other list of the program.
  d->Read(kList, [](const win::Control& c) { EXPECT_EQ(c.fontPixels, 0); });
  ASSERT_TRUE(d->MenuBar());
  EXPECT_EQ(d->MenuBar()->left.command, ids::kCmdCancel);
  EXPECT_EQ(d->MenuBar()->right.command, ids::kCmdOk);
  EXPECT_EQ(d->MenuBar()->right.text, L"Ok");
}

TEST_F(FileBrowserTest, EachFileShowsItsSizeAsTheSelectionDialogWritesIt) {
  MakeFile("Sizes/empty.txt", 0);
  MakeFile("Sizes/half.bin", 1536);
  MakeFile("Sizes/big.iso", 3 * 1024 * 1024 + 5000);
  MakeFolder("Sizes/Inner");
  win::Hwnd d = Open(WideDevice("Sizes") + L"\\");
  // In list order, not in the order of creation. 1536 bytes are 1.5 times 1024. The big file is
  // 3150728 bytes, about 3.005 MB, and is shown without a fraction.
  const struct {
    const wchar_t* item;
    const wchar_t* detail;
  } rows[] = {
      {L"Inner/", L""},  // a folder's size is not known until a send walks it
      {L"big.iso", L"3 MB"},
      {L"empty.txt", L"0 B"},
      {L"half.bin", L"1.5 KB"},
  };
  // Stops the test here on a wrong count, so the loop never asks for a row that is not there.
  ASSERT_EQ(win::ListBoxCount(d, kList), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(win::ListBoxText(d, kList, i), rows[i].item);
    EXPECT_EQ(win::ListBoxDetail(d, kList, i), rows[i].detail) << i;
  }
}

TEST_F(FileBrowserTest, BrowseUpCutsTheLastComponent) {
  struct Row {
    const char* name;
    std::wstring before, after;
  };
  // A trailing separator does not count as a component: "\My Documents\Photos\" loses "Photos\"
  // and keeps the separator before it. Text without any separator is left alone.
  const Row rows[] = {
      {"root stays root", L"\\", L"\\"},
      {"folder to parent", L"\\My Documents\\Photos\\", L"\\My Documents\\"},
      {"top folder to root", L"\\My Documents\\", L"\\"},
      {"file path to its directory", L"\\My Documents\\old.txt", L"\\My Documents\\"},
      {"no separator", L"name", L"name"},
      {"empty", L"", L""},
  };
  for (const Row& row : rows) {
    // BrowseUp works on the app state alone, so no dialog is opened here.
    app::State().browseDirectory = row.before;
    BrowseUp();
    EXPECT_EQ(app::State().browseDirectory, row.after) << row.name;
  }
}

TEST_F(FileBrowserTest, OpeningRepairsTheStoredDirectory) {
  struct Row {
    const char* name;
    std::wstring stored, opened;
  };
  const std::wstring docs = WideDevice("My Documents") + L"\\";
  // A stored file path is cut back to its directory even though old.txt does not exist. A
  // directory that is gone or has no entries falls back to the root, so each row ends with
  // something to list.
  const Row rows[] = {
      {"root", L"\\", L"\\"},
      {"a directory with entries", docs, docs},
      {"a stored file path", docs + L"old.txt", docs},
      {"a directory that is gone", WideDevice("Gone") + L"\\", L"\\"},
      {"an empty directory", WideDevice("Empty") + L"\\", L"\\"},
      {"an empty text", L"", L"\\"},
  };
  for (const Row& row : rows) {
    win::Hwnd d = Open(row.stored);
    EXPECT_EQ(app::State().browseDirectory, row.opened) << row.name;
    // Up must be enabled exactly when the directory opened is not the root.
    EXPECT_EQ(win::IsDlgItemEnabled(d, ids::kIdcUp), row.opened != L"\\") << row.name;
    EXPECT_GT(win::ListBoxCount(d, kList), 0) << row.name;
  }
}

TEST_F(FileBrowserTest, DoubleTapOpensAFolderAndNothingElse) {
  const std::wstring docs = WideDevice("My Documents") + L"\\";
  win::Hwnd d = Open(docs);

  // A file, a single tap on a folder, and no current item leave everything as it was.
  hptest::ListBoxSetCaret(d, kList, IndexOf(d, L"notes.txt"));
  EXPECT_TRUE(Command(d, kList, win::LBN_DBLCLK));
  hptest::ListBoxSetCaret(d, kList, IndexOf(d, L"Photos/"));
  EXPECT_TRUE(Command(d, kList, win::LBN_SELCHANGE));
  hptest::ListBoxSetCaret(d, kList, -1);
  EXPECT_TRUE(Command(d, kList, win::LBN_DBLCLK));
  // Checked once after all three attempts, since none of them may change the directory or refill
  // the list.
  EXPECT_EQ(app::State().browseDirectory, docs);
  EXPECT_EQ(win::ListBoxCount(d, kList), 3);

  hptest::ListBoxSetCaret(d, kList, IndexOf(d, L"Photos/"));
  EXPECT_TRUE(Command(d, kList, win::LBN_DBLCLK));
  EXPECT_EQ(app::State().browseDirectory, docs + L"Photos\\");
  EXPECT_EQ(Items(d), (std::vector<std::wstring>{L"sea.jpg"}));

  // Going up refills the list, so the three rows of the parent are back.
  EXPECT_TRUE(Command(d, ids::kIdcUp));
  EXPECT_EQ(app::State().browseDirectory, docs);
  EXPECT_EQ(win::ListBoxCount(d, kList), 3);
}

// Entering an empty folder by double tap stays there, unlike opening the dialog with one stored,
// which falls back to the root.
TEST_F(FileBrowserTest, AnEmptyFolderShowsNothingAndUpLeadsBack) {
  win::Hwnd d = Open(Wide(Device()) + L"\\");
  hptest::ListBoxSetCaret(d, kList, IndexOf(d, L"Empty/"));
  Command(d, kList, win::LBN_DBLCLK);
  EXPECT_EQ(app::State().browseDirectory, WideDevice("Empty") + L"\\");
  EXPECT_EQ(win::ListBoxCount(d, kList), 0);
  EXPECT_TRUE(win::IsDlgItemEnabled(d, ids::kIdcUp));
  Command(d, ids::kIdcUp);
  EXPECT_EQ(app::State().browseDirectory, WideDevice() + L"\\");
  EXPECT_GE(IndexOf(d, L"Empty/"), 0);
}

TEST_F(FileBrowserTest, UpIsDisabledExactlyAtTheRoot) {
  // The row looked for below is the first component of the temporary folder's path: for "\tmp\abc"
  // the second separator is at 4, and substr(1, 3) gives "tmp".
  win::Hwnd d = Open(L"\\");
  EXPECT_FALSE(win::IsDlgItemEnabled(d, ids::kIdcUp));
  // The root of this system is the file system's root, which always holds folders.
  EXPECT_GE(IndexOf(d, Wide(Device().substr(1, Device().find('\\', 1) - 1)) + L"/"), 0);
}

TEST_F(FileBrowserTest, OkAddsTheSelectedItemsInListOrder) {
  const std::string docs = Device("My Documents") + "\\";
  win::Hwnd d = Open(Wide(docs));
  // Selected in the reverse of the list's order, so the expected result shows that the rows decide
  // and not the order of the taps.
  hptest::ListBoxSetSelected(d, kList, IndexOf(d, L"notes.txt"), true);
  hptest::ListBoxSetSelected(d, kList, IndexOf(d, L"Photos/"), true);
  EXPECT_TRUE(Command(d, ids::kCmdOk));
  EXPECT_TRUE(d->Ended());
  EXPECT_EQ(d->Result(), 0);
  // The slash that marks a folder in the list is not part of the stored path: "Photos/" becomes
  // "Photos".
  EXPECT_EQ(app::State().selection,
            (std::vector<std::string>{docs + "Photos", docs + "notes.txt"}));
  EXPECT_EQ(app::State().selectedFolders, 1);
  EXPECT_EQ(app::State().selectedFiles, 1);
  // Stored as the user reads paths.
  EXPECT_EQ(Setting(L"LastFile"), platform::DeviceToDisplayPath(Wide(docs)));
}

TEST_F(FileBrowserTest, OkWithNothingSelectedStillStoresTheDirectory) {
  const std::wstring docs = WideDevice("My Documents") + L"\\";
  win::Hwnd d = Open(docs);
  // Moves into Photos first, so the setting checked below must be the directory reached and not
  // the one the dialog opened with.
  hptest::ListBoxSetCaret(d, kList, IndexOf(d, L"Photos/"));
  Command(d, kList, win::LBN_DBLCLK);
  // The dialog takes the standard IDOK as well as the menu's own kCmdOk.
  EXPECT_TRUE(Command(d, win::IDOK));
  EXPECT_TRUE(app::State().selection.empty());
  EXPECT_EQ(app::State().selectedFiles + app::State().selectedFolders, 0);
  EXPECT_EQ(Setting(L"LastFile"), platform::DeviceToDisplayPath(docs + L"Photos\\"));
}

TEST_F(FileBrowserTest, OkAfterChangingDirectoryAddsOnlyWhatIsSelectedThere) {
  const std::string docs = Device("My Documents") + "\\";
  win::Hwnd d = Open(Wide(docs));
  // This selection is lost when the double tap below refills the list, so notes.txt must not turn
  // up in the result.
  hptest::ListBoxSetSelected(d, kList, IndexOf(d, L"notes.txt"), true);
  hptest::ListBoxSetCaret(d, kList, IndexOf(d, L"Photos/"));
  Command(d, kList, win::LBN_DBLCLK);
  hptest::ListBoxSetSelected(d, kList, IndexOf(d, L"sea.jpg"), true);
  Command(d, win::IDOK);
  EXPECT_EQ(app::State().selection, (std::vector<std::string>{docs + "Photos\\sea.jpg"}));
  EXPECT_EQ(app::State().selectedFiles, 1);
  EXPECT_EQ(app::State().selectedFolders, 0);
}

TEST_F(FileBrowserTest, CancelAddsNothingAndKeepsTheDirectoryReached) {
  const std::wstring docs = WideDevice("My Documents") + L"\\";
  win::Hwnd d = Open(docs);
  hptest::ListBoxSetSelected(d, kList, IndexOf(d, L"notes.txt"), true);
  hptest::ListBoxSetCaret(d, kList, IndexOf(d, L"Photos/"));
  Command(d, kList, win::LBN_DBLCLK);
  // A command ends its dialog, so each one gets a new dialog, opened where the first had arrived.
  for (int command : {ids::kCmdCancel, win::IDCANCEL}) {
    win::Hwnd again = Open(app::State().browseDirectory);
    EXPECT_TRUE(Command(again, command));
    EXPECT_TRUE(again->Ended());
  }
  EXPECT_TRUE(app::State().selection.empty());
  EXPECT_EQ(app::State().selectedFiles + app::State().selectedFolders, 0);
  EXPECT_EQ(app::State().browseDirectory, docs + L"Photos\\");
  // Just Ok writes the setting. The fixture points the configuration at a temporary folder, so
  // nullopt here means that this test stored nothing.
  EXPECT_EQ(Setting(L"LastFile"), std::nullopt);
}

TEST_F(FileBrowserTest, SizeChangeLaysOutButtonFolderAndList) {
  win::Hwnd d = Open(WideDevice("My Documents") + L"\\");
  // Both heights are taken before the resize, which is expected to keep them and to derive the
  // rest from them.
  const int h = win::GetDlgItemRect(d, ids::kIdcUp).Height();
  const int line = win::GetDlgItemRect(d, ids::kIdcBrowserFolder).Height();
  // The layout is done although the message is reported as not handled.
  EXPECT_FALSE(win::SendMessage(d, win::Msg::Size, 0, win::MakeLParam(480, 600)));
  const win::Rect up = win::GetDlgItemRect(d, ids::kIdcUp);
  const win::Rect folder = win::GetDlgItemRect(d, ids::kIdcBrowserFolder);
  const win::Rect list = win::GetDlgItemRect(d, kList);
  // Margins of 2 leave 480 - 4 = 476 for the button and the list; the folder line is set in by 4
  // on each side, so 472. With h = 30 and line = 20 the folder starts at 34 and the list at 56;
  // the list is 542 high and ends at 598, 2 above the bottom.
  EXPECT_EQ((std::vector<int>{up.left, up.top, up.Width(), up.Height()}),
            (std::vector<int>{2, 2, 476, h}));
  EXPECT_EQ((std::vector<int>{folder.left, folder.top, folder.Width(), folder.Height()}),
            (std::vector<int>{4, h + 4, 472, line}));
  EXPECT_EQ((std::vector<int>{list.left, list.top, list.Width(), list.Height()}),
            (std::vector<int>{2, h + line + 6, 476, 600 - h - line - 8}));
}

TEST_F(FileBrowserTest, OtherCommandsAreNotHandled) {
  win::Hwnd d = Open(L"\\");
  EXPECT_FALSE(Command(d, 9999));
  EXPECT_FALSE(win::SendMessage(d, win::Msg::HotKey, 0, 0));
  EXPECT_FALSE(d->Ended());
}

TEST_F(FileBrowserTest, HiddenNamesAreLeftOutAndFoldersComeFirstWithTheirIcon) {
  MakeFolder("My Documents/.cache");
  MakeFile("My Documents/.profile", 1);
  MakeFolder("My Documents/archive");
  MakeFile("My Documents/Zebra.txt", 1);
  win::Hwnd d = Open(WideDevice("My Documents") + L"\\");
  // Case is ignored within each group: by character code "Photos/" would come before "archive/",
  // and "Zebra.txt" before "budget.ods".
  EXPECT_EQ(Items(d), (std::vector<std::wstring>{L"archive/", L"Photos/", L"budget.ods",
                                                  L"notes.txt", L"Zebra.txt"}));
  for (int i = 0; i < win::ListBoxCount(d, kList); ++i) {
    const bool folder = win::ListBoxText(d, kList, i).back() == L'/';
    EXPECT_EQ(hptest::ListBoxIcon(d, kList, i), folder ? win::ItemIcon::kFolder : win::ItemIcon::kFile)
        << "item " << i;
  }
  // A folder holding only hidden names still opens there; it shows nothing.
  MakeFile("Quiet/.hidden", 1);
  // The folder does have an entry, if a hidden one, so it is not replaced by the root as a truly
  // empty folder is.
  win::Hwnd quiet = Open(WideDevice("Quiet") + L"\\");
  EXPECT_EQ(app::State().browseDirectory, WideDevice("Quiet") + L"\\");
  EXPECT_EQ(win::ListBoxCount(quiet, kList), 0);
}

TEST_F(FileBrowserTest, ShowsTheFolderItIsInAndSaysWhatItIs) {
  win::Hwnd d = Open(WideDevice("My Documents") + L"\\");
  EXPECT_EQ(hptest::GetWindowText(d), L"Add files");
  // Builds the expected text from a path below the temporary folder, always with the trailing
  // separator; "" stands for the temporary folder itself.
  const auto shown = [&](const std::string& relative) {
    return platform::DeviceToDisplayPath(WideDevice(relative) + L"\\");
  };
  EXPECT_EQ(win::GetDlgItemText(d, ids::kIdcBrowserFolder, 300), shown("My Documents"));
  EXPECT_EQ(shown("My Documents").back(), L'/');
  hptest::ListBoxSetCaret(d, kList, IndexOf(d, L"Photos/"));
  Command(d, kList, win::LBN_DBLCLK);
  EXPECT_EQ(win::GetDlgItemText(d, ids::kIdcBrowserFolder, 300), shown("My Documents/Photos"));
  // Two steps up: from Photos to My Documents, then to the temporary folder.
  Command(d, ids::kIdcUp);
  Command(d, ids::kIdcUp);
  EXPECT_EQ(win::GetDlgItemText(d, ids::kIdcBrowserFolder, 300), shown(""));
}

TEST_F(FileBrowserTest, AFirstRunStartsAtHome) {
  const char* old = std::getenv("HOME");
  // Copied because the setenv below may invalidate the pointer that getenv returned.
  const std::string saved = old ? old : "";
  setenv("HOME", platform::DeviceToNativePath(Device("My Documents")).c_str(), 1);
  // Asked while HOME points into the test's tree; the result is kept, and HOME is put back before
  // anything is checked.
  const std::wstring home = HomeBrowseDirectory();
  // A variable that was not set is removed again, since an empty HOME is not the same as none.
  if (old) {
    setenv("HOME", saved.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
  EXPECT_EQ(home, WideDevice("My Documents") + L"\\");
  win::Hwnd d = Open(home);
  EXPECT_EQ(Items(d), (std::vector<std::wstring>{L"Photos/", L"budget.ods", L"notes.txt"}));
}

}  // namespace
