#include "platform/directory_search.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/paths.h"

namespace platform {

DirectorySearch::DirectorySearch(const std::string& deviceDirectory) {
  if (deviceDirectory.empty() || deviceDirectory.find('\0') != std::string::npos) return;
  dir_ = opendir(DeviceToNativePath(deviceDirectory).c_str());
}

DirectorySearch::~DirectorySearch() {
  if (dir_) closedir(dir_);
}

bool DirectorySearch::Next(DirectoryEntry& entry) {
  if (!dir_) return false;
  for (;;) {
    const dirent* d = readdir(dir_);
    if (!d) return false;
    if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
    entry.name = d->d_name;
    if (d->d_type != DT_UNKNOWN) {
      entry.directory = d->d_type == DT_DIR;
    } else {
      // Some file systems do not fill in the type; ask for the entry itself, not a link's target.
      struct stat info {};
      entry.directory = fstatat(dirfd(dir_), d->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                        S_ISDIR(info.st_mode);
    }
    return true;
  }
}

}  // namespace platform
