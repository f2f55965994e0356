#pragma once
// List view operations (report view: columns, rows of cells, a small icon per row), by dialog
// and control id in the same shape as the list box operations of window.h. Safe from any thread.
// The notifications a list view sends are in notify.h.
//
// The image list of a list view holds paths: the view shows each path's icon as the desktop
// shows it for that file or folder. A row names its icon by index into that list.
#include <string>
#include <vector>

#include "window/dialog.h"
#include "window/notify.h"

namespace win {

// Selection of whole rows instead of the first cell only.
void ListViewSetFullRowSelect(const Hwnd& dialog, int id, bool on);
// Inserts a column before `index` (at the end when past it); returns its index, -1 without
// such a control.
int ListViewInsertColumn(const Hwnd& dialog, int id, int index, const std::wstring& heading,
                         int width);
// How the column takes its width; a column starts fixed.
void ListViewSetColumnFit(const Hwnd& dialog, int id, int column, ColumnFit fit);

void ListViewDeleteAllItems(const Hwnd& dialog, int id);
// Inserts a row with `text` in its first cell and image `image` (-1: none). An unsorted view puts
// it at `index` (clamped to the rows there are); a sorted view puts it where its text belongs.
// Returns the row's actual index, -1 without such a control.
int ListViewInsertItem(const Hwnd& dialog, int id, int index, const std::wstring& text,
                       int image);
// Sets one cell; false when row or column does not exist.
bool ListViewSetItemText(const Hwnd& dialog, int id, int row, int column,
                         const std::wstring& text);
// At most maxChars characters of the cell; empty for a row or column that does not exist.
std::wstring ListViewGetItemText(const Hwnd& dialog, int id, int row, int column,
                                 std::size_t maxChars);

// The first selected row after `after` (-1: from the top); -1 when there is none.
int ListViewGetNextSelected(const Hwnd& dialog, int id, int after);
// Selects row `row` alone (-1 or a row that does not exist: none).
void ListViewSelectItem(const Hwnd& dialog, int id, int row);

// Replaces the image list: one path per image.
void ListViewSetImageList(const Hwnd& dialog, int id, std::vector<std::wstring> icons);

}  // namespace win
