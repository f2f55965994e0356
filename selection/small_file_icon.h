#pragma once
// A row's icon in the selection dialog: the desktop's small icon for a file or folder. The
// window layer's image lists hold paths and the view asks the desktop for each path's icon, so
// the icon is handed on as the path that names it.
#include <string>

namespace selection {

// The native path whose icon the view shows for `path` ("\" between levels); empty (no icon)
// when the path's attributes cannot be read.
std::wstring SmallFileIcon(const std::wstring& path);

}  // namespace selection
