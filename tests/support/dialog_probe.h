#pragma once
// Window-layer operations that only the tests use, in the shape of window.h: they read back what
// a procedure put into a dialog's model, or change a control as a user would in a view. The
// program's views read and change the models themselves, so these live with the tests.
#include <string>
#include <vector>

#include "window/dialog.h"
#include "window/treeview.h"

namespace hptest {

win::Hwnd Owner(const win::Hwnd& dialog);
std::wstring GetWindowText(const win::Hwnd& dialog);
std::vector<win::EditChoice> EditChoices(const win::Hwnd& dialog, int id);
bool IsMenuItemEnabled(const win::Hmenu& menu, int command);

// List box.
int ListBoxAddString(const win::Hwnd& dialog, int id, const std::wstring& text);
void ListBoxSetSelected(const win::Hwnd& dialog, int id, int index, bool selected);
void ListBoxSetCaret(const win::Hwnd& dialog, int id, int index);
win::ItemIcon ListBoxIcon(const win::Hwnd& dialog, int id, int index);

// List view.
int ListViewCount(const win::Hwnd& dialog, int id);
int ListViewGetItemImage(const win::Hwnd& dialog, int id, int row);
void ListViewSetSelected(const win::Hwnd& dialog, int id, int row, bool selected);
std::vector<std::wstring> ListViewImageList(const win::Hwnd& dialog, int id);

// Tree view.
bool TreeIsExpanded(const win::Hwnd& dialog, int id, win::HTreeItem item);

}  // namespace hptest
