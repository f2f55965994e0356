// Tree views: the model's items in their order (every parent before its children), their
// expansion and the selection, with images from the control's image strip. Expanding or
// collapsing by the user goes to the model through the layer, which tells the procedure; the
// widget follows the model again on the next mirror pass. That pass changes only what differs,
// item by item, so that a folder filled on expansion keeps the view where the user left it.
// The selection is the model's: the widget never chooses an item of its own accord.
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <unordered_map>
#include <unordered_set>

#include "view/qt/bitmaps.h"
#include "view/qt/item_keys.h"
#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"
#include "window/notify.h"
#include "window/treeview.h"

namespace hpqt {
namespace {

// Qt's item views make the first item current when they take the focus with none, as if the
// user had chosen it; a tree of folders to choose from must show no choice until one is made.
class FolderTreeWidget : public QTreeWidget {
 public:
  explicit FolderTreeWidget(QWidget* parent) : QTreeWidget(parent) {}
  // True while the widget moves its current item by itself.
  bool Choosing() const { return choosing_; }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const bool hadCurrent = currentIndex().isValid();
    choosing_ = true;
    QTreeWidget::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid())
      selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    choosing_ = false;
  }

 private:
  bool choosing_ = false;
};

class TreeViewMirror : public ControlMirror {
 public:
  TreeViewMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client,
                 const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font), view_(new FolderTreeWidget(client)) {
    SetWidget(view_);
    view_->setHeaderHidden(true);
    view_->setColumnCount(1);
    view_->setUniformRowHeights(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->header()->setStretchLastSection(false);
    if (!(c.tmpl.style & win::kBorder)) view_->setFrameShape(QFrame::NoFrame);
    connect(view_, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { UserExpanded(item, win::TVE_EXPAND); });
    connect(view_, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { UserExpanded(item, win::TVE_COLLAPSE); });
    connect(view_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      if (Updating() || view_->Choosing()) return;
      // A tree's current item is its selection, also where Qt moves the current item alone
      // (Ctrl with an arrow key).
      if (item && !item->isSelected()) item->setSelected(true);
      win::TreeSelectItem(Dialog(), Id(), HandleOf(item));
    });
    connect(view_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
      win::PostNotify(Dialog(), Id(), win::NM_DBLCLK, HandleOf(item));
    });
    new ReturnKeyFilter(view_, [this] { win::PostNotify(Dialog(), Id(), win::NM_RETURN); });
  }

 private:
  static win::HTreeItem HandleOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).value<qlonglong>() : 0;
  }

  void UserExpanded(QTreeWidgetItem* item, int action) {
    if (Updating()) return;
    // The procedure lists the folder on the UI thread while the model's wait cursor is on, and
    // no repaint happens in between; the busy cursor shows here from the click until the
    // expansion has been handled.
    win::Loop* loop = Dialog()->module() ? Dialog()->module()->loop : nullptr;
    if (!loop) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    win::PostTreeExpand(Dialog(), Id(), HandleOf(item), action);
    loop->Post([] { QApplication::restoreOverrideCursor(); });
  }

  QTreeWidgetItem* ParentItem(win::HTreeItem parent) {
    if (parent == 0) return view_->invisibleRootItem();
    auto it = items_.find(parent);
    return it == items_.end() ? nullptr : it->second;
  }

  void UpdateContent(const win::Control& c) override {
    if (c.imageBitmap != stripId_) {
      stripId_ = c.imageBitmap;
      strip_ = c.imageBitmap ? BitmapStrip(c.imageBitmap) : std::vector<QPixmap>{};
      shown_.clear();  // every item takes its images again
    }
    UpdateShape(c);
    for (const win::TreeItem& t : c.tree) {
      QTreeWidgetItem* item = items_[t.handle];
      const QString text = ToQt(t.text);
      if (item->text(0) != text) item->setText(0, text);
      int& shown = shown_.try_emplace(t.handle, -2).first->second;
      const int image = t.handle == c.treeCaret ? t.selectedImage : t.image;
      if (shown != image) {
        shown = image;
        item->setIcon(0, image >= 0 && image < static_cast<int>(strip_.size())
                             ? QIcon(strip_[image])
                             : QIcon());
      }
      if (item->isExpanded() != t.expanded) item->setExpanded(t.expanded);
    }
    auto caret = items_.find(c.treeCaret);
    QTreeWidgetItem* current = caret != items_.end() ? caret->second : nullptr;
    if (view_->currentItem() != current) {
      view_->setCurrentItem(current);
      // The view scrolls to a new current item only while it is on screen; a selection made
      // before it shows (the picker unfolds its path first) is brought to the middle once it
      // does, with the folders around it in sight.
      QPointer<QTreeWidget> view = view_;
      // Only the rows scroll: a deep item would also pull the view sideways, hiding the top
      // levels' icons and unfold arrows, and every level's name starts at its indentation.
      QTimer::singleShot(0, view_, [view] {
        if (!view || !view->currentItem()) return;
        view->scrollToItem(view->currentItem(), QAbstractItemView::PositionAtCenter);
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
      });
    }
  }

  // Puts every item at its place among its siblings, making the new ones, then removes the
  // widget items whose model items are gone. New children go in before the old ones leave, so
  // an expanded folder never stands empty in between. Items keep their parent for life.
  void UpdateShape(const win::Control& c) {
    std::unordered_map<win::HTreeItem, int> placed;  // children placed so far, per parent
    std::unordered_set<win::HTreeItem> alive;
    for (const win::TreeItem& t : c.tree) {
      alive.insert(t.handle);
      auto it = items_.find(t.handle);
      if (it == items_.end()) {
        auto* made = new QTreeWidgetItem;
        made->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(t.handle));
        it = items_.emplace(t.handle, made).first;
      }
      QTreeWidgetItem* parent = ParentItem(t.parent);
      if (!parent) continue;
      // Alive siblings take the first places in model order; gone ones end up behind them.
      const int at = placed[t.parent]++;
      QTreeWidgetItem* item = it->second;
      if (parent->child(at) == item) continue;
      if (QTreeWidgetItem* holder = Holder(item)) holder->takeChild(holder->indexOfChild(item));
      parent->insertChild(at, item);
    }
    // A gone item's children are gone with it: deleting the topmost ones removes them all.
    std::vector<QTreeWidgetItem*> topmost;
    for (auto it = items_.begin(); it != items_.end();) {
      if (alive.count(it->first)) {
        ++it;
        continue;
      }
      const win::HTreeItem parent = HandleOf(it->second->parent());
      if (parent == 0 || alive.count(parent)) topmost.push_back(it->second);
      shown_.erase(it->first);
      it = items_.erase(it);
    }
    for (QTreeWidgetItem* item : topmost) delete item;
  }

  // The item that holds `item` as a child (the invisible root for a top-level item); none for
  // an item not yet in the tree.
  QTreeWidgetItem* Holder(QTreeWidgetItem* item) const {
    if (item->parent()) return item->parent();
    return view_->indexOfTopLevelItem(item) >= 0 ? view_->invisibleRootItem() : nullptr;
  }

  FolderTreeWidget* const view_;
  int stripId_ = 0;
  std::vector<QPixmap> strip_;
  std::unordered_map<win::HTreeItem, QTreeWidgetItem*> items_;
  std::unordered_map<win::HTreeItem, int> shown_;  // image shown per item, -2 for none yet
};

}  // namespace

std::unique_ptr<ControlMirror> MakeTreeViewMirror(const win::Hwnd& dialog, const win::Control& c,
                                                  QWidget* client, const QFont& font) {
  return std::make_unique<TreeViewMirror>(dialog, c, client, font);
}

}  // namespace hpqt
