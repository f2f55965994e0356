#pragma once
// The selection dialog (dialog 102): the selection as a three-column list, Name, Size and Path,
// with each entry's icon, and the total size of the files under it; "Add" opens the file browser
// over it and "Delete" removes the selected rows' entries. While it runs, app::State().mainWindow names
// it.
#include <string>

#include "window/types.h"

namespace selection {

bool SelectionDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                         win::LParam lParam);

// Rebuilds the rows of list view 1017 of `dialog` (the selection dialog) from the selection, and
// the total under it.
void FillSelectionView(const win::Hwnd& dialog);

}  // namespace selection
