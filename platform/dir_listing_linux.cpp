/*
 * Turns a directory stream into entries that say whether they are folders, resolving links or not
 * as the search's Links value decides. A search opens by path or relative to a parent's
 * descriptor, and a failed open leaves dir_ null, which the methods test first. ForEachDirEntry
 * runs a link-following search and converts each name to wide text for its callback.
 */
#include "platform/dir_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/codepage.h"
#include "platform/paths.h"

namespace platform {

DirectorySearch::DirectorySearch(const std::string& deviceDirectory, Links links)
    : links_(links) {
  // An embedded NUL would cut the path short at c_str() and open a different folder.
  if (deviceDirectory.empty() || deviceDirectory.find('\0') != std::string::npos) return;
  dir_ = opendir(DeviceToNativePath(deviceDirectory).c_str());
}

DirectorySearch::DirectorySearch(const DirectorySearch& parent, const std::string& name)
    : links_(parent.links_) {
  if (!parent.dir_ || name.empty() || name.find('\0') != std::string::npos) return;
  const int flags =
      O_RDONLY | O_DIRECTORY | O_CLOEXEC | (links_ == Links::kOwnType ? O_NOFOLLOW : 0);
  const int fd = openat(dirfd(parent.dir_), name.c_str(), flags);
  if (fd < 0) return;
  dir_ = fdopendir(fd);
  // fdopendir takes over the descriptor only on success, and closedir then closes it; after a
  // failure it must be closed here.
  if (!dir_) close(fd);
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
    const bool follow = links_ == Links::kFollow && d->d_type == DT_LNK;
    // With kOwnType a DT_LNK entry gets false here without a stat.
    if (d->d_type != DT_UNKNOWN && !follow) {
      entry.directory = d->d_type == DT_DIR;
    } else {
      // Some file systems do not fill in the type; then, and for a link that is to be followed,
      // ask the file system.
      const int flags = links_ == Links::kFollow ? 0 : AT_SYMLINK_NOFOLLOW;
      struct stat info {};
      // A failed fstatat, as for a dangling link that is followed, makes the entry a
      // non-directory; it is still delivered.
      entry.directory =
          fstatat(dirfd(dir_), d->d_name, &info, flags) == 0 && S_ISDIR(info.st_mode);
    }
    return true;
  }
}

bool DirectorySearch::Attributes(const std::string& name, FileAttributes& attributes) const {
  if (!dir_ || name.empty() || name.find('\0') != std::string::npos) return false;
  struct stat info {};
  if (fstatat(dirfd(dir_), name.c_str(), &info, 0) != 0) return false;
  attributes.directory = S_ISDIR(info.st_mode);
  attributes.regularFile = S_ISREG(info.st_mode);
  attributes.size = static_cast<int64_t>(info.st_size);
  return true;
}

bool ForEachDirEntry(const std::wstring& deviceDir,
                     const std::function<bool(const DirEntry&)>& each) {
  if (deviceDir.find(L'\0') != std::wstring::npos) return false;
  DirectorySearch search(WideToMultiByte(deviceDir), Links::kFollow);
  if (!search.ok()) return false;
  DirectoryEntry entry;
  while (search.Next(entry)) {
    DirEntry found;
    if (!MultiByteToWide(entry.name, found.name)) continue;
    found.directory = entry.directory;
    // Stopping early still returns true: false is kept for a folder that could not be searched.
    if (!each(found)) break;
  }
  return true;
}

}  // namespace platform
