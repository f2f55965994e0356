/*
 * Sorts each given path, once AbsolutePathOf has rewritten it, into the request's selection or its
 * left-out list, keeping the order given.
 */
#include "view/console/send_paths.h"

#include <filesystem>

#include "platform/paths.h"

namespace console {

using transfer::SendRequest;
using transfer::SkippedEntry;
using transfer::SkipReason;

std::string AbsolutePathOf(const std::string& nativePath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(nativePath, error);
  if (error) path = nativePath;
  // Normalising is textual: "/a/../b" becomes "/b" even if "/a" is a symbolic link. The loop's
  // size test keeps "/" itself.
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

SendRequest SendRequestFor(const std::string& address, const std::vector<std::string>& nativePaths,
                           std::uint16_t port) {
  SendRequest request;
  request.address = address;
  request.port = port;
  for (const std::string& path : nativePaths) {
    const std::string absolute = AbsolutePathOf(path);
    // Checked on the absolute path, so a backslash in the working directory counts too.
    if (absolute.find('\\') != std::string::npos) {
      request.leftOut.push_back(SkippedEntry{absolute, SkipReason::kBackslashInName});
      continue;
    }
    request.selection.push_back(platform::NativeToDevicePath(absolute));
  }
  return request;
}

}  // namespace console
