#include "platform/user_dirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return home;
  // No usable HOME (a service, a stripped environment): the password database still knows.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size <= 0) size = 16384;
  std::string buffer(static_cast<std::size_t>(size), '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      IsAbsolute(found->pw_dir))
    return found->pw_dir;
  return "/tmp";
}

std::string BaseDirectory(const char* variable, const char* fallbackBelowHome) {
  const char* value = std::getenv(variable);
  std::string path = IsAbsolute(value) ? std::string(value)
                                       : HomeDirectory() + "/" + fallbackBelowHome;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string UserConfigHome() { return BaseDirectory("XDG_CONFIG_HOME", ".config"); }

std::string UserDataHome() { return BaseDirectory("XDG_DATA_HOME", ".local/share"); }

std::vector<std::string> SystemConfigDirs() {
  std::vector<std::string> dirs;
  const char* value = std::getenv("XDG_CONFIG_DIRS");
  const std::string list = value ? value : "";
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    std::string entry = list.substr(start, end - start);
    while (entry.size() > 1 && entry.back() == '/') entry.pop_back();
    if (!entry.empty() && entry[0] == '/') dirs.push_back(entry);
    start = end + 1;
  }
  if (dirs.empty()) dirs.push_back("/etc/xdg");
  return dirs;
}

bool MakeDirectories(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  struct stat info{};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeDirectories(path.substr(0, slash), mode))
    return false;
  if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
  // Another process may have made it in the meantime.
  return errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
