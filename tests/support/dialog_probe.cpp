/*
 * Each call works on one dialog, menu or control: a reader copies a field out inside the callback
 * given to Read, and an edit goes through Change. Indexes are tested inside the callback, against
 * the control as it is at that moment. A reader's result starts at a default, which is what a null
 * dialog or an index out of range gives back.
 */
#include "tests/support/dialog_probe.h"

#include "window/window.h"

namespace hptest {
namespace {

using win::Control;

bool ValidRow(const Control& c, int row) {
  // With 3 rows, 0 to 2 pass, while -1 and 3 fail; the cast keeps the comparison signed.
  return row >= 0 && row < static_cast<int>(c.rows.size());
}

bool ValidItem(const Control& c, int index) {
  return index >= 0 && index < static_cast<int>(c.items.size());
}

}  // namespace

win::Hwnd Owner(const win::Hwnd& dialog) { return dialog ? dialog->Owner() : nullptr; }

std::wstring GetWindowText(const win::Hwnd& dialog) { return dialog ? dialog->Title() : L""; }

std::vector<win::EditChoice> EditChoices(const win::Hwnd& dialog, int id) {
  std::vector<win::EditChoice> choices;
  if (dialog) dialog->Read(id, [&](const Control& c) { choices = c.choices; });
  return choices;
}

bool IsMenuItemEnabled(const win::Hmenu& menu, int command) {
  // A null menu and a command for which IsEnabled holds no value both read as false, the same as a
  // disabled item.
  return menu && menu->IsEnabled(command).value_or(false);
}

int ListBoxAddString(const win::Hwnd& dialog, int id, const std::wstring& text) {
  return win::ListBoxAddItem(dialog, id, text, win::ItemIcon::kNone);
}

void ListBoxSetSelected(const win::Hwnd& dialog, int id, int index, bool selected) {
  if (dialog)
    dialog->Change(id, [&](Control& c) {
      if (ValidItem(c, index)) c.items[index].selected = selected;
    });
}

void ListBoxSetCaret(const win::Hwnd& dialog, int id, int index) {
  if (dialog) dialog->Change(id, [&](Control& c) { c.caret = index; });
}

win::ItemIcon ListBoxIcon(const win::Hwnd& dialog, int id, int index) {
  // Stays kNone for a bad index, so the result alone cannot tell that from an item added by
  // ListBoxAddString.
  win::ItemIcon icon = win::ItemIcon::kNone;
  if (dialog)
    dialog->Read(id, [&](const Control& c) {
      if (ValidItem(c, index)) icon = c.items[index].icon;
    });
  return icon;
}

int ListViewCount(const win::Hwnd& dialog, int id) {
  int n = 0;
  if (dialog) dialog->Read(id, [&](const Control& c) { n = static_cast<int>(c.rows.size()); });
  return n;
}

int ListViewGetItemImage(const win::Hwnd& dialog, int id, int row) {
  int image = -1;
  if (dialog)
    dialog->Read(id, [&](const Control& c) {
      if (ValidRow(c, row)) image = c.rows[row].image;
    });
  return image;
}

// Only a row whose state changes is changed, so that the view hears of nothing else.
void ListViewSetSelected(const win::Hwnd& dialog, int id, int row, bool selected) {
  if (!dialog) return;
  bool change = false;
  dialog->Read(id, [&](const Control& c) {
    change = ValidRow(c, row) && c.rows[row].selected != selected;
  });
  if (change)
    dialog->Change(id, [&](Control& c) {
      // Checked again because Read and Change are separate calls, and the row found by the first
      // may be gone by the second.
      if (ValidRow(c, row)) c.rows[row].selected = selected;
    });
}

std::vector<std::wstring> ListViewImageList(const win::Hwnd& dialog, int id) {
  std::vector<std::wstring> icons;
  if (dialog) dialog->Read(id, [&](const Control& c) { icons = c.imageList; });
  return icons;
}

bool TreeIsExpanded(const win::Hwnd& dialog, int id, win::HTreeItem item) {
  bool expanded = false;
  if (dialog)
    dialog->Read(id, [&](const Control& c) {
      // The tree is a flat list searched by handle; an item that is not in it reads as collapsed.
      for (const win::TreeItem& t : c.tree)
        if (t.handle == item) expanded = t.expanded;
    });
  return expanded;
}

}  // namespace hptest
