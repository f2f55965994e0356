/*
 * Edits and queries the rows and columns of a list view through Dialog::Change() and
 * Dialog::Read(), so each access runs under the dialog's lock and changes reach the view. The
 * lambdas run before those calls return, which lets them fill local results; a null dialog or
 * unknown control leaves the default, such as -1 or an empty text.
 */
#include "window/listview.h"

#include <algorithm>

#include "window/collate.h"

namespace win {
namespace {

bool ValidRow(const Control& c, int row) {
  return row >= 0 && row < static_cast<int>(c.rows.size());
}

}  // namespace

void ListViewSetFullRowSelect(const Hwnd& dialog, int id, bool on) {
  if (dialog) dialog->Change(id, [&](Control& c) { c.fullRowSelect = on; });
}

int ListViewInsertColumn(const Hwnd& dialog, int id, int index, const std::wstring& heading,
                         int width) {
  int at = -1;
  if (!dialog) return at;
  dialog->Change(id, [&](Control& c) {
    // An index past the end appends, and a negative one inserts at the front.
    at = std::clamp(index, 0, static_cast<int>(c.columns.size()));
    c.columns.insert(c.columns.begin() + at, ListViewColumn{heading, width, ColumnFit::kFixed});
    // Cells must stay under their headings: inserting at 1 turns {"a", "b"} into {"a", "", "b"}.
    // Rows too short to reach the new column need no filler.
    for (ListViewRow& row : c.rows)
      if (static_cast<int>(row.cells.size()) > at) row.cells.insert(row.cells.begin() + at, L"");
  });
  return at;
}

void ListViewSetColumnFit(const Hwnd& dialog, int id, int column, ColumnFit fit) {
  if (!dialog) return;
  dialog->Change(id, [&](Control& c) {
    if (column >= 0 && column < static_cast<int>(c.columns.size())) c.columns[column].fit = fit;
  });
}

void ListViewDeleteAllItems(const Hwnd& dialog, int id) {
  if (dialog) dialog->Change(id, [](Control& c) { c.rows.clear(); });
}

int ListViewInsertItem(const Hwnd& dialog, int id, int index, const std::wstring& text,
                       int image) {
  int at = -1;
  if (!dialog) return at;
  dialog->Change(id, [&](Control& c) {
    ListViewRow row;
    row.cells.push_back(text);
    row.image = image;
    // A sorted control ignores index and relies on its rows being in order by first cell. Equal
    // texts go after existing ones; "b" into "a", "c" returns 1. Callers need the returned row to
    // fill further cells.
    if (c.tmpl.style & kSorted) {
      auto pos = std::upper_bound(c.rows.begin(), c.rows.end(), text,
                                  [](const std::wstring& t, const ListViewRow& r) {
                                    return CollateLess(t, r.cells.empty() ? L"" : r.cells[0]);
                                  });
      at = static_cast<int>(pos - c.rows.begin());
    } else {
      at = std::clamp(index, 0, static_cast<int>(c.rows.size()));
    }
    c.rows.insert(c.rows.begin() + at, std::move(row));
  });
  return at;
}

bool ListViewSetItemText(const Hwnd& dialog, int id, int row, int column,
                         const std::wstring& text) {
  if (!dialog) return false;
  bool exists = false;
  dialog->Read(id, [&](const Control& c) {
    // Column 0 is accepted even before any column exists, because an inserted item always has a
    // first cell.
    exists = ValidRow(c, row) && column >= 0 && column < std::max<int>(1, c.columns.size());
  });
  if (!exists) return false;
  dialog->Change(id, [&](Control& c) {
    // The lock was released after the check above, so another thread may have removed the row.
    if (!ValidRow(c, row)) return;
    std::vector<std::wstring>& cells = c.rows[row].cells;
    // Rows grow on demand: setting column 2 of a one-cell row leaves column 1 empty.
    if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
    cells[column] = text;
  });
  return true;
}

std::wstring ListViewGetItemText(const Hwnd& dialog, int id, int row, int column,
                                 std::size_t maxChars) {
  std::wstring text;
  if (!dialog) return text;
  dialog->Read(id, [&](const Control& c) {
    if (!ValidRow(c, row) || column < 0) return;
    const std::vector<std::wstring>& cells = c.rows[row].cells;
    if (column < static_cast<int>(cells.size())) text = cells[column].substr(0, maxChars);
  });
  return text;
}

// Start with -1 and pass each result back in to walk the selection until -1 returns.
int ListViewGetNextSelected(const Hwnd& dialog, int id, int after) {
  int found = -1;
  if (!dialog) return found;
  dialog->Read(id, [&](const Control& c) {
    for (int i = std::max(after + 1, 0); i < static_cast<int>(c.rows.size()); ++i)
      if (c.rows[i].selected) {
        found = i;
        return;
      }
  });
  return found;
}

// Selects one row and clears the others; a row out of range, such as -1, clears the whole
// selection.
void ListViewSelectItem(const Hwnd& dialog, int id, int row) {
  if (!dialog) return;
  dialog->Change(id, [&](Control& c) {
    for (int i = 0; i < static_cast<int>(c.rows.size()); ++i) c.rows[i].selected = i == row;
  });
}

// Rows keep their image indices, which from now on refer to the new list.
void ListViewSetImageList(const Hwnd& dialog, int id, std::vector<std::wstring> icons) {
  if (dialog) dialog->Change(id, [&](Control& c) { c.imageList = std::move(icons); });
}

}  // namespace win
