#pragma once
// The store directory picker's folder tree: a tree-view control in which a top-level item stands
// for a folder of the root "\" and every other item for a subfolder of its parent's folder.
// Folders are listed lazily: an item gets its subfolders when it is expanded, and until then at
// most one placeholder child, so that it shows an expand button. The tree is addressed by its
// dialog and control id; paths have "\" between levels. Hidden folders (a name that begins with
// ".") are left out.
#include <string>

#include "window/treeview.h"

namespace storepicker {

// "\" followed by the labels from the top-level ancestor down to the item, each followed by "\":
// \Music\Live\ for Live inside Music; "\" for no item.
std::wstring ItemPath(const win::Hwnd& dialog, int tree, win::HTreeItem item);

// Lists the item's folder (no item: the root) and makes its subfolders the item's children,
// each with its placeholder. When the folder cannot be listed, the item keeps its children.
void FillFolder(const win::Hwnd& dialog, int tree, win::HTreeItem item);

// Gives the new item its folder's first subfolder as its only child; `path` is the item's
// folder, ending in "\". True when a placeholder was inserted.
bool AddPlaceholder(const win::Hwnd& dialog, int tree, win::HTreeItem item,
                    const std::wstring& path);

// Unfolds the tree along `path` and selects its last folder. Only components ended by "\"
// count: \Music\Live\ expands Music and selects Live; \Music\Live selects nothing. Names
// compare exactly, letter case included.
void SelectPath(const win::Hwnd& dialog, int tree, const std::wstring& path);

// The first item from `first` on along its siblings whose label is exactly `label`; 0 for none.
win::HTreeItem FindSibling(const win::Hwnd& dialog, int tree, win::HTreeItem first,
                           const std::wstring& label);

void SetFolderImages(const win::Hwnd& dialog, int tree, win::HTreeItem item, int image,
                     int selectedImage);

// Images of the folder strip (bitmap 129).
inline constexpr int kClosedFolder = 0;
inline constexpr int kOpenFolder = 1;
inline constexpr int kClosedFolderSelected = 2;
inline constexpr int kOpenFolderSelected = 3;

}  // namespace storepicker
