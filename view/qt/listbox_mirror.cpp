// List boxes. The model keeps the items in their order (sorted boxes sort on insertion), so the
// widget shows them as they are and never sorts by itself. A multiple-selection box toggles an
// item per tap. Selection changes by the user go into the model, caret included, before any
// notification; a double click sets the caret to the item that was double-clicked. An item's
// icon is the desktop's folder or file icon, and its detail (a file's size) stands at the row's
// right end; a name too long for the rest of the row loses its middle.
#include <QApplication>
#include <QFileIconProvider>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "view/qt/item_keys.h"
#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"
#include "window/window.h"

namespace hpqt {
namespace {

// An entry as shown: names and paths read left to right also in a right-to-left window, so
// that the "/" of a folder stays after its name.
QString Shown(const std::wstring& text) {
  const QString shown = ToQt(text);
  if (QGuiApplication::layoutDirection() != Qt::RightToLeft) return shown;
  return QChar(0x200e) + shown + QChar(0x200e);
}

// Where an item keeps its detail.
constexpr int kDetailRole = Qt::UserRole + 2;

// The row as the style draws it, its text cut short of the detail, and the detail right-aligned
// in the text's colour.
class DetailDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QString detail = index.data(kDetailRole).toString();
    if (detail.isEmpty()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const int detailWidth = opt.fontMetrics.horizontalAdvance(detail) + kGap;
    opt.text = opt.fontMetrics.elidedText(opt.text, Qt::ElideMiddle,
                                          std::max(0, textRect.width() - detailWidth));
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    painter->drawText(textRect.adjusted(0, 0, -kGap / 2, 0), Qt::AlignRight | Qt::AlignVCenter,
                      detail);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString detail = index.data(kDetailRole).toString();
    if (!detail.isEmpty()) size.rwidth() += option.fontMetrics.horizontalAdvance(detail) + kGap;
    return size;
  }

 private:
  static constexpr int kGap = 16;  // pixels between a name and its detail
};

class ListBoxMirror : public ControlMirror {
 public:
  ListBoxMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client,
                const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font),
        list_(new QListWidget(client)),
        notify_((c.tmpl.style & win::kNotify) != 0) {
    SetWidget(list_);
    list_->setSelectionMode((c.tmpl.style & win::kMultiSelect) ? QAbstractItemView::MultiSelection
                                                               : QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new DetailDelegate(list_));
    if (!(c.tmpl.style & win::kBorder)) list_->setFrameShape(QFrame::NoFrame);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
      if (Updating()) return;
      WriteSelection(list_->currentRow());
      if (notify_) win::PostCommand(Dialog(), Id(), win::LBN_SELCHANGE);
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      WriteSelection(list_->row(item));
      win::PostCommand(Dialog(), Id(), win::LBN_DBLCLK);
    });
    // Enter on the current item is a keyboard user's double-tap.
    new ReturnKeyFilter(list_, [this] {
      if (list_->currentRow() < 0) return;
      WriteSelection(list_->currentRow());
      win::PostCommand(Dialog(), Id(), win::LBN_DBLCLK);
    });
  }

 private:
  void WriteSelection(int caret) {
    std::vector<bool> selected(static_cast<std::size_t>(list_->count()));
    for (int i = 0; i < list_->count(); ++i) selected[i] = list_->item(i)->isSelected();
    Dialog()->Change(Id(), [&](win::Control& control) {
      for (std::size_t i = 0; i < control.items.size() && i < selected.size(); ++i)
        control.items[i].selected = selected[i];
      control.caret = caret;
    });
  }

  void UpdateContent(const win::Control& c) override {
    const int count = static_cast<int>(c.items.size());
    // A list filled anew (another folder) starts at its top, not at the old scroll offset.
    const bool refilled =
        count == 0 || list_->count() == 0 || list_->item(0)->text() != Shown(c.items[0].text);
    while (list_->count() > count) delete list_->takeItem(list_->count() - 1);
    for (int i = 0; i < count; ++i) {
      const QString text = Shown(c.items[i].text);
      if (i >= list_->count()) list_->addItem(text);
      QListWidgetItem* item = list_->item(i);
      if (item->text() != text) item->setText(text);
      if (item->isSelected() != c.items[i].selected) item->setSelected(c.items[i].selected);
      const QString detail = ToQt(c.items[i].detail);
      if (item->data(kDetailRole).toString() != detail) {
        item->setData(kDetailRole, detail);
        // A narrow list still tells the size of a file whose name it cuts short.
        item->setToolTip(detail.isEmpty() ? QString() : text + QStringLiteral(" \u2014 ") + detail);
      }
      const int icon = static_cast<int>(c.items[i].icon);
      if (item->data(kIconRole).toInt() != icon || !item->data(kIconRole).isValid()) {
        item->setData(kIconRole, icon);
        item->setIcon(IconFor(c.items[i].icon));
      }
    }
    if (list_->currentRow() != c.caret) {
      const QModelIndex at = c.caret >= 0 && c.caret < count ? list_->model()->index(c.caret, 0)
                                                              : QModelIndex();
      // Moving the caret must not change the selection.
      list_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    }
    if (refilled) list_->scrollToTop();
  }

  // Where an item keeps which icon it shows.
  static constexpr int kIconRole = Qt::UserRole + 1;

  QIcon IconFor(win::ItemIcon icon) const {
    switch (icon) {
      case win::ItemIcon::kFolder: return icons_.icon(QFileIconProvider::Folder);
      case win::ItemIcon::kFile: return icons_.icon(QFileIconProvider::File);
      case win::ItemIcon::kNone: break;
    }
    return QIcon();
  }

  QListWidget* const list_;
  const bool notify_;
  QFileIconProvider icons_;
};

}  // namespace

std::unique_ptr<ControlMirror> MakeListBoxMirror(const win::Hwnd& dialog, const win::Control& c,
                                                 QWidget* client, const QFont& font) {
  return std::make_unique<ListBoxMirror>(dialog, c, client, font);
}

}  // namespace hpqt
