#pragma once
// The main window's layout for any client size: the template's places are the layout at the
// template's own size. A wider window gives the width to the fields, the summary, the status
// line and the progress bar; the buttons beside the fields keep their size and stay at the right
// edge, Stop and Send share their row, and the banner block stays centred below the progress
// bar. The lock and the peer's name of a secure transfer keep their size at the right end of the
// status line's row, which then ends before them. The rows keep their heights; a taller window gives the banner more room, and the least
// client height is what the banner block needs below the progress bar.
#include "window/types.h"

namespace app {

void LayOutMainWindow(const win::Hwnd& dialog, win::ClientSize size);

}  // namespace app
