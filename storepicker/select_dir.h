#pragma once
// The store directory picker (dialog 126): a lazily filled tree of the file system's folders,
// unfolded along the main window's store path on opening. "New folder" makes a folder below the
// selected one ("New folder", or "New folder 2" and on when that is taken) and selects it. Ok puts
// the selected folder into the store path field (123) and the "Directory" setting; Cancel changes
// nothing.
#include "window/types.h"

namespace storepicker {

bool SelectDirProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                   win::LParam lParam);

}  // namespace storepicker
