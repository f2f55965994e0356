/*
 * Asks statvfs for the space open to unprivileged writers, climbing from a missing path towards
 * the root until a folder answers.
 */
#include "platform/free_space.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <limits>

namespace platform {

std::optional<std::int64_t> FreeBytes(const std::string& nativePath) {
  std::string path = nativePath.empty() ? std::string(".") : nativePath;
  for (;;) {
    struct statvfs info;
    if (::statvfs(path.c_str(), &info) == 0) {
      const unsigned long long blocks = info.f_bavail;
      const unsigned long long size = info.f_frsize ? info.f_frsize : info.f_bsize;
      constexpr auto kMost = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
      // Tested by division, since the product itself could wrap; a larger total is reported as the
      // greatest int64 value.
      if (size != 0 && blocks > kMost / size) return std::numeric_limits<std::int64_t>::max();
      return static_cast<std::int64_t>(blocks * size);
    }
    // Only a missing path leads to its parent: "/srv/new" is followed by "/srv", and "/new" by
    // "/".
    if (errno != ENOENT) return std::nullopt;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    path = slash == 0 ? std::string("/") : path.substr(0, slash);
  }
}

}  // namespace platform
