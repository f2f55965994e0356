#pragma once
#include "window/types.h"

namespace app {

// Gives a secondary dialog its menu bar. When the bar cannot be made, the dialog shows
// "Menubar failed" titled "Error!" and closes; the result is then false.
bool CreateDialogMenuBar(const win::Hwnd& dialog, int menuBarId);

}  // namespace app
