#pragma once
// The main window (dialog 101): its procedure and initialisation. What workers report goes
// through app/status.h, which by default lands in this window's controls.
#include <string>

#include "window/types.h"

namespace app {

bool MainDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                    win::LParam lParam);
bool InitMainWindow(const win::Hwnd& dialog);

// Shows the store folder `folder` (native path) in the desktop's file manager. The default store
// folder is made first when it is missing, as the first received file would make it. False when
// the folder is not there or is no folder, or when nothing can show folders; `why` then says so
// ("Cannot open the store folder /srv/in (No such file or directory)").
bool ShowStoreFolder(const win::Module* module, const std::string& folder, std::wstring& why);

// Ends the program as Exit does after a yes, without asking: stops every transfer and ends the
// main window and the dialog in front of it. For the desktop session ending the program
// (SIGTERM, SIGINT); on the UI thread.
void EndProgram();

// "Halcyonparcels v3.0" and the credits.
std::wstring AboutText();

}  // namespace app
