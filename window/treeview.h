#pragma once
// Tree view operations, by dialog and control id in the same shape as window.h: a tree control
// created at run time, sorted insertion with images, deletion of an item with its subtree,
// walking by root, sibling, parent, child and selection, labels, expansion with its
// notification, selection, and an image strip from a bitmap resource. Safe from any thread,
// except TreeExpand, which talks to the dialog's procedure and so runs on the UI thread.
#include <cstdint>
#include <string>

#include "window/dialog.h"

namespace win {

// An item of a tree; 0 is no item (and, as a parent, the top level).
using HTreeItem = std::intptr_t;
inline constexpr HTreeItem TVI_ROOT = 0;

// Adds a tree control to the dialog at `rect` (client pixels). False when the id is taken.
bool CreateTreeView(const Hwnd& dialog, int id, const std::wstring& text, const Rect& rect,
                    unsigned style);

// Inserts a child of `parent` among its siblings in sorted order of labels; returns the new
// item, 0 when there is no such control or parent.
HTreeItem TreeInsertSorted(const Hwnd& dialog, int id, HTreeItem parent,
                           const std::wstring& text, int image, int selectedImage);
// Removes the item and everything below it; a selection inside it moves to the item's parent.
bool TreeDeleteItem(const Hwnd& dialog, int id, HTreeItem item);

HTreeItem TreeGetRoot(const Hwnd& dialog, int id);  // the first top-level item
HTreeItem TreeGetNextSibling(const Hwnd& dialog, int id, HTreeItem item);
HTreeItem TreeGetParent(const Hwnd& dialog, int id, HTreeItem item);
// The item's first child; of TVI_ROOT, the first top-level item.
HTreeItem TreeGetChild(const Hwnd& dialog, int id, HTreeItem item);
HTreeItem TreeGetSelection(const Hwnd& dialog, int id);

// At most maxChars characters of the label; empty for no item.
std::wstring TreeGetText(const Hwnd& dialog, int id, HTreeItem item, std::size_t maxChars);
bool TreeSetImages(const Hwnd& dialog, int id, HTreeItem item, int image, int selectedImage);

// TVE_EXPAND or TVE_COLLAPSE. When the item's state changes (an item without children does not
// expand), the dialog's procedure gets TVN_ITEMEXPANDEDW before this returns. Collapsing moves a
// selection inside the item to the item. UI thread only.
bool TreeExpand(const Hwnd& dialog, int id, HTreeItem item, int action);
// What a view calls when the user expands or collapses an item: TreeExpand on the UI thread.
void PostTreeExpand(const Hwnd& dialog, int id, HTreeItem item, int action);

// Makes the item the selection (0: none).
bool TreeSelectItem(const Hwnd& dialog, int id, HTreeItem item);

// The tree's images: a horizontal strip of square images, as high as the bitmap, from a bitmap
// resource; white pixels are transparent.
void TreeSetImageStrip(const Hwnd& dialog, int id, int bitmapId);

}  // namespace win
