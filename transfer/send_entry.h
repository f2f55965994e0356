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

// Why a file or folder of the selection is left out of the send: by the analysis, or, for
// kUnreadable, by the send when it comes to the file.
enum class SkipReason {
  kLineBreakInName,  // a line feed or carriage return would end the header line early
  kBackslashInName,  // "\" is the protocol's level separator: the receiver would read levels
  kNameTooLong,      // its "Name" value would exceed the 260 bytes a message value holds
  kPathTooLong,      // its "Directory" value would (a folder: with everything below it)
  kNotRegularFile,   // a FIFO, device or socket: nothing that can be sent as a file
  kUnlistable,       // a folder whose entries could not be read
  kTotalTooLarge,    // the announced total would pass the largest signed 64-bit number
  kLinkToFolder,     // a link inside a walked folder that leads to a folder: never followed
  kSameName,         // an earlier entry of the selection takes the same name in the store
  kUnreadable,       // it could not be opened or measured when its turn came: passed over
};

// A file or folder left out of the send, with the path as the user reads it (native form,
// local multibyte encoding, the name exactly as the file system holds it).
struct SkippedEntry {
  std::string path;
  SkipReason reason;

  bool operator==(const SkippedEntry&) const = default;
};

}  // namespace transfer
