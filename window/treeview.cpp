/*
 * Keeps a tree as one flat list of items inside its control, where each item names its parent by
 * handle and siblings are ordered by their place in the list. The functions look items up by
 * handle inside the dialog's Read or Change callbacks and hand back values, not pointers into the
 * list. Insertion keeps parents ahead of their children, and deletion depends on that order.
 * Expansion stores the new state first and tells the dialog's procedure afterwards, while the
 * posted variant moves that whole step to the UI thread.
 */
#include "window/treeview.h"

#include <algorithm>

#include "window/collate.h"
#include "window/window.h"

namespace win {
namespace {

const TreeItem* FindItem(const Control& c, HTreeItem item) {
  for (const TreeItem& t : c.tree)
    if (t.handle == item) return &t;
  return nullptr;
}

TreeItem* FindItem(Control& c, HTreeItem item) {
  for (TreeItem& t : c.tree)
    if (t.handle == item) return &t;
  return nullptr;
}

// Climbs the parent links from `item`, so an item counts as inside itself. The climb ends with
// false at the top level or at a handle that is not in the list.
bool IsInside(const Control& c, HTreeItem item, HTreeItem ancestor) {
  while (item != 0) {
    if (item == ancestor) return true;
    const TreeItem* t = FindItem(c, item);
    item = t ? t->parent : 0;
  }
  return false;
}

bool HasChild(const Control& c, HTreeItem item) {
  return std::any_of(c.tree.begin(), c.tree.end(),
                     [&](const TreeItem& t) { return t.parent == item; });
}

// The first match in list order is also the first in sorted order, because insertion places
// siblings that way. Parent 0 gives the first top-level item.
HTreeItem FirstChild(const Control& c, HTreeItem parent) {
  for (const TreeItem& t : c.tree)
    if (t.parent == parent) return t.handle;
  return 0;
}

// The fallback is what callers get for a null dialog, or when Read finds no control to pass to the
// callback.
template <class T, class F>
T ReadTree(const Hwnd& dialog, int id, T fallback, F f) {
  T value = fallback;
  if (dialog) dialog->Read(id, [&](const Control& c) { value = f(c); });
  return value;
}

}  // namespace

bool CreateTreeView(const Hwnd& dialog, int id, const std::wstring& text, const Rect& rect,
                    unsigned style) {
  if (!dialog || HasDlgItem(dialog, id)) return false;
  Control c;
  c.tmpl.id = id;
  c.tmpl.kind = Kind::TreeView;
  c.tmpl.text = text;
  c.tmpl.style = style;
  c.text = text;
  c.rect = rect;
  dialog->AddControl(c);
  return true;
}

HTreeItem TreeInsertSorted(const Hwnd& dialog, int id, HTreeItem parent,
                           const std::wstring& text, int image, int selectedImage) {
  HTreeItem made = 0;
  if (!dialog) return made;
  dialog->Change(id, [&](Control& c) {
    // TVI_ROOT has no entry in the list, so it is let through without a lookup; any other unknown
    // parent leaves the result 0.
    if (parent != TVI_ROOT && !FindItem(c, parent)) return;
    // Siblings keep their order within the control's list; the new item goes before the first
    // sibling that sorts after it, or at the end, which also keeps every parent before its
    // children.
    auto at = std::find_if(c.tree.begin(), c.tree.end(), [&](const TreeItem& t) {
      // With siblings "Ash" and "Oak", a new "Elm" lands directly before "Oak". Items of other
      // parents are skipped, so they may lie between siblings.
      return t.parent == parent && CollateLess(text, t.text);
    });
    TreeItem item;
    item.handle = c.nextTreeHandle++;
    item.parent = parent;
    item.text = text;
    item.image = image;
    item.selectedImage = selectedImage;
    c.tree.insert(at, item);
    made = item.handle;
  });
  return made;
}

bool TreeDeleteItem(const Hwnd& dialog, int id, HTreeItem item) {
  bool found = false;
  if (!dialog || item == 0) return false;
  dialog->Change(id, [&](Control& c) {
    const TreeItem* t = FindItem(c, item);
    if (!t) return;
    found = true;
    const HTreeItem parent = t->parent;
    // This must come before the erase, since IsInside climbs through links that the erase removes.
    // Deleting a selected top-level item leaves 0, no selection.
    if (c.treeCaret != 0 && IsInside(c, c.treeCaret, item)) c.treeCaret = parent;
    // Parents come before their children, so one pass marks the whole subtree.
    std::vector<HTreeItem> doomed{item};
    // For items 1 (parent 0), 2 (parent 1) and 3 (parent 2), deleting 1 grows the list from {1} to
    // {1, 2} to {1, 2, 3}.
    for (const TreeItem& x : c.tree)
      if (std::find(doomed.begin(), doomed.end(), x.parent) != doomed.end())
        doomed.push_back(x.handle);
    std::erase_if(c.tree, [&](const TreeItem& x) {
      return std::find(doomed.begin(), doomed.end(), x.handle) != doomed.end();
    });
  });
  return found;
}

HTreeItem TreeGetRoot(const Hwnd& dialog, int id) {
  return ReadTree<HTreeItem>(dialog, id, 0, [](const Control& c) { return FirstChild(c, 0); });
}

HTreeItem TreeGetNextSibling(const Hwnd& dialog, int id, HTreeItem item) {
  return ReadTree<HTreeItem>(dialog, id, 0, [&](const Control& c) -> HTreeItem {
    auto it = std::find_if(c.tree.begin(), c.tree.end(),
                           [&](const TreeItem& t) { return t.handle == item; });
    if (it == c.tree.end()) return 0;
    const HTreeItem parent = it->parent;
    // Starting after the item is enough, because later siblings stand later in the list.
    auto next = std::find_if(it + 1, c.tree.end(),
                             [&](const TreeItem& t) { return t.parent == parent; });
    return next == c.tree.end() ? 0 : next->handle;
  });
}

HTreeItem TreeGetParent(const Hwnd& dialog, int id, HTreeItem item) {
  return ReadTree<HTreeItem>(dialog, id, 0, [&](const Control& c) -> HTreeItem {
    const TreeItem* t = FindItem(c, item);
    return t ? t->parent : 0;
  });
}

HTreeItem TreeGetChild(const Hwnd& dialog, int id, HTreeItem item) {
  return ReadTree<HTreeItem>(dialog, id, 0, [&](const Control& c) -> HTreeItem {
    return item == TVI_ROOT || FindItem(c, item) ? FirstChild(c, item) : 0;
  });
}

HTreeItem TreeGetSelection(const Hwnd& dialog, int id) {
  return ReadTree<HTreeItem>(dialog, id, 0, [](const Control& c) { return c.treeCaret; });
}

std::wstring TreeGetText(const Hwnd& dialog, int id, HTreeItem item, std::size_t maxChars) {
  return ReadTree<std::wstring>(dialog, id, L"", [&](const Control& c) -> std::wstring {
    const TreeItem* t = FindItem(c, item);
    return t ? t->text.substr(0, maxChars) : L"";
  });
}

bool TreeSetImages(const Hwnd& dialog, int id, HTreeItem item, int image, int selectedImage) {
  bool found = false;
  if (dialog)
    dialog->Change(id, [&](Control& c) {
      if (TreeItem* t = FindItem(c, item)) {
        t->image = image;
        t->selectedImage = selectedImage;
        found = true;
      }
    });
  return found;
}

bool TreeExpand(const Hwnd& dialog, int id, HTreeItem item, int action) {
  if (!dialog || (action != TVE_EXPAND && action != TVE_COLLAPSE)) return false;
  const bool expand = action == TVE_EXPAND;
  bool changed = false;
  dialog->Change(id, [&](Control& c) {
    TreeItem* t = FindItem(c, item);
    // An unchanged state returns false and sends no notification. Only expanding asks for
    // children, so an expanded item whose children were all deleted can still be collapsed.
    if (!t || t->expanded == expand || (expand && !HasChild(c, item))) return;
    t->expanded = expand;
    if (!expand && c.treeCaret != item && IsInside(c, c.treeCaret, item)) c.treeCaret = item;
    changed = true;
  });
  if (!changed) return false;
  // Sent once Change has returned, so the procedure sees the new state. Its answer is not used:
  // true from here means only that the state changed.
  NotifyHeader header;
  header.idFrom = id;
  header.code = TVN_ITEMEXPANDEDW;
  header.item = item;
  header.action = action;
  SendMessage(dialog, Msg::Notify, static_cast<WParam>(id), reinterpret_cast<LParam>(&header));
  return true;
}

void PostTreeExpand(const Hwnd& dialog, int id, HTreeItem item, int action) {
  if (!dialog || !dialog->module() || !dialog->module()->loop) return;
  dialog->module()->loop->Post([dialog, id, item, action] {
    // The item may be deleted before the task runs; TreeExpand then finds nothing and sends
    // nothing.
    if (!dialog->Ended()) TreeExpand(dialog, id, item, action);
  });
}

bool TreeSelectItem(const Hwnd& dialog, int id, HTreeItem item) {
  if (!dialog) return false;
  bool ok = false;
  bool same = false;
  dialog->Read(id, [&](const Control& c) {
    ok = item == 0 || FindItem(c, item);
    same = c.treeCaret == item;
  });
  // Selecting the current item again succeeds without calling Change.
  if (ok && !same) dialog->Change(id, [&](Control& c) { c.treeCaret = item; });
  return ok;
}

void TreeSetImageStrip(const Hwnd& dialog, int id, int bitmapId) {
  if (dialog) dialog->Change(id, [&](Control& c) { c.imageBitmap = bitmapId; });
}

}  // namespace win
