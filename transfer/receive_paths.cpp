#include "transfer/receive_paths.h"

#include "platform/paths.h"
#include "platform/store_files.h"

namespace transfer {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool Refused(std::string_view text) {
  return HasParentLevel(text) || text.find('\0') != std::string_view::npos;
}

bool Fits(const std::string& nativePath) { return nativePath.size() <= platform::MaxNativePath(); }

}  // namespace

bool HasParentLevel(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    if (text.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

std::string ReceivedFilePath(const std::string& storeRoot, const std::string& directory,
                             const std::string& name, bool valueCut) {
  if (valueCut || Refused(directory) || Refused(name)) return {};
  std::string relative;
  if (directory != "/" && directory != "\\") relative = directory;
  if (!relative.empty() && !IsSeparator(relative.back())) relative += '\\';
  relative += name;
  std::string path = platform::NativeChild(storeRoot, relative);
  return Fits(path) ? path : std::string{};
}

std::vector<std::string> ReceivedDirectoryLevels(const std::string& storeRoot,
                                                 const std::string& directory, bool valueCut) {
  std::vector<std::string> levels;
  if (directory.empty() || valueCut || Refused(directory)) return levels;
  std::size_t start = 0;
  while (start < directory.size()) {
    std::size_t end = start;
    while (end < directory.size() && !IsSeparator(directory[end])) ++end;
    if (end > start) {
      std::string path = platform::NativeChild(storeRoot, directory.substr(0, end));
      if (!Fits(path)) break;  // every deeper level would be longer still
      levels.push_back(std::move(path));
    }
    start = end + 1;
  }
  return levels;
}

}  // namespace transfer
