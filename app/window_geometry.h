#pragma once
// The main window's place on the desktop between runs: the "WindowGeometry" setting holds
// "X,Y,WIDTH,HEIGHT,MAXIMISED" (the client area in the desktop's pixels, MAXIMISED 0 or 1).
#include <string>

#include "window/dialog.h"

namespace app {

std::wstring WindowGeometryText(const win::WindowPlacement& placement);
// False, leaving `placement` unknown, for a text that is not five such numbers with a size of
// at least one pixel each way.
bool ParseWindowGeometry(const std::wstring& text, win::WindowPlacement& placement);

// Gives the window the stored place, when there is one.
void RestoreWindowGeometry(const win::Hwnd& dialog);
// Stores where the window is now, when the view has said so.
void SaveWindowGeometry(const win::Hwnd& dialog);

}  // namespace app
