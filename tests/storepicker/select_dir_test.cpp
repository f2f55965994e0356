/*
 * Exercises the folder picker on a real directory tree, both through its dialog procedure and
 * through the tree helpers SelectPath, ItemPath and FindSibling. Opening it unfolds the path found
 * in the main window's store field; a folder's children are listed when it is expanded, and until
 * then a single placeholder child stands for them. Ok writes the selected folder to that field and
 * to the "Directory" setting, while Cancel leaves both alone. Paths inside the tree are device
 * paths with backslashes, whereas the field and the setting use the display form ending in "/".
 */
#include "storepicker/select_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/mainwindow.h"
#include "app/status.h"
#include "platform/paths.h"
#include "storepicker/folder_tree.h"
#include "tests/selection/dialog_fixture.h"
#include "tests/support/dialog_probe.h"

using app::WriteSetting;
using storepicker::FindSibling;
using storepicker::ItemPath;
using storepicker::SelectDirProc;
using storepicker::SelectPath;
using storepicker::kClosedFolder;
using storepicker::kClosedFolderSelected;
using storepicker::kOpenFolder;
using storepicker::kOpenFolderSelected;

namespace {

using hptest::DialogTest;

constexpr int kTree = ids::kIdcFolderTree;

class SelectDirTest : public DialogTest {
 protected:
  // Music has subfolders on two levels and Photos has none, which covers folders with and without
  // an expand button. The two files are there to prove that the tree leaves files out.
  void SetUp() override {
    DialogTest::SetUp();
    MakeFolder("Music/Live/2019");
    MakeFolder("Music/Studio");
    MakeFile("Music/playlist.m3u");
    MakeFolder("Photos");
    MakeFile("notes.txt");
  }

  win::Hwnd Open(const std::wstring& storeField) {
    // The field must be filled before InitDialog is sent, since the starting folder is taken from
    // it.
    win::SetDlgItemText(main_, ids::kIdcStorePath, storeField);
    win::Hwnd d = Make(ids::kSelectDirDialog, SelectDirProc, main_);
    EXPECT_TRUE(d);
    EXPECT_TRUE(win::SendMessage(d, win::Msg::InitDialog, 0, 0));
    return d;
  }
  // The picker as the user sees the temporary folder: its path ending in "/".
  std::wstring Shown(const std::string& relative = "") const {
    return platform::DeviceToDisplayPath(WideDevice(relative)) + L"/";
  }

  // Item 0 stands for the top level. Only items already in the tree are returned, so a folder that
  // was never expanded gives its placeholder or nothing.
  static std::vector<std::wstring> Children(const win::Hwnd& d, win::HTreeItem item) {
    std::vector<std::wstring> labels;
    for (win::HTreeItem c = item ? win::TreeGetChild(d, kTree, item) : win::TreeGetRoot(d, kTree);
         c != 0; c = win::TreeGetNextSibling(d, kTree, c))
      labels.push_back(win::TreeGetText(d, kTree, c, 259));
    return labels;
  }
  // Searches the loaded children only: expand the parent first, or nothing but its placeholder can
  // be found.
  static win::HTreeItem Child(const win::Hwnd& d, win::HTreeItem item, const std::wstring& label) {
    return FindSibling(d, kTree, win::TreeGetChild(d, kTree, item), label);
  }
  // The item of the temporary folder itself, reached by unfolding the tree along its path
  // (its own final component is selected, not expanded).
  win::HTreeItem Temp(const win::Hwnd& d) {
    // The final separator is needed, because SelectPath ignores a last component that no separator
    // ends and would then select nothing.
    SelectPath(d, kTree, WideDevice() + L"\\");
    return win::TreeGetSelection(d, kTree);
  }
  static std::pair<int, int> Images(const win::Hwnd& d, win::HTreeItem item) {
    // The pair stays at -1, -1 when no item has this handle, so a wrong handle cannot pass for a
    // folder's real images.
    std::pair<int, int> images{-1, -1};
    d->Read(kTree, [&](const win::Control& c) {
      for (const win::TreeItem& t : c.tree)
        if (t.handle == item) images = {t.image, t.selectedImage};
    });
    return images;
  }
};

TEST_F(SelectDirTest, AnEmptyStorePathShowsTheTopLevelFoldersAndSelectsNothing) {
  win::Hwnd d = Open(L"");
  ASSERT_TRUE(win::HasDlgItem(d, kTree));
  EXPECT_EQ(win::GetDlgItemText(d, kTree, 100), L"Select directory");
  EXPECT_EQ(win::TreeGetSelection(d, kTree), 0);
  // The root "\" is the file system's root: every folder of "/" is a top-level item.
  std::vector<std::wstring> expected;
  // The expectation is read from the machine the test runs on. is_directory() follows links, so a
  // link to a folder is expected as well, and both lists are sorted because directory_iterator
  // promises no order.
  for (const auto& e : std::filesystem::directory_iterator("/"))
    if (e.is_directory()) expected.push_back(Wide(e.path().filename().string()));
  std::vector<std::wstring> top = Children(d, 0);
  std::sort(expected.begin(), expected.end());
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, expected);
  d->Read(kTree, [](const win::Control& c) { EXPECT_EQ(c.imageBitmap, ids::kFolderBitmap); });

  // Ok without a chosen folder closes the picker and changes nothing.
  EXPECT_TRUE(Command(d, ids::kCmdOk));
  EXPECT_TRUE(d->Ended());
  EXPECT_EQ(win::GetDlgItemText(main_, ids::kIdcStorePath, 259), L"");
  // No value at all, as opposed to an empty one: the setting was not written.
  EXPECT_EQ(Setting(L"Directory"), std::nullopt);
}

TEST_F(SelectDirTest, TheStorePathIsUnfoldedAndItsFolderSelected) {
  win::Hwnd d = Open(Shown("Music/Live"));
  const win::HTreeItem live = win::TreeGetSelection(d, kTree);
  ASSERT_NE(live, 0);
  EXPECT_EQ(win::TreeGetText(d, kTree, live, 259), L"Live");
  EXPECT_EQ(ItemPath(d, kTree, live), WideDevice("Music/Live") + L"\\");
  const win::HTreeItem music = win::TreeGetParent(d, kTree, live);
  EXPECT_TRUE(hptest::TreeIsExpanded(d, kTree, music));
  EXPECT_EQ(Images(d, music), std::make_pair(kOpenFolder, kOpenFolderSelected));
  // Music was expanded on the way to Live, so it has its full list, without "playlist.m3u".
  EXPECT_EQ(Children(d, music), (std::vector<std::wstring>{L"Live", L"Studio"}));
  // Live is not expanded: it holds only its placeholder.
  EXPECT_FALSE(hptest::TreeIsExpanded(d, kTree, live));
  EXPECT_EQ(Children(d, live), (std::vector<std::wstring>{L"2019"}));
  EXPECT_EQ(Images(d, live), std::make_pair(kClosedFolder, kClosedFolderSelected));
}

TEST_F(SelectDirTest, AStorePathWithoutItsFinalSlashSelectsItsFolderToo) {
  // As the default store folder shows in the field, and as a person types a path.
  std::wstring shown = Shown("Music/Live");
  // Drops the "/" that Shown adds. SelectPath alone selects nothing for such a path, so the dialog
  // has to cope with it when it opens.
  shown.pop_back();
  win::Hwnd d = Open(shown);
  const win::HTreeItem live = win::TreeGetSelection(d, kTree);
  ASSERT_NE(live, 0);
  EXPECT_EQ(ItemPath(d, kTree, live), WideDevice("Music/Live") + L"\\");
}

TEST_F(SelectDirTest, PlaceholdersShowAnExpandButtonAndGiveWayToTheFullList) {
  // Gives Music three subfolders, so that the placeholder can be told from the full list.
  MakeFolder("Music/Alpha");
  win::Hwnd d = Open(L"");
  const win::HTreeItem temp = Temp(d);
  ASSERT_NE(temp, 0);
  EXPECT_EQ(Children(d, temp).size(), 1u);  // one placeholder, whichever the listing gave first
  EXPECT_TRUE(win::TreeExpand(d, kTree, temp, win::TVE_EXPAND));
  EXPECT_EQ(Children(d, temp), (std::vector<std::wstring>{L"Music", L"Photos"}));
  const win::HTreeItem music = Child(d, temp, L"Music");
  const win::HTreeItem photos = Child(d, temp, L"Photos");
  EXPECT_EQ(Children(d, photos), std::vector<std::wstring>{});  // no subfolders: no button
  ASSERT_EQ(Children(d, music).size(), 1u);
  // Noted before the expansion, because which subfolder serves as the placeholder depends on the
  // order of the directory listing.
  const std::wstring placeholder = Children(d, music)[0];
  EXPECT_TRUE(win::TreeExpand(d, kTree, music, win::TVE_EXPAND));
  // The placeholder is one of the subfolders; after the expansion it is there once.
  EXPECT_EQ(Children(d, music), (std::vector<std::wstring>{L"Alpha", L"Live", L"Studio"}));
  const std::vector<std::wstring> after = Children(d, music);
  EXPECT_EQ(std::count(after.begin(), after.end(), placeholder), 1);
  // Expanding a folder without subfolders changes nothing and tells nobody.
  EXPECT_FALSE(win::TreeExpand(d, kTree, photos, win::TVE_EXPAND));
  EXPECT_EQ(Images(d, photos), std::make_pair(kClosedFolder, kClosedFolderSelected));
}

TEST_F(SelectDirTest, HiddenFoldersAreLeftOutAndGiveNoExpandButton) {
  MakeFolder(".config/app");
  MakeFolder("Photos/.thumbnails");
  win::Hwnd d = Open(L"");
  EXPECT_EQ(hptest::GetWindowText(d), L"Store folder");
  const win::HTreeItem temp = Temp(d);
  ASSERT_NE(temp, 0);
  EXPECT_TRUE(win::TreeExpand(d, kTree, temp, win::TVE_EXPAND));
  EXPECT_EQ(Children(d, temp), (std::vector<std::wstring>{L"Music", L"Photos"}));
  // Photos holds only a hidden folder: as far as the tree goes, it has no subfolders.
  EXPECT_EQ(Children(d, Child(d, temp, L"Photos")), std::vector<std::wstring>{});
}

TEST_F(SelectDirTest, CollapseKeepsTheChildrenAndExpandingAgainListsAfresh) {
  win::Hwnd d = Open(L"");
  const win::HTreeItem temp = Temp(d);
  win::TreeExpand(d, kTree, temp, win::TVE_EXPAND);
  const win::HTreeItem music = Child(d, temp, L"Music");
  win::TreeExpand(d, kTree, music, win::TVE_EXPAND);
  // Puts the selection inside Music, so that collapsing has to move it to an item that stays
  // visible.
  win::TreeSelectItem(d, kTree, Child(d, music, L"Studio"));

  EXPECT_TRUE(win::TreeExpand(d, kTree, music, win::TVE_COLLAPSE));
  EXPECT_EQ(Images(d, music), std::make_pair(kClosedFolder, kClosedFolderSelected));
  EXPECT_EQ(Children(d, music), (std::vector<std::wstring>{L"Live", L"Studio"}));
  EXPECT_EQ(win::TreeGetSelection(d, kTree), music);  // the selection left the folded items

  // Made while Music is folded. Finding "Demos" after the next expansion, in its sorted place,
  // proves that the children are read from disk again and not reused.
  MakeFolder("Music/Demos");
  EXPECT_TRUE(win::TreeExpand(d, kTree, music, win::TVE_EXPAND));
  EXPECT_EQ(Children(d, music), (std::vector<std::wstring>{L"Demos", L"Live", L"Studio"}));
  EXPECT_EQ(Images(d, music), std::make_pair(kOpenFolder, kOpenFolderSelected));
}

TEST_F(SelectDirTest, TheWaitCursorShowsDuringAnExpansion) {
  win::Hwnd d = Open(L"");
  const win::HTreeItem temp = Temp(d);
  d->SetOpen(true);  // the view hears of changes only while the dialog is on screen
  win::TreeExpand(d, kTree, temp, win::TVE_EXPAND);
  d->SetOpen(false);
  // One change to on and one to off: the cursor is set once for the whole expansion and is put
  // back at its end. The dialog is opened only after Temp, so the unfolding done there is not
  // recorded.
  EXPECT_EQ(view_.CursorStates(), (std::vector<bool>{true, false}));
  EXPECT_FALSE(d->WaitCursor());
}

// A path is followed component by component, and every component that another one follows gets
// expanded. Without its final separator "Live" is not looked up, yet Music before it is already
// unfolded; "Gone" stops the walk in the same state. An empty component between doubled separators
// is skipped.
TEST_F(SelectDirTest, SelectPathMatchesOnlyWholeComponentsEndedBySeparators) {
  struct Row {
    const char* name;
    std::wstring path;
    std::wstring selected;  // label of the selection, empty for none
    bool musicExpanded;
  };
  const std::wstring music = WideDevice("Music");
  std::wstring upper = music;
  // The path ends in "Music", five letters, so size() - 5 is the index of its 'M'. Only that
  // component differs in case, which leaves the folders above it matching.
  upper[upper.size() - 5] = L'm';  // ...\music
  const Row rows[] = {
      {"a folder two levels down", music + L"\\Live\\", L"Live", true},
      {"no final separator", music + L"\\Live", L"", true},
      {"the folder itself, not expanded", music + L"\\", L"Music", false},
      {"other letter case", upper + L"\\Live\\", L"", false},
      {"doubled separators", music + L"\\\\Studio\\", L"Studio", true},
      {"a folder that is gone", music + L"\\Gone\\Deeper\\", L"", true},
  };
  for (const Row& row : rows) {
    // Expanded items stay expanded, so a shared dialog would carry one row's result into the next.
    win::Hwnd d = Open(L"");
    SelectPath(d, kTree, row.path);
    const win::HTreeItem selected = win::TreeGetSelection(d, kTree);
    EXPECT_EQ(selected ? win::TreeGetText(d, kTree, selected, 259) : L"", row.selected) << row.name;
    // Called only after the selection has been checked, because Temp moves it. It goes no deeper
    // than the temporary folder and so leaves Music folded or unfolded as it was.
    const win::HTreeItem temp = Temp(d);
    const win::HTreeItem m = Child(d, temp, L"Music");
    EXPECT_EQ(hptest::TreeIsExpanded(d, kTree, m), row.musicExpanded) << row.name;
  }
}

TEST_F(SelectDirTest, ItemPathReadsFromTheTopLevelDown) {
  win::Hwnd d = Open(Shown("Music/Live/2019"));
  const win::HTreeItem year = win::TreeGetSelection(d, kTree);
  EXPECT_EQ(ItemPath(d, kTree, year), WideDevice("Music/Live/2019") + L"\\");
  // With no item there are no labels to join, and only the root remains.
  EXPECT_EQ(ItemPath(d, kTree, 0), L"\\");
}

TEST_F(SelectDirTest, OkStoresTheSelectedFolderAsTheUserReadsIt) {
  win::Hwnd d = Open(Shown("Photos"));
  // Changes the selection after opening, so that the stored path must come from the tree and not
  // from the initial field. Music is available as a sibling, since the parent was expanded to
  // reach Photos.
  win::TreeSelectItem(
      d, kTree, Child(d, win::TreeGetParent(d, kTree, win::TreeGetSelection(d, kTree)), L"Music"));
  EXPECT_TRUE(Command(d, win::IDOK));
  EXPECT_TRUE(d->Ended());
  EXPECT_EQ(d->Result(), 0);
  EXPECT_EQ(win::GetDlgItemText(main_, ids::kIdcStorePath, 259), Shown("Music"));
  EXPECT_EQ(Setting(L"Directory"), Shown("Music"));
}

TEST_F(SelectDirTest, CancelAndTheBackKeyChangeNothing) {
  // With a value already stored, an unwanted write of Music would show up as a difference.
  WriteSetting(L"Directory", Shown("Photos"), 520);
  win::Hwnd d = Open(Shown("Photos"));
  // Moves the selection away from the stored folder; otherwise saving by mistake would write the
  // same text and go unnoticed.
  win::TreeSelectItem(
      d, kTree, Child(d, win::TreeGetParent(d, kTree, win::TreeGetSelection(d, kTree)), L"Music"));
  // The key message is reported as handled but does not close the picker.
  EXPECT_TRUE(win::SendMessage(d, win::Msg::HotKey, 0, 0));
  EXPECT_FALSE(d->Ended());
  EXPECT_TRUE(Command(d, ids::kCmdCancel));
  EXPECT_TRUE(d->Ended());
  EXPECT_EQ(win::GetDlgItemText(main_, ids::kIdcStorePath, 259), Shown("Photos"));
  EXPECT_EQ(Setting(L"Directory"), Shown("Photos"));
}

TEST_F(SelectDirTest, SizeChangePutsNewFolderAtTheBottomAndTheTreeAboveIt) {
  win::Hwnd d = Open(L"");
  EXPECT_FALSE(win::SendMessage(d, win::Msg::Size, 0, win::MakeLParam(300, 500)));
  const win::Rect r = win::GetDlgItemRect(d, kTree);
  const win::Rect b = win::GetDlgItemRect(d, ids::kIdcNewFolder);
  // With a margin of 2, the button spans 500 - 2 - 28 = 470 to 498 and the full width from 2 to
  // 298. The tree ends at 468, leaving a gap of 2 above the button.
  EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}),
            (std::vector<int>{2, 470, 298, 498}));
  EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
            (std::vector<int>{2, 2, 298, 468}));
  EXPECT_EQ(win::GetDlgItemText(d, ids::kIdcNewFolder, 100), L"New folder");
}

TEST_F(SelectDirTest, NewFolderMakesAFolderBelowTheSelectedOneAndSelectsIt) {
  MakeFolder("Music/Live/New folder");
  MakeFile("Music/Live/New folder 2");  // a file takes the name as well
  // The rows share one temporary folder and build on each other: the second gets "New folder 2"
  // because the first has just made "New folder". In Music/Live the first two names are taken by a
  // folder and a file, so the number goes up to 3.
  const struct {
    const char* selected;  // the store path the picker opens with
    const char* made;
  } rows[] = {
      {"Photos", "Photos/New folder"},  // a folder without subfolders shows its first one
      {"Photos", "Photos/New folder 2"},
      {"Music/Live", "Music/Live/New folder 3"},
      {"Music", "Music/New folder"},  // already unfolded: the new one joins its siblings
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.made);
    win::Hwnd d = Open(Shown(row.selected));
    // Opening selects Music without unfolding it. Expanding it here covers the case where the
    // children are already listed and the new folder has to be added to them.
    if (std::string(row.selected) == "Music")
      win::TreeExpand(d, kTree, win::TreeGetSelection(d, kTree), win::TVE_EXPAND);
    EXPECT_TRUE(Command(d, ids::kIdcNewFolder));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / row.made));
    const win::HTreeItem made = win::TreeGetSelection(d, kTree);
    ASSERT_NE(made, 0);
    EXPECT_EQ(ItemPath(d, kTree, made), WideDevice(row.made) + L"\\");
    EXPECT_FALSE(d->Ended());
    // Success is silent; a message box appears only when the folder cannot be made.
    EXPECT_TRUE(view_.Boxes().empty());
    // Ok takes it as the store folder.
    EXPECT_TRUE(Command(d, ids::kCmdOk));
    EXPECT_EQ(win::GetDlgItemText(main_, ids::kIdcStorePath, 259), Shown(row.made));
  }
}

TEST_F(SelectDirTest, NewFolderThatCannotBeMadeSaysWhyAndChangesNothing) {
  win::Hwnd d = Open(Shown("Photos"));
  const win::HTreeItem photos = win::TreeGetSelection(d, kTree);
  // The folder went away after the picker listed it.
  std::filesystem::remove(dir_.path() / "Photos");
  EXPECT_TRUE(Command(d, ids::kIdcNewFolder));
  const std::vector<hptest::ShownBox> boxes = view_.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The message names the folder in display form, followed by the system's own text for a missing
  // path.
  EXPECT_EQ(boxes[0].text, L"Cannot make a new folder in " + Shown("Photos") +
                               L": No such file or directory");
  // The item stays in the tree and stays selected, even though its folder is no longer on disk.
  EXPECT_EQ(win::TreeGetSelection(d, kTree), photos);
  EXPECT_FALSE(d->Ended());
  // With no folder selected there is nowhere to make one.
  win::TreeSelectItem(d, kTree, 0);
  EXPECT_TRUE(Command(d, ids::kIdcNewFolder));
  // The boxes accumulate over the test, so a count still at 1 means that this second command
  // showed none.
  EXPECT_EQ(view_.Boxes().size(), 1u);
  EXPECT_EQ(win::TreeGetSelection(d, kTree), 0);
}

TEST_F(SelectDirTest, ActivationFocusesTheTree) {
  win::Hwnd d = Open(L"");
  // The message moves the focus to the tree and yet is returned as not handled.
  EXPECT_FALSE(win::SendMessage(d, win::Msg::Activate, win::MakeWParam(win::WA_ACTIVE, 0), 0));
  EXPECT_EQ(d->FocusId(), kTree);
}

}  // namespace
