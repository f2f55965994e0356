#pragma once
// The main window (dialog 101): its procedure and initialisation. What workers report goes
// through app/status.h, which by default lands in this window's controls.
#include <string>

#include "window/types.h"

namespace app {

bool MainDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                    win::LParam lParam);
bool InitMainWindow(const win::Hwnd& dialog);

// "Halcyonparcels v3.0" and the credits.
std::wstring AboutText();

}  // namespace app
