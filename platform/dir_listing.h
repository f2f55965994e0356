#pragma once
// Listing a directory, addressed by a wide device path: the stand-in for the device's directory
// search (FindFirstFileW / FindNextFileW over "path\*"). Names come back wide, with the
// directory mark that the search's attribute bits carry.
#include <functional>
#include <string>

namespace platform {

struct DirEntry {
  std::wstring name;
  bool directory = false;  // symbolic links count as what they point to
};

// Calls `each` for the entries of `deviceDir` ("\" is the root; a final "\" is optional), in the
// order the file system yields them, until `each` returns false. "." and ".." are left out, and
// so are names that are not valid text in the local encoding, since no path built from their
// wide form would reach them again. False when the directory cannot be opened.
bool ForEachDirEntry(const std::wstring& deviceDir,
                     const std::function<bool(const DirEntry&)>& each);

}  // namespace platform
