/*
 * Turns the folder and file names a peer sends into paths relative to the store, with an empty
 * result standing for refusal. Both public builders first turn away cut values, NUL bytes and ".."
 * levels, then rebuild the path from its non-empty levels through AppendLevels, and last hold it
 * against the system's length limit. The peer's own separators never reach the result.
 */
#include "transfer/receive_paths.h"

#include "platform/paths.h"

namespace transfer {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool Refused(std::string_view text) {
  return HasParentLevel(text) || text.find('\0') != std::string_view::npos;
}

bool Fits(const std::string& relative) { return relative.size() <= platform::MaxNativePath(); }

// Appends the non-empty levels of `text` to `relative`, "/" between them.
void AppendLevels(std::string& relative, std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    if (end > start) {
      if (!relative.empty()) relative += '/';
      relative.append(text.substr(start, end - start));
    }
    start = end + 1;
  }
}

}  // namespace

bool HasParentLevel(std::string_view text) {
  std::size_t start = 0;
  // "<=" lets an empty text or a trailing separator give one last empty level; substr accepts a
  // start equal to the size.
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    // Whole levels are compared, so "a\..\b" is refused while "a..b" and "..." pass.
    if (text.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

std::string ReceivedFilePath(const std::string& directory, const std::string& name,
                             bool valueCut) {
  if (valueCut || Refused(directory) || Refused(name)) return {};
  // "d/" names the folder d, which no file can be written as.
  if (!name.empty() && IsSeparator(name.back())) return {};
  std::string relative;
  AppendLevels(relative, directory);
  // Remembered to tell whether the name added anything: directory "a" with name "" would otherwise
  // return "a", the folder itself.
  const std::size_t folder = relative.size();
  AppendLevels(relative, name);
  // A name of separators only names no file.
  if (relative.size() == folder) return {};
  return Fits(relative) ? relative : std::string{};
}

std::vector<std::string> ReceivedDirectoryLevels(const std::string& directory, bool valueCut) {
  std::vector<std::string> levels;
  if (directory.empty() || valueCut || Refused(directory)) return levels;
  std::string relative;
  std::size_t start = 0;
  while (start < directory.size()) {
    std::size_t end = start;
    while (end < directory.size() && !IsSeparator(directory[end])) ++end;
    if (end > start) {
      // Grows one path from round to round: "a\b//c" gives "a", "a/b", "a/b/c".
      AppendLevels(relative, std::string_view(directory).substr(start, end - start));
      if (!Fits(relative)) break;  // every deeper level would be longer still
      levels.push_back(relative);
    }
    start = end + 1;
  }
  return levels;
}

}  // namespace transfer
