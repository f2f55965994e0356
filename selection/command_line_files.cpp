/*
 * Two separate passes over command-line paths, both using the error_code form of absolute so that
 * a path that fails is reported or kept instead of throwing. One feeds the selection list, the
 * other only rewrites the paths.
 */
#include "selection/command_line_files.h"

#include <filesystem>

#include "app/state.h"
#include "platform/paths.h"
#include "platform/trace.h"
#include "platform/translation.h"
#include "selection/selection_list.h"

namespace selection {

std::vector<std::string> AbsoluteNativePaths(const std::vector<std::string>& paths) {
  std::vector<std::string> absolute;
  for (const std::string& given : paths) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(given, error);
    // One result per input, in the same order. Normalising works on the text alone, without
    // following links: /a/b/../c becomes /a/c.
    absolute.push_back(error ? given : full.lexically_normal().string());
  }
  return absolute;
}

std::vector<std::string> SelectCommandLineFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> leftOut;
  for (const std::string& given : paths) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(given, error);
    // A dangling symbolic link still names something the user may mean, but nothing to send.
    if (error || !std::filesystem::exists(absolute, error)) {
      leftOut.push_back(platform::FillIn(
          i18n::Tr("Selection", "'%1' does not exist; it is not selected"), {given}));
      continue;
    }
    // Normalising keeps a final slash, so /tmp/docs/ is cut to /tmp/docs below; the size test
    // leaves the root "/" whole.
    std::string native = absolute.lexically_normal().string();
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    const std::string device = platform::NativeToDevicePath(native);
    // Measured in bytes on the converted form, which is what gets stored. The message spells the
    // limit out as 259, so it must change together with kPathChars.
    if (device.size() >= platform::kPathChars) {
      leftOut.push_back(platform::FillIn(
          i18n::Tr("Selection", "the path of '%1' is longer than 259 bytes; it is not selected"),
          {given}));
      continue;
    }
    AddSelection(device);
    Trace("Selected from the command line: " + native);
  }
  return leftOut;
}

}  // namespace selection
