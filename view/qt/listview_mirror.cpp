// List views in report form: a header of columns and one row per item with a small icon. The
// image list holds paths; each row's icon is the desktop's icon for the path its image names.
// The user's selection goes into the model; a double click and Enter go to the dialog as the
// list view's notifications, and Enter that the dialog leaves alone presses its Ok. Every cell
// carries its text as its tool tip too, for columns narrower than what they hold. Columns take
// their widths as the model says: fixed, fitted to their cells, or the room the others leave;
// a cell too narrow for its text loses the text's middle, which keeps a path's ends readable.
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "view/qt/item_keys.h"
#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"
#include "window/notify.h"

namespace hpqt {
namespace {

// The widest cell of a column, which Qt measures but keeps to its subclasses.
class ReportWidget : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  using QTreeWidget::sizeHintForColumn;
};

class ListViewMirror : public ControlMirror {
 public:
  ListViewMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client,
                 const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font), view_(new ReportWidget(client)) {
    SetWidget(view_);
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setItemsExpandable(false);
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionsMovable(false);
    view_->setColumnCount(0);
    view_->setTextElideMode(Qt::ElideMiddle);
    view_->viewport()->installEventFilter(this);
    connect(view_, &QTreeWidget::itemSelectionChanged, this, [this] {
      if (Updating()) return;
      std::vector<bool> selected(static_cast<std::size_t>(view_->topLevelItemCount()));
      for (int i = 0; i < view_->topLevelItemCount(); ++i)
        selected[i] = view_->topLevelItem(i)->isSelected();
      Dialog()->Change(Id(), [&](win::Control& control) {
        for (std::size_t i = 0; i < control.rows.size() && i < selected.size(); ++i)
          control.rows[i].selected = selected[i];
      });
      win::PostNotify(Dialog(), Id(), win::LVN_ITEMCHANGED);
    });
    connect(view_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
      win::PostNotify(Dialog(), Id(), win::NM_DBLCLK, view_->indexOfTopLevelItem(item));
    });
    new ReturnKeyFilter(view_, [this] { win::PostNotify(Dialog(), Id(), win::NM_RETURN); });
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_->viewport() && event->type() == QEvent::Resize) FitColumns();
    return false;
  }

  void UpdateContent(const win::Control& c) override {
    UpdateColumns(c);
    UpdateIcons(c);
    const int count = static_cast<int>(c.rows.size());
    while (view_->topLevelItemCount() > count)
      delete view_->takeTopLevelItem(view_->topLevelItemCount() - 1);
    for (int i = 0; i < count; ++i) {
      if (i >= view_->topLevelItemCount()) view_->addTopLevelItem(new QTreeWidgetItem);
      QTreeWidgetItem* item = view_->topLevelItem(i);
      const win::ListViewRow& row = c.rows[i];
      for (int col = 0; col < view_->columnCount(); ++col) {
        const QString text =
            col < static_cast<int>(row.cells.size()) ? ToQt(row.cells[col]) : QString();
        if (item->text(col) != text) {
          item->setText(col, text);
          item->setToolTip(col, text);
        }
      }
      if (shownImage_.size() <= static_cast<std::size_t>(i)) shownImage_.resize(i + 1, -2);
      if (shownImage_[i] != row.image) {
        shownImage_[i] = row.image;
        item->setIcon(0, row.image >= 0 && row.image < static_cast<int>(icons_.size())
                             ? icons_[row.image]
                             : QIcon());
      }
      if (item->isSelected() != row.selected) item->setSelected(row.selected);
    }
    shownImage_.resize(static_cast<std::size_t>(count));
    FitColumns();
  }

  // Fitted columns as wide as their widest cell or heading, stretched ones the rest; a fitted
  // column gives way first when the stretched ones would fall below their own widths, but only
  // where that makes everything fit: a list that scrolls sideways anyway shows its cells whole
  // rather than cut ("Rec…ed").
  void FitColumns() {
    const int count = std::min(view_->columnCount(), static_cast<int>(columns_.size()));
    if (count == 0) return;
    std::vector<int> widths(static_cast<std::size_t>(count));
    int fixed = 0, stretchMinimum = 0, stretched = 0;
    for (int i = 0; i < count; ++i) {
      const win::ListViewColumn& column = columns_[i];
      int width = column.width;
      if (column.fit == win::ColumnFit::kContent)
        width = std::max({width, view_->sizeHintForColumn(i),
                          view_->header()->sectionSizeHint(i)});
      widths[i] = width;
      if (column.fit == win::ColumnFit::kStretch) {
        stretchMinimum += width;
        ++stretched;
      } else {
        fixed += width;
      }
    }
    if (stretched > 0) {
      const int room = view_->viewport()->width();
      int over = fixed + stretchMinimum - room;
      int shrinkable = 0;
      for (int i = 0; i < count; ++i)
        if (columns_[i].fit == win::ColumnFit::kContent)
          shrinkable += widths[i] - columns_[i].width;
      if (over > shrinkable) over = 0;
      // Fitted columns shrink, down to their model widths, from the last one back.
      for (int i = count - 1; i >= 0 && over > 0; --i) {
        if (columns_[i].fit != win::ColumnFit::kContent) continue;
        const int give = std::min(over, widths[i] - columns_[i].width);
        widths[i] -= give;
        fixed -= give;
        over -= give;
      }
      // Stretched columns share the rest evenly, the last one taking what the division leaves.
      int rest = std::max(0, room - fixed);
      for (int i = 0, left = stretched; i < count; ++i) {
        if (columns_[i].fit != win::ColumnFit::kStretch) continue;
        const int share = left == 1 ? rest : rest / left;
        widths[i] = std::max(columns_[i].width, share);
        rest -= share;
        --left;
      }
    }
    for (int i = 0; i < count; ++i)
      if (view_->columnWidth(i) != widths[i]) view_->setColumnWidth(i, widths[i]);
  }

  void UpdateColumns(const win::Control& c) {
    const int count = static_cast<int>(c.columns.size());
    if (view_->columnCount() != count) view_->setColumnCount(count);
    QStringList headings;
    for (const win::ListViewColumn& column : c.columns) headings << ToQt(column.heading);
    if (headings != shownHeadings_) {
      view_->setHeaderLabels(headings);
      shownHeadings_ = headings;
    }
    columns_ = c.columns;
  }

  void UpdateIcons(const win::Control& c) {
    if (c.imageList == shownImageList_) return;
    shownImageList_ = c.imageList;
    icons_.clear();
    QFileIconProvider provider;
    for (const std::wstring& path : c.imageList)
      icons_.push_back(path.empty() ? QIcon() : provider.icon(QFileInfo(ToQt(path))));
    shownImage_.assign(shownImage_.size(), -2);  // every row takes its icon again
  }

  ReportWidget* const view_;
  QStringList shownHeadings_;
  std::vector<win::ListViewColumn> columns_;
  std::vector<std::wstring> shownImageList_;
  std::vector<QIcon> icons_;
  std::vector<int> shownImage_;
};

}  // namespace

std::unique_ptr<ControlMirror> MakeListViewMirror(const win::Hwnd& dialog, const win::Control& c,
                                                  QWidget* client, const QFont& font) {
  return std::make_unique<ListViewMirror>(dialog, c, client, font);
}

}  // namespace hpqt
