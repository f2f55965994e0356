// List boxes, list views and tree views on the Qt view: model to widget and the user's choices
// back into the model. The controls are added to a main window at run time, as a dialog makes
// its tree view.
#include <QFontMetrics>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include "tests/qt/main_view_fixture.h"
#include "tests/support/dialog_probe.h"
#include "window/listview.h"
#include "window/treeview.h"

namespace hptest {
namespace {

constexpr int kList = 5001;
constexpr int kTree = 5002;
constexpr int kReport = 5003;

class ListMirrorsTest : public MainViewTest {
 protected:
  void AddControl(int id, win::Kind kind, unsigned style) {
    win::Control c;
    c.tmpl.id = id;
    c.tmpl.kind = kind;
    c.tmpl.style = style;
    c.rect = win::Rect{10, 10, 210, 210};
    dialog_->AddControl(c);
  }
};

TEST_F(ListMirrorsTest, ListBoxShowsItsItemsAndTapsToggleTheModelsSelection) {
  AddControl(kList, win::Kind::ListBox, win::kMultiSelect | win::kNotify | win::kBorder);
  for (const wchar_t* name : {L"alpha", L"beta", L"gamma"}) hptest::ListBoxAddString(dialog_, kList, name);
  QListWidget* list = nullptr;
  ASSERT_TRUE(WaitWithEvents([&] {
    list = Control<QListWidget>(kList);
    return list && list->count() == 3;
  }));
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("beta"));

  const QPoint beta = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beta);
  EXPECT_TRUE(win::ListBoxSelected(dialog_, kList, 1));
  EXPECT_EQ(win::ListBoxCaret(dialog_, kList), 1);
  EXPECT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, kList, win::LBN_SELCHANGE); }));
  const QPoint gamma = list->visualItemRect(list->item(2)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, gamma);
  EXPECT_TRUE(win::ListBoxSelected(dialog_, kList, 1));  // a tap adds to the selection
  EXPECT_TRUE(win::ListBoxSelected(dialog_, kList, 2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beta);
  EXPECT_FALSE(win::ListBoxSelected(dialog_, kList, 1));  // and a second tap takes it away

  // The program's own changes show without echoing back as the user's.
  ASSERT_TRUE(WaitWithEvents([&] {
    int notes = 0;
    for (const Delivered& d : DeliveredMessages())
      notes += d.message == win::Msg::Command && win::LoWord(d.wParam) == kList;
    return notes == 3;
  }));
  DeliveredMessages().clear();
  hptest::ListBoxSetSelected(dialog_, kList, 0, true);
  ASSERT_TRUE(WaitWithEvents([&] { return list->item(0)->isSelected(); }));
  EXPECT_FALSE(Received(win::Msg::Command, kList, win::LBN_SELCHANGE));
}

TEST_F(ListMirrorsTest, DoubleClickPutsTheCaretOnTheItemBeforeItsNotification) {
  AddControl(kList, win::Kind::ListBox, win::kMultiSelect | win::kNotify);
  for (const wchar_t* name : {L"alpha", L"beta", L"gamma"}) hptest::ListBoxAddString(dialog_, kList, name);
  QListWidget* list = nullptr;
  ASSERT_TRUE(WaitWithEvents([&] {
    list = Control<QListWidget>(kList);
    return list && list->count() == 3;
  }));
  const QPoint gamma = list->visualItemRect(list->item(2)).center();
  // A double click arrives as a press and release, then a press that is a double click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, gamma);
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, gamma);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, gamma);
  ASSERT_TRUE(WaitWithEvents([&] { return Received(win::Msg::Command, kList, win::LBN_DBLCLK); }));
  EXPECT_EQ(win::ListBoxCaret(dialog_, kList), 2);
}

TEST_F(ListMirrorsTest, TreeViewMirrorsItemsAndTellsTheProcedureOfAnExpansion) {
  ASSERT_TRUE(win::CreateTreeView(dialog_, kTree, L"", win::Rect{0, 0, 200, 200}, 0));
  const win::HTreeItem root = win::TreeInsertSorted(dialog_, kTree, win::TVI_ROOT, L"\\", 0, 0);
  const win::HTreeItem docs = win::TreeInsertSorted(dialog_, kTree, root, L"Docs", 0, 0);
  win::TreeInsertSorted(dialog_, kTree, root, L"Apps", 0, 0);
  win::TreeInsertSorted(dialog_, kTree, docs, L"Old", 0, 0);
  QTreeWidget* tree = nullptr;
  ASSERT_TRUE(WaitWithEvents([&] {
    tree = Control<QTreeWidget>(kTree);
    return tree && tree->topLevelItemCount() == 1 && tree->topLevelItem(0)->childCount() == 2;
  }));
  QTreeWidgetItem* top = tree->topLevelItem(0);
  EXPECT_EQ(top->text(0), QStringLiteral("\\"));
  EXPECT_EQ(top->child(0)->text(0), QStringLiteral("Apps"));  // sorted in the model
  EXPECT_EQ(top->child(1)->child(0)->text(0), QStringLiteral("Old"));
  EXPECT_FALSE(top->isExpanded());

  top->setExpanded(true);  // as the user's tap on the expander does
  ASSERT_TRUE(WaitWithEvents([&] { return hptest::TreeIsExpanded(dialog_, kTree, root); }));
  EXPECT_TRUE(WaitWithEvents([&] {
    for (const Delivered& d : DeliveredMessages())
      if (d.message == win::Msg::Notify) return true;
    return false;
  }));

  win::TreeSelectItem(dialog_, kTree, docs);
  EXPECT_TRUE(WaitWithEvents([&] { return tree->currentItem() == top->child(1); }));
  tree->setCurrentItem(top->child(0));  // the user picks "Apps"
  EXPECT_EQ(win::TreeGetText(dialog_, kTree, win::TreeGetSelection(dialog_, kTree), 100), L"Apps");
}

TEST_F(ListMirrorsTest, ListViewShowsColumnsRowsAndTheUsersSelection) {
  AddControl(kReport, win::Kind::ListView, win::kReport | win::kMultiSelect | win::kBorder);
  win::ListViewInsertColumn(dialog_, kReport, 0, L"Name", 120);
  win::ListViewInsertColumn(dialog_, kReport, 1, L"Size", 60);
  win::ListViewSetImageList(dialog_, kReport, {L"/tmp", L""});
  win::ListViewInsertItem(dialog_, kReport, 0, L"notes.txt", 1);
  win::ListViewSetItemText(dialog_, kReport, 0, 1, L"12 KB");
  win::ListViewInsertItem(dialog_, kReport, 1, L"photos", 0);
  QTreeWidget* view = nullptr;
  ASSERT_TRUE(WaitWithEvents([&] {
    view = Control<QTreeWidget>(kReport);
    return view && view->topLevelItemCount() == 2 && view->columnCount() == 2;
  }));
  EXPECT_EQ(view->headerItem()->text(0), QStringLiteral("Name"));
  EXPECT_EQ(view->headerItem()->text(1), QStringLiteral("Size"));
  EXPECT_EQ(view->columnWidth(0), 120);
  const int notes = win::ListViewGetItemText(dialog_, kReport, 0, 0, 100) == L"notes.txt" ? 0 : 1;
  EXPECT_EQ(view->topLevelItem(notes)->text(1), QStringLiteral("12 KB"));
  EXPECT_FALSE(view->topLevelItem(1 - notes)->icon(0).isNull());  // the folder's icon

  view->topLevelItem(notes)->setSelected(true);
  EXPECT_EQ(win::ListViewGetNextSelected(dialog_, kReport, -1), notes);
}

// A fitted column gives way (its cells cut, down to its model width) only where that lets the
// whole list fit its width; when the list must scroll sideways anyway, its cells show whole.
// The control is 200 wide; the stretched column's model width decides which it is.
TEST_F(ListMirrorsTest, FittedColumnsAreCutOnlyWhereThatMakesTheListFit) {
  struct Case {
    int id;
    int stretchedWidth;
    bool whole;
  };
  for (const Case& c : {Case{kReport, 60, false}, Case{kReport + 10, 180, true}}) {
    SCOPED_TRACE(c.stretchedWidth);
    AddControl(c.id, win::Kind::ListView, win::kReport | win::kBorder);
    win::ListViewInsertColumn(dialog_, c.id, 0, L"Direction", 40);
    win::ListViewInsertColumn(dialog_, c.id, 1, L"What", c.stretchedWidth);
    win::ListViewSetColumnFit(dialog_, c.id, 0, win::ColumnFit::kContent);
    win::ListViewSetColumnFit(dialog_, c.id, 1, win::ColumnFit::kStretch);
    win::ListViewInsertItem(dialog_, c.id, 0, L"Received from a computer with a long name", -1);
    QTreeWidget* view = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
      view = Control<QTreeWidget>(c.id);
      return view && view->topLevelItemCount() == 1;
    }));
    const int content =
        QFontMetrics(view->font()).horizontalAdvance(view->topLevelItem(0)->text(0));
    const int room = view->viewport()->width();
    ASSERT_GT(content + c.stretchedWidth, room);
    if (c.whole) {
      EXPECT_TRUE(WaitWithEvents([&] { return view->columnWidth(0) >= content; }));
    } else {
      EXPECT_TRUE(WaitWithEvents([&] {
        return view->columnWidth(0) < content &&
               view->columnWidth(0) + view->columnWidth(1) == room;
      }));
    }
  }
}

}  // namespace
}  // namespace hptest
