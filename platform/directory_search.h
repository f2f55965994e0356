#pragma once
// A search over the entries of one directory, addressed by its device path, in the order in which
// the file system delivers them. "." and ".." are never delivered.
//
// By default an entry counts as a directory only when it is one itself: a symbolic link to a
// directory is reported as a non-directory, so that a walk over a tree never follows a link back
// up into the tree it is walking. A browser that shows one level at a time follows links
// instead, so that a linked folder opens like any other.
#include <dirent.h>

#include <string>

namespace platform {

struct DirectoryEntry {
  std::string name;  // the entry's name, local multibyte encoding
  bool directory = false;
};

enum class Links { kOwnType, kFollow };

class DirectorySearch {
 public:
  explicit DirectorySearch(const std::string& deviceDirectory, Links links = Links::kOwnType);
  ~DirectorySearch();
  DirectorySearch(const DirectorySearch&) = delete;
  DirectorySearch& operator=(const DirectorySearch&) = delete;

  // False when the directory could not be opened; the search then yields nothing.
  bool ok() const { return dir_ != nullptr; }
  // The next entry; false when there are no more (or on a read error).
  bool Next(DirectoryEntry& entry);

 private:
  DIR* dir_ = nullptr;
  Links links_;
};

}  // namespace platform
