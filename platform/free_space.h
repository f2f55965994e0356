#pragma once
// The room left for files of this user on the file system of a folder.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Bytes that an unprivileged process may still write on the file system that holds
// `nativePath` (statvfs: f_bavail blocks of f_frsize bytes). A path that does not exist yet (a
// store folder made when the first file arrives) is measured at the nearest folder above it
// that does. None when the system does not tell.
std::optional<std::int64_t> FreeBytes(const std::string& nativePath);

}  // namespace platform
