#pragma once
// The User-Agent text that the banner's request carries: one for the whole machine when an
// administrator set it, else the program's own.
#include <string>

namespace platform {

// The first line of the first "Halcyonparcels/user-agent" file in the system configuration
// directories (see platform/user_dirs.h), where an administrator may set it; an empty file
// means no User-Agent at all. Without such a file: the program's name and version and the
// system's, "Halcyonparcels/3.0 (Linux x86_64)". Empty as well when the file's line is longer
// than 148 UTF-16 units or holds a control character.
std::string SystemUserAgent();

}  // namespace platform
