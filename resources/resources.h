#pragma once
// The program's resources by number: dialog templates, menu bars, strings and bitmaps.

namespace resources {

// Installs them in the window layer's catalogue. Start-up calls it before the first dialog
// opens; calling it again installs the same catalogue and changes nothing.
void Install();

}  // namespace resources
