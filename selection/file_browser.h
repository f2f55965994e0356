#pragma once
// The file browser (dialog 109): one directory of the file system at a time in a sorted,
// multiple-selection list, folders first and marked with a folder icon and a trailing "/",
// hidden names (a leading ".") left out, each file's size at its row's right end in the units of
// the selection dialog, the directory's path above the list. Double-tapping a
// folder opens it, "Up" goes to the parent, and Ok adds every selected item of the directory on
// screen to the selection. Its directory is app::State().browseDirectory, which outlives the dialog.
#include <string>

#include "window/types.h"

namespace selection {

bool FileBrowserProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                     win::LParam lParam);

// Lists browseDirectory into the (empty) list box, shows its path and enables "Up" away from the
// root.
void FillBrowserList(const win::Hwnd& dialog);

// Where the browser starts in a run that has no LastFile setting: the home folder ("\" between
// levels and at the end).
std::wstring HomeBrowseDirectory();

// Cuts the last component from browseDirectory: \a\b\ becomes \a\ , \a\ becomes \ , and the
// root stays the root.
void BrowseUp();

// True when the directory ("\" between levels and at the end) has at least one entry.
bool CanListDirectory(const std::wstring& path);

}  // namespace selection
