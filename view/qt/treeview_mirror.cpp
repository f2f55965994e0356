// Tree views: the model's items in their order (every parent before its children), their
// expansion and the selection, with images from the control's image strip. Expanding or
// collapsing by the user goes to the model through the layer, which tells the procedure; the
// widget follows the model again on the next mirror pass.
#include <QHeaderView>
#include <QTreeWidget>
#include <unordered_map>

#include "platform/window/treeview.h"
#include "view/qt/bitmaps.h"
#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"

namespace hpqt {
namespace {

class TreeViewMirror : public ControlMirror {
 public:
  TreeViewMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client,
                 const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font), view_(new QTreeWidget(client)) {
    SetWidget(view_);
    view_->setHeaderHidden(true);
    view_->setColumnCount(1);
    view_->setUniformRowHeights(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->header()->setStretchLastSection(false);
    connect(view_, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { UserExpanded(item, win::TVE_EXPAND); });
    connect(view_, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { UserExpanded(item, win::TVE_COLLAPSE); });
    connect(view_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      if (Updating()) return;
      win::TreeSelectItem(Dialog(), Id(), HandleOf(item));
    });
  }

 private:
  static win::HTreeItem HandleOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).value<qlonglong>() : 0;
  }

  void UserExpanded(QTreeWidgetItem* item, int action) {
    if (Updating()) return;
    win::PostTreeExpand(Dialog(), Id(), HandleOf(item), action);
  }

  void UpdateContent(const win::Control& c) override {
    if (c.imageBitmap != stripId_) {
      stripId_ = c.imageBitmap;
      strip_ = c.imageBitmap ? BitmapStrip(c.imageBitmap) : std::vector<QPixmap>{};
      shown_.clear();  // every item takes its images again
    }
    std::vector<std::pair<win::HTreeItem, win::HTreeItem>> shape;
    for (const win::TreeItem& t : c.tree) shape.emplace_back(t.handle, t.parent);
    if (shape != shape_) Rebuild(c, shape);
    for (const win::TreeItem& t : c.tree) {
      QTreeWidgetItem* item = items_[t.handle];
      const QString text = ToQt(t.text);
      if (item->text(0) != text) item->setText(0, text);
      Shown& shown = shown_[t.handle];
      const int image = t.handle == c.treeCaret ? t.selectedImage : t.image;
      if (shown.image != image) {
        shown.image = image;
        item->setIcon(0, image >= 0 && image < static_cast<int>(strip_.size())
                             ? QIcon(strip_[image])
                             : QIcon());
      }
      if (item->isExpanded() != t.expanded) item->setExpanded(t.expanded);
    }
    QTreeWidgetItem* caret = c.treeCaret ? items_[c.treeCaret] : nullptr;
    if (view_->currentItem() != caret) view_->setCurrentItem(caret);
  }

  void Rebuild(const win::Control& c,
               const std::vector<std::pair<win::HTreeItem, win::HTreeItem>>& shape) {
    view_->clear();
    items_.clear();
    shown_.clear();
    for (const win::TreeItem& t : c.tree) {
      auto parent = items_.find(t.parent);
      auto* item = parent != items_.end() ? new QTreeWidgetItem(parent->second)
                                          : new QTreeWidgetItem(view_);
      item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(t.handle));
      items_[t.handle] = item;
    }
    shape_ = shape;
  }

  struct Shown {
    int image = -2;
  };

  QTreeWidget* const view_;
  int stripId_ = 0;
  std::vector<QPixmap> strip_;
  std::vector<std::pair<win::HTreeItem, win::HTreeItem>> shape_;
  std::unordered_map<win::HTreeItem, QTreeWidgetItem*> items_;
  std::unordered_map<win::HTreeItem, Shown> shown_;
};

}  // namespace

std::unique_ptr<ControlMirror> MakeTreeViewMirror(const win::Hwnd& dialog, const win::Control& c,
                                                  QWidget* client, const QFont& font) {
  return std::make_unique<TreeViewMirror>(dialog, c, client, font);
}

}  // namespace hpqt
