// List views and tree views on the Qt view, both ways: what the model holds shows in the widget,
// and what the user does to the widget reaches the model and the dialog's procedure. The
// selection dialog and the store directory picker run on real folders of a temporary directory.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/state.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "selection/selection_dialog.h"
#include "storepicker/folder_tree.h"
#include "storepicker/select_dir.h"
#include "tests/app_state_reset.h"
#include "tests/qt/qt_wait.h"
#include "tests/support/dialog_probe.h"
#include "tests/temp_dir.h"
#include "view/qt/qt_loop.h"
#include "view/qt/qt_view.h"
#include "window/listview.h"
#include "window/notify.h"
#include "window/treeview.h"
#include "window/window.h"

using selection::SelectionDialogProc;
using storepicker::ItemPath;
using storepicker::SelectDirProc;

namespace {

using hptest::WaitWithEvents;

// Notifications that reached a procedure; procedures run on the GUI thread only.
std::vector<int>& NotifyCodes() {
  static std::vector<int> codes;
  return codes;
}

bool RecordingSelectionProc(const win::Hwnd& d, win::Msg m, win::WParam w, win::LParam l) {
  if (m == win::Msg::Notify && l)
    NotifyCodes().push_back(reinterpret_cast<win::NotifyHeader*>(l)->code);
  return SelectionDialogProc(d, m, w, l);
}

class ItemViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    NotifyCodes().clear();
    ASSERT_TRUE(dir_.ok());
    module_.loop = &loop_;
    module_.view = &view_;
    app::State().instance.store(&module_);
    main_ = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, nullptr);
    app::State().mainWindow.store(main_);
  }
  void TearDown() override {
    for (const win::Hwnd& d : opened_) {
      d->SetOpen(false);
      view_.Closed(d);
    }
    WaitWithEvents([] { return true; }, std::chrono::milliseconds(50));
    ResetState();
  }
  static void ResetState() {
    hptest::ResetAppState();
  }


  // Opens the dialog on the view as a modal run does, without the nested loop: the test's own
  // waits keep the events flowing.
  win::Hwnd Open(int templateId, win::DialogProc proc) {
    win::Hwnd d = win::CreateDialogModel(&module_, templateId, main_, proc);
    EXPECT_TRUE(d);
    d->SetOpen(true);
    view_.Opened(d);
    opened_.push_back(d);
    win::SendMessage(d, win::Msg::InitDialog, 0, 0);
    const win::Rect r = d->ClientRect();
    win::SendMessage(d, win::Msg::Size, 0, win::MakeLParam(r.Width(), r.Height()));
    win::SendMessage(d, win::Msg::Activate, win::MakeWParam(win::WA_ACTIVE, 0), 0);
    EXPECT_TRUE(
        WaitWithEvents([&] { return view_.WindowOf(d) && view_.WindowOf(d)->isVisible(); }));
    return d;
  }
  QTreeWidget* Widget(const win::Hwnd& d, int id) const {
    hpqt::DialogWindow* w = view_.WindowOf(d);
    return w ? qobject_cast<QTreeWidget*>(w->ControlWidget(id)) : nullptr;
  }

  std::string Native(const std::string& relative) const {
    return (dir_.path() / relative).string();
  }
  std::string Device(const std::string& relative) const {
    return platform::NativeToDevicePath(Native(relative));
  }
  std::wstring Wide(const std::string& text) const {
    std::wstring wide;
    platform::MultiByteToWide(text, wide);
    return wide;
  }

  hptest::TempDir dir_;
  hpqt::QtLoop loop_;
  hpqt::QtView view_;
  win::Module module_;
  win::Hwnd main_;
  std::vector<win::Hwnd> opened_;
};

constexpr int kView = ids::kIdcSelectionView;
constexpr int kTree = ids::kIdcFolderTree;

class SelectionViewTest : public ItemViewsTest {
 protected:
  void SetUp() override {
    ItemViewsTest::SetUp();
    std::ofstream(dir_.path() / "a.txt") << "12345";
    std::filesystem::create_directory(dir_.path() / "Photos");
    app::State().selection = {Device("a.txt"), Device("Photos")};
    app::State().selectedFiles = app::State().selectedFolders = 1;
    dialog_ = Open(ids::kSelectionDialog, RecordingSelectionProc);
    view_widget_ = Widget(dialog_, kView);
    ASSERT_TRUE(view_widget_);
    ASSERT_TRUE(WaitWithEvents([&] { return view_widget_->topLevelItemCount() == 2; }));
  }
  QRect RowRect(int row) const {
    return view_widget_->visualItemRect(view_widget_->topLevelItem(row));
  }
  win::Hwnd dialog_;
  QTreeWidget* view_widget_ = nullptr;
};

TEST_F(SelectionViewTest, TheWidgetShowsColumnsRowsAndIcons) {
  ASSERT_EQ(view_widget_->columnCount(), 3);
  const QTreeWidgetItem* header = view_widget_->headerItem();
  EXPECT_EQ(header->text(0), "Name");
  EXPECT_EQ(header->text(1), "Size");
  EXPECT_EQ(header->text(2), "Path");
  EXPECT_EQ(view_widget_->columnWidth(1), 70);
  const QString shown = QString::fromStdString(dir_.path().string()) + "/";
  QTreeWidgetItem* file = view_widget_->topLevelItem(0);
  EXPECT_EQ(file->text(0), "a.txt");
  EXPECT_EQ(file->text(1), "5 B");
  EXPECT_EQ(file->text(2), shown);
  EXPECT_FALSE(file->icon(0).isNull());
  QTreeWidgetItem* folder = view_widget_->topLevelItem(1);
  EXPECT_EQ(folder->text(0), "Photos");
  EXPECT_EQ(folder->text(1), "");
  EXPECT_FALSE(folder->icon(0).isNull());
}

TEST_F(SelectionViewTest, AClickSelectsARowInTheModelAndDeleteRemovesIt) {
  QTest::mouseClick(view_widget_->viewport(), Qt::LeftButton, {}, RowRect(1).center());
  ASSERT_TRUE(
      WaitWithEvents([&] { return win::ListViewGetNextSelected(dialog_, kView, -1) == 1; }));
  auto* remove =
      qobject_cast<QPushButton*>(view_.WindowOf(dialog_)->ControlWidget(ids::kIdcDelete));
  ASSERT_TRUE(remove);
  QTest::mouseClick(remove, Qt::LeftButton);
  ASSERT_TRUE(WaitWithEvents([&] { return view_widget_->topLevelItemCount() == 1; }));
  EXPECT_EQ(app::State().selection, (std::vector<std::string>{Device("a.txt")}));
  EXPECT_EQ(app::State().selectedFolders, 0);
  EXPECT_EQ(view_widget_->topLevelItem(0)->text(0), "a.txt");
}

TEST_F(SelectionViewTest, DoubleClickAndEnterReachTheDialog) {
  // A double click arrives as a press and release, then a press that is a double click.
  const QPoint row = RowRect(0).center();
  QTest::mouseClick(view_widget_->viewport(), Qt::LeftButton, {}, row);
  QTest::mousePress(view_widget_->viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(view_widget_->viewport(), Qt::LeftButton, {}, row);
  EXPECT_TRUE(WaitWithEvents(
      [] { return std::count(NotifyCodes().begin(), NotifyCodes().end(), win::NM_DBLCLK) == 1; }));
  EXPECT_FALSE(dialog_->Ended());
  // The dialog does nothing with Enter, which then presses its Ok.
  view_widget_->setFocus();
  QTest::keyClick(view_widget_, Qt::Key_Return);
  EXPECT_TRUE(WaitWithEvents([&] { return dialog_->Ended(); }));
  EXPECT_EQ(std::count(NotifyCodes().begin(), NotifyCodes().end(), win::NM_RETURN), 1);
}

class FolderTreeViewTest : public ItemViewsTest {
 protected:
  void SetUp() override {
    ItemViewsTest::SetUp();
    for (const char* f : {"Music/Live/2019", "Music/Live/2020", "Music/Studio", "Photos"})
      std::filesystem::create_directories(dir_.path() / f);
    win::SetDlgItemText(main_, ids::kIdcStorePath,
                        platform::DeviceToDisplayPath(Wide(Device("Music"))) + L"/");
    dialog_ = Open(ids::kSelectDirDialog, SelectDirProc);
    tree_ = Widget(dialog_, kTree);
    ASSERT_TRUE(tree_);
    ASSERT_TRUE(WaitWithEvents([&] { return Current() == "Music"; }));
  }
  QString Current() const { return tree_->currentItem() ? tree_->currentItem()->text(0) : ""; }
  static QStringList Labels(const QTreeWidgetItem* item) {
    QStringList labels;
    for (int i = 0; i < item->childCount(); ++i) labels << item->child(i)->text(0);
    return labels;
  }
  win::HTreeItem Selected() const { return win::TreeGetSelection(dialog_, kTree); }

  win::Hwnd dialog_;
  QTreeWidget* tree_ = nullptr;
};

TEST_F(FolderTreeViewTest, TheWidgetShowsTheUnfoldedPathWithItsImages) {
  QTreeWidgetItem* music = tree_->currentItem();
  ASSERT_TRUE(music->parent());
  EXPECT_TRUE(music->parent()->isExpanded());
  EXPECT_FALSE(music->isExpanded());
  EXPECT_EQ(Labels(music).size(), 1);  // the placeholder gives it an expand button
  EXPECT_FALSE(music->icon(0).isNull());
  EXPECT_EQ(Labels(music->parent()), (QStringList{"Music", "Photos"}));
}

// On opening, the store folder is the one selected item, every folder above it unfolded, and it
// stays so when the tree takes the keyboard focus.
TEST_F(FolderTreeViewTest, OnOpeningTheStoreFolderIsSelectedWithItsParentsUnfolded) {
  view_.WindowOf(dialog_)->activateWindow();
  ASSERT_TRUE(WaitWithEvents([&] { return tree_->hasFocus(); }));
  WaitWithEvents([] { return false; }, std::chrono::milliseconds(50));
  QTreeWidgetItem* music = tree_->currentItem();
  ASSERT_TRUE(music);
  EXPECT_EQ(music->text(0), "Music");
  EXPECT_EQ(tree_->selectedItems(), QList<QTreeWidgetItem*>{music});
  EXPECT_EQ(ItemPath(dialog_, kTree, Selected()), Wide(Device("Music")) + L"\\");
  int depth = 0;
  for (QTreeWidgetItem* up = music->parent(); up; up = up->parent(), ++depth)
    EXPECT_TRUE(up->isExpanded()) << up->text(0).toStdString();
  const std::filesystem::path parents = dir_.path().relative_path();
  EXPECT_EQ(depth, std::distance(parents.begin(), parents.end()));
}

TEST_F(FolderTreeViewTest, ArrowsMoveTheSelectionAndExpandOrCollapseFolders) {
  QTreeWidgetItem* music = tree_->currentItem();
  tree_->setFocus();
  QTest::keyClick(tree_, Qt::Key_Right);  // expands Music: its folder is listed
  ASSERT_TRUE(WaitWithEvents([&] {
    return hptest::TreeIsExpanded(dialog_, kTree, Selected()) && Labels(music).size() == 2;
  }));
  EXPECT_EQ(Labels(music), (QStringList{"Live", "Studio"}));
  EXPECT_TRUE(music->isExpanded());

  QTest::keyClick(tree_, Qt::Key_Down);
  ASSERT_TRUE(
      WaitWithEvents([&] { return win::TreeGetText(dialog_, kTree, Selected(), 259) == L"Live"; }));
  EXPECT_EQ(Current(), "Live");

  QTest::keyClick(tree_, Qt::Key_Right);  // Live's placeholder gives way to both its folders
  QTreeWidgetItem* live = tree_->currentItem();
  ASSERT_TRUE(WaitWithEvents([&] { return Labels(live) == QStringList({"2019", "2020"}); }));

  QTest::keyClick(tree_, Qt::Key_Left);  // folds Live again, keeping its children
  ASSERT_TRUE(WaitWithEvents([&] { return !hptest::TreeIsExpanded(dialog_, kTree, Selected()); }));
  EXPECT_FALSE(live->isExpanded());
  EXPECT_EQ(Labels(live), (QStringList{"2019", "2020"}));
}

TEST_F(FolderTreeViewTest, EnterChoosesTheSelectedFolder) {
  tree_->setFocus();
  QTest::keyClick(tree_, Qt::Key_Down);  // from Music to Photos
  ASSERT_TRUE(WaitWithEvents([&] { return Current() == "Photos"; }));
  QTest::keyClick(tree_, Qt::Key_Return);
  ASSERT_TRUE(WaitWithEvents([&] { return dialog_->Ended(); }));
  EXPECT_EQ(win::GetDlgItemText(main_, ids::kIdcStorePath, 259),
            platform::DeviceToDisplayPath(Wide(Device("Photos"))) + L"/");
}

// An empty store path opens the picker with nothing chosen, also once the tree has the keyboard
// focus, and Ok then leaves the path empty.
// A secondary dialog takes the desktop's keys: Escape and Alt+C cancel, Ctrl+Return and Alt+O
// are Ok, whichever control has the focus.
TEST_F(FolderTreeViewTest, EscapeAndAltCCancelWhileCtrlReturnAndAltOAreOk) {
  const std::wstring before = win::GetDlgItemText(main_, ids::kIdcStorePath, 259);
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool ok;
  } rows[] = {
      {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
      {"Alt+C", Qt::Key_C, Qt::AltModifier, false},
      {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, true},
      {"Alt+O", Qt::Key_O, Qt::AltModifier, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    win::SetDlgItemText(main_, ids::kIdcStorePath, before);
    win::Hwnd d = Open(ids::kSelectDirDialog, SelectDirProc);
    QTreeWidget* tree = Widget(d, kTree);
    ASSERT_TRUE(tree);
    view_.WindowOf(d)->activateWindow();
    ASSERT_TRUE(WaitWithEvents([&] { return tree->hasFocus() && tree->currentItem(); }));
    QTest::keyClick(tree, Qt::Key_Down);  // from Music to Photos
    ASSERT_TRUE(WaitWithEvents([&] { return tree->currentItem()->text(0) == "Photos"; }));
    QTest::keyClick(tree, row.key, row.modifiers);
    ASSERT_TRUE(WaitWithEvents([&] { return d->Ended(); }));
    EXPECT_EQ(win::GetDlgItemText(main_, ids::kIdcStorePath, 259),
              row.ok ? platform::DeviceToDisplayPath(Wide(Device("Photos"))) + L"/" : before);
  }
}

// A store folder many levels down is brought into view by its rows only: the view stays at its
// left edge, where the top levels' unfold arrows and icons are.
TEST_F(ItemViewsTest, ADeepStoreFolderScrollsThePickerDownNotSideways) {
  std::string deep = "Archive";
  for (int level = 0; level < 24; ++level) deep += "/Level" + std::to_string(level);
  std::filesystem::create_directories(dir_.path() / deep);
  win::SetDlgItemText(main_, ids::kIdcStorePath,
                      platform::DeviceToDisplayPath(Wide(Device(deep))) + L"/");
  win::Hwnd d = Open(ids::kSelectDirDialog, SelectDirProc);
  QTreeWidget* tree = Widget(d, kTree);
  ASSERT_TRUE(tree);
  ASSERT_TRUE(WaitWithEvents(
      [&] { return tree->currentItem() && tree->currentItem()->text(0) == "Level23"; }));
  QScrollBar* across = tree->horizontalScrollBar();
  // Deep enough that the row's name lies past the view's right edge.
  ASSERT_TRUE(WaitWithEvents([&] { return across->maximum() > 0; }));
  WaitWithEvents([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(across->value(), across->minimum());
  const QRect row = tree->visualItemRect(tree->currentItem());
  EXPECT_GE(row.top(), 0);
  EXPECT_LE(row.bottom(), tree->viewport()->height());
}

TEST_F(ItemViewsTest, AnEmptyStorePathOpensThePickerWithNoChoiceAndOkKeepsItEmpty) {
  win::SetDlgItemText(main_, ids::kIdcStorePath, L"");
  win::Hwnd d = Open(ids::kSelectDirDialog, SelectDirProc);
  QTreeWidget* tree = Widget(d, kTree);
  ASSERT_TRUE(tree);
  ASSERT_GT(tree->topLevelItemCount(), 0);
  view_.WindowOf(d)->activateWindow();
  ASSERT_TRUE(WaitWithEvents([&] { return tree->hasFocus(); }));
  tree->clearFocus();
  tree->setFocus(Qt::TabFocusReason);  // the way Qt would choose an item of its own accord
  WaitWithEvents([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(win::TreeGetSelection(d, kTree), 0);
  EXPECT_EQ(tree->currentItem(), nullptr);
  EXPECT_TRUE(tree->selectedItems().isEmpty());

  hpqt::SoftKeyBar* bar = view_.WindowOf(d)->Bar();
  ASSERT_TRUE(bar);
  QTest::mouseClick(bar->Right(), Qt::LeftButton);  // Ok
  ASSERT_TRUE(WaitWithEvents([&] { return d->Ended(); }));
  EXPECT_EQ(win::GetDlgItemText(main_, ids::kIdcStorePath, 259), L"");
}

// The first arrow key is the user's choice: it selects the first folder, in model and widget.
TEST_F(ItemViewsTest, WithNoChoiceTheFirstArrowKeyChoosesTheFirstFolder) {
  win::SetDlgItemText(main_, ids::kIdcStorePath, L"");
  win::Hwnd d = Open(ids::kSelectDirDialog, SelectDirProc);
  QTreeWidget* tree = Widget(d, kTree);
  ASSERT_TRUE(tree);
  view_.WindowOf(d)->activateWindow();
  ASSERT_TRUE(WaitWithEvents([&] { return tree->hasFocus(); }));
  QTest::keyClick(tree, Qt::Key_Down);
  ASSERT_TRUE(WaitWithEvents([&] { return win::TreeGetSelection(d, kTree) != 0; }));
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  EXPECT_TRUE(tree->topLevelItem(0)->isSelected());
  EXPECT_EQ(win::TreeGetText(d, kTree, win::TreeGetSelection(d, kTree), 259),
            tree->topLevelItem(0)->text(0).toStdWString());
}

}  // namespace
