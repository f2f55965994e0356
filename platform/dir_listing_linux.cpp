#include "platform/dir_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/codepage.h"
#include "platform/paths.h"

namespace platform {
namespace {

bool IsDirectoryEntry(int dirFd, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  return fstatat(dirFd, entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool ForEachDirEntry(const std::wstring& deviceDir,
                     const std::function<bool(const DirEntry&)>& each) {
  if (deviceDir.empty() || deviceDir.find(L'\0') != std::wstring::npos) return false;
  const std::string native = DeviceToNativePath(WideToMultiByte(deviceDir));
  DIR* dir = opendir(native.c_str());
  if (!dir) return false;
  const int fd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    DirEntry found;
    if (!MultiByteToWide(entry->d_name, found.name)) continue;
    found.directory = IsDirectoryEntry(fd, *entry);
    if (!each(found)) break;
  }
  closedir(dir);
  return true;
}

}  // namespace platform
