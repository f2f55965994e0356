#include "platform/net_devices.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/codepage.h"

namespace platform {

namespace {

int OpenNetDirectory(const std::string& sysfsRoot) {
  const std::string path = sysfsRoot + "/class/net";
  return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The interface index of entry `name`, or -1 when it has none (sysfs keeps a few plain files
// such as "bonding_masters" beside the interfaces).
long ReadIfIndex(int directory, const char* name) {
  const std::string path = std::string(name) + "/ifindex";
  const int file = ::openat(directory, path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return -1;
  char text[32] = {};
  const ssize_t got = ::read(file, text, sizeof text - 1);
  ::close(file);
  if (got <= 0) return -1;
  char* end = nullptr;
  const long index = std::strtol(text, &end, 10);
  return end == text ? -1 : index;
}

// An adapter name may only name an entry of the directory itself, never a path through it.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool Exists(int directory, const std::string& path) {
  struct stat info;
  return ::fstatat(directory, path.c_str(), &info, 0) == 0;
}

}  // namespace

int OpenAdapterList(const std::string& sysfsRoot) { return OpenNetDirectory(sysfsRoot); }

bool QueryAdapterNames(int device, std::vector<std::wstring>& names) {
  // The listing gets a descriptor of its own: closedir() closes the one it was given.
  const int own = ::fcntl(device, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return false;
  DIR* directory = ::fdopendir(own);
  if (!directory) {
    const int error = errno;
    ::close(own);
    errno = error;
    return false;
  }
  ::rewinddir(directory);
  std::vector<std::pair<long, std::string>> found;
  while (const dirent* entry = ::readdir(directory)) {
    if (!IsPlainName(entry->d_name)) continue;
    const long index = ReadIfIndex(device, entry->d_name);
    if (index >= 0) found.emplace_back(index, entry->d_name);
  }
  ::closedir(directory);
  std::sort(found.begin(), found.end());
  names.clear();
  for (const auto& [index, name] : found) {
    std::wstring wide;
    MultiByteToWide(name, wide);
    names.push_back(wide);
  }
  return true;
}

int OpenMediumDriver(const std::string& sysfsRoot) { return OpenNetDirectory(sysfsRoot); }

bool QueryPhysicalMedium(int driver, const std::wstring& adapter, std::uint32_t& medium) {
  if (driver == kNoDevice) {
    errno = EBADF;
    return false;
  }
  const std::string name = WideToMultiByte(adapter);
  if (!IsPlainName(name)) {
    errno = EINVAL;
    return false;
  }
  if (!Exists(driver, name)) return false;
  medium = Exists(driver, name + "/wireless") || Exists(driver, name + "/phy80211")
               ? kMediumWirelessLan
               : kMediumUnspecified;
  return true;
}

void CloseDevice(int device) {
  if (device != kNoDevice) ::close(device);
}

int LastDeviceError() { return errno; }

}  // namespace platform
