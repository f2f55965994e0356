#include "platform/user_dirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

void DropTrailingSlashes(std::string& path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
}

std::string BaseDirectory(const char* variable, const char* fallbackBelowHome) {
  const char* value = std::getenv(variable);
  std::string path = IsAbsolute(value) ? std::string(value)
                                       : HomeDirectory() + "/" + fallbackBelowHome;
  DropTrailingSlashes(path);
  return path;
}

// The value of a user-dirs.dirs line `KEY="VALUE"` (spaces around allowed, a "#" line is a
// comment) with "$HOME" at its start expanded and backslash escapes undone; empty when the line
// is another key or the value is neither below $HOME nor absolute, as xdg-user-dirs reads it.
//
// GLib's g_get_user_special_dir reads the same file, but not the same way: it keeps the
// backslashes of an escaped quote, takes "$HOMEWORK" for $HOME/WORK, and answers from a cache
// that g_reload_user_special_dirs_cache() refreshes only for entries that are still in the file
// (one that was taken out keeps its old value). The download folder follows the file as it is
// at each call, so the file is read here.
std::string UserDirsValue(const std::string& line, const std::string& key, const std::string& home) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line.compare(at, key.size(), key) != 0) return {};
  at = line.find_first_not_of(" \t", at + key.size());
  if (at == std::string::npos || line[at] != '=') return {};
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line[at] != '"') return {};
  std::string value;
  bool closed = false;
  for (++at; at < line.size(); ++at) {
    if (line[at] == '"') {
      closed = true;
      break;
    }
    if (line[at] == '\\' && at + 1 < line.size()) ++at;
    value += line[at];
  }
  if (!closed) return {};
  constexpr std::string_view kHome = "$HOME";
  if (value.compare(0, kHome.size(), kHome) == 0 &&
      (value.size() == kHome.size() || value[kHome.size()] == '/'))
    return home + value.substr(kHome.size());
  return value.empty() || value[0] != '/' ? std::string() : value;
}

}  // namespace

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

std::string UserConfigHome() { return BaseDirectory("XDG_CONFIG_HOME", ".config"); }

std::string UserDataHome() { return BaseDirectory("XDG_DATA_HOME", ".local/share"); }

std::string UserCacheHome() { return BaseDirectory("XDG_CACHE_HOME", ".cache"); }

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

std::string DefaultStoreDirectory() {
  std::string home = HomeDirectory();
  DropTrailingSlashes(home);
  if (home == "/") home.clear();
  std::string downloads;
  std::ifstream dirs(UserConfigHome() + "/user-dirs.dirs");
  // The file is sourced by shells, so the last entry for a key is the one that holds.
  for (std::string line; std::getline(dirs, line);) {
    std::string value = UserDirsValue(line, "XDG_DOWNLOAD_DIR", home);
    if (!value.empty()) downloads = std::move(value);
  }
  if (downloads.empty()) downloads = home + "/Downloads";
  DropTrailingSlashes(downloads);
  if (downloads == "/") downloads.clear();
  return downloads + "/" + kProgramDirName;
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
