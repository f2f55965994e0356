#pragma once
// A small file that only its owner may read, such as a cookie.
#include <string>

namespace platform {

// Replaces the file's content with `bytes`, byte for byte, creating it with mode 0600 (and
// putting an existing file back to 0600). A symbolic link in its place is not followed. False
// when the file could not be written.
bool WritePrivateFile(const std::string& nativePath, const std::string& bytes);

}  // namespace platform
