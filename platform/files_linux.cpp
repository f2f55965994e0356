#include "platform/files.h"

#include <sys/stat.h>

#include "platform/paths.h"

namespace platform {

bool ReadFileAttributes(const std::string& devicePath, FileAttributes& attributes) {
  // A NUL inside the text would make the system see a shorter path than the caller meant.
  if (devicePath.empty() || devicePath.find('\0') != std::string::npos) return false;
  struct stat info {};
  if (stat(DeviceToNativePath(devicePath).c_str(), &info) != 0) return false;
  attributes.directory = S_ISDIR(info.st_mode);
  attributes.regularFile = S_ISREG(info.st_mode);
  attributes.size = static_cast<int64_t>(info.st_size);
  return true;
}

}  // namespace platform
