#pragma once
// The files and folders named on the desktop program's command line (what a file manager's
// "Open with" passes), put into the selection before the main window opens, as if the user had
// picked them in the file browser.
#include <string>
#include <vector>

namespace selection {

// Adds each path (native form; relative to the working directory unless absolute) to the
// selection as an absolute path with "\" between levels, a folder without a trailing one. A path
// that does not exist or is too long for an entry is left out; the returned texts say which and
// why, one per path left out.
std::vector<std::string> SelectCommandLineFiles(const std::vector<std::string>& paths);

// The paths made absolute against this process's working directory and normalised (native
// form), for a copy of the program that runs elsewhere; a path that cannot be made absolute
// stays as given.
std::vector<std::string> AbsoluteNativePaths(const std::vector<std::string>& paths);

}  // namespace selection
