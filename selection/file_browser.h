#pragma once
// The file browser (dialog 109): one directory of the file system at a time in a sorted,
// multiple-selection list, folders marked with a leading "\". Double-tapping a folder opens it,
// "Up" goes to the parent, and Ok adds every selected item of the directory on screen to the
// selection. Its directory is app::State().browseDirectory, which outlives the dialog.
#include <string>

#include "window/types.h"

namespace selection {

bool FileBrowserProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                     win::LParam lParam);

// Lists browseDirectory into the (empty) list box and enables "Up" away from the root.
void FillBrowserList(const win::Hwnd& dialog);

// Cuts the last component from browseDirectory: \a\b\ becomes \a\ , \a\ becomes \ , and the
// root stays the root.
void BrowseUp();

// True when the directory (a device path ending in "\") has at least one entry.
bool CanListDirectory(const std::wstring& path);

}  // namespace selection
