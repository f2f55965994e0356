/*
 * Fills a folder tree level by level from the file system and translates between its items and
 * paths. ItemPath rebuilds an item's path from the labels; FillFolder lists that folder, replaces
 * the item's children and has AddPlaceholder mark each new one that can be expanded. SelectPath
 * goes from a path to an item and relies on the dialog to call FillFolder on expansion.
 */
#include "storepicker/folder_tree.h"

#include <algorithm>

#include "platform/dir_listing.h"
#include "platform/paths.h"

namespace storepicker {

namespace {

// A folder whose name begins with "." is hidden on the desktop, and no place to store files.
bool IsShownFolder(const platform::DirEntry& entry) {
  return entry.directory && !(!entry.name.empty() && entry.name.front() == L'.');
}

}  // namespace

std::wstring ItemPath(const win::Hwnd& dialog, int tree, win::HTreeItem item) {
  // Built backwards, each label reversed and followed by "\", then turned around as a whole.
  std::wstring path = L"\\";
  for (win::HTreeItem at = item; at != 0; at = win::TreeGetParent(dialog, tree, at)) {
    std::wstring label = win::TreeGetText(dialog, tree, at, platform::kPathChars);
    std::reverse(label.begin(), label.end());
    path += label;
    path += L'\\';
  }
  // For Live inside Music the loop has built \eviL\cisuM\, which turns into \Music\Live\.
  std::reverse(path.begin(), path.end());
  return path;
}

void FillFolder(const win::Hwnd& dialog, int tree, win::HTreeItem item) {
  const std::wstring folder = ItemPath(dialog, tree, item);
  // Names are gathered before any child is deleted, so a failed listing can return with the tree
  // untouched.
  std::vector<std::wstring> subfolders;
  const bool listed = platform::ForEachDirEntry(folder, [&](const platform::DirEntry& entry) {
    if (IsShownFolder(entry)) subfolders.push_back(entry.name);
    return true;
  });
  if (!listed) return;
  // Asks for the first child anew each round, since a deleted item cannot lead to its sibling; a
  // refused deletion ends the loop, or the same child would come back forever.
  for (win::HTreeItem child = win::TreeGetChild(dialog, tree, item); child != 0;
       child = win::TreeGetChild(dialog, tree, item))
    if (!win::TreeDeleteItem(dialog, tree, child)) break;
  // Top-level items hang from the tree itself.
  const win::HTreeItem parent = item == 0 ? win::TVI_ROOT : item;
  for (const std::wstring& name : subfolders) {
    const win::HTreeItem added = win::TreeInsertSorted(dialog, tree, parent, name, kClosedFolder,
                                                       kClosedFolderSelected);
    AddPlaceholder(dialog, tree, added, folder + name + L'\\');
  }
}

bool AddPlaceholder(const win::Hwnd& dialog, int tree, win::HTreeItem item,
                    const std::wstring& path) {
  std::wstring first;
  platform::ForEachDirEntry(path, [&](const platform::DirEntry& entry) {
    if (!IsShownFolder(entry)) return true;
    first = entry.name;
    return false;
  });
  if (first.empty()) return false;
  return win::TreeInsertSorted(dialog, tree, item, first, kClosedFolder,
                               kClosedFolderSelected) != 0;
}

void SelectPath(const win::Hwnd& dialog, int tree, const std::wstring& path) {
  win::HTreeItem level = win::TreeGetRoot(dialog, tree);
  std::wstring component;
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (path[i] != L'\\') {
      component += path[i];
      continue;
    }
    if (component.empty()) continue;
    const win::HTreeItem found = FindSibling(dialog, tree, level, component);
    component.clear();
    // A folder that has gone since the path was stored: unfold no further.
    if (found == 0) return;
    if (i + 1 < path.size()) {
      win::TreeExpand(dialog, tree, found, win::TVE_EXPAND);
      // Read only after expanding: the dialog's handler refills the folder, and a child fetched
      // earlier could be a deleted placeholder.
      level = win::TreeGetChild(dialog, tree, found);
    } else {
      win::TreeSelectItem(dialog, tree, found);
    }
  }
}

win::HTreeItem FindSibling(const win::Hwnd& dialog, int tree, win::HTreeItem first,
                           const std::wstring& label) {
  for (win::HTreeItem at = first; at != 0; at = win::TreeGetNextSibling(dialog, tree, at))
    if (win::TreeGetText(dialog, tree, at, platform::kPathChars) == label) return at;
  return 0;
}

void SetFolderImages(const win::Hwnd& dialog, int tree, win::HTreeItem item, int image,
                     int selectedImage) {
  win::TreeSetImages(dialog, tree, item, image, selectedImage);
}

}  // namespace storepicker
