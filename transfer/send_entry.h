#pragma once
#include <string>

namespace transfer {

// One file of a send: where it is read from and under which name and directory the receiver
// stores it. All three are 8-bit texts in the local multibyte encoding, at most 260 bytes each.
struct SendEntry {
  std::string path;       // full local device path
  std::string name;       // the file's name, sent as "Name"
  std::string directory;  // "/" for a file chosen by itself, else e.g. "Photos\2010\"
};

}  // namespace transfer
