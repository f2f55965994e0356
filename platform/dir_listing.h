#pragma once
// Listing one directory, addressed by its device path (see platform/paths.h), through opendir
// and readdir: the entries come in the order in which the file system delivers them. "." and
// ".." are never delivered.
//
// DirectorySearch gives multibyte names. By default an entry counts as a directory only when it
// is one itself: a symbolic link to a directory is reported as a non-directory, so that a walk
// over a tree never follows a link back up into the tree it is walking. ForEachDirEntry, for the
// browsers that show one level at a time, gives wide names and follows links, so that a linked
// folder opens like any other.
#include <dirent.h>

#include <functional>
#include <string>

#include "platform/files.h"

namespace platform {

struct DirectoryEntry {
  std::string name;  // the entry's name, local multibyte encoding
  bool directory = false;
};

enum class Links { kOwnType, kFollow };

class DirectorySearch {
 public:
  explicit DirectorySearch(const std::string& deviceDirectory, Links links = Links::kOwnType);
  // Lists the folder `name` that `parent` delivered, opened relative to the parent's own handle
  // rather than along its full path again. With kOwnType a symbolic link there is not opened.
  DirectorySearch(const DirectorySearch& parent, const std::string& name);
  ~DirectorySearch();
  DirectorySearch(const DirectorySearch&) = delete;
  DirectorySearch& operator=(const DirectorySearch&) = delete;

  // False when the directory could not be opened; the search then yields nothing.
  bool ok() const { return dir_ != nullptr; }
  // The next entry; false when there are no more (or on a read error).
  bool Next(DirectoryEntry& entry);
  // The attributes of the entry `name` of this folder (symbolic links followed), read relative
  // to the folder; false when they cannot be read or the search did not open.
  bool Attributes(const std::string& name, FileAttributes& attributes) const;

 private:
  DIR* dir_ = nullptr;
  Links links_;
};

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
