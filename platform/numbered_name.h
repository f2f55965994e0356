#pragma once
// The name a newcomer takes beside a file that already holds its name, as browsers name a second
// download: "NAME (1).EXT", "NAME (2).EXT", ...
#include <string>

namespace platform {

// `leaf` with " (number)" put before its extension. The extension is the last "." and what
// follows it, when that is neither the name's first character (".bashrc" has none) nor its last,
// and holds no blank; ".tar" before it belongs to it ("backup.tar.gz" gives
// "backup (1).tar.gz"). A result longer than a file name may be (255 bytes) cuts the part before
// the number at a character boundary; empty when even that leaves no room.
std::string NumberedName(const std::string& leaf, int number);

}  // namespace platform
