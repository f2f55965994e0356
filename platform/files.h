#pragma once
// The file system, addressed by device paths ("\" between levels; see platform/paths.h).
//
// These are the program's file calls on Linux. Each operation takes device paths, maps them
// to native paths itself and reports failure as false, so the logic above never sees a native
// path or an errno.
#include <cstdint>
#include <string>

namespace platform {

// What the file system tells about one path (symbolic links followed).
struct FileAttributes {
  bool directory = false;
  bool regularFile = false;
  int64_t size = 0;  // bytes; meaningful for a regular file
};

// Reads the attributes of what `devicePath` names. False when the path does not exist or cannot
// be reached; `attributes` is then left unchanged.
bool ReadFileAttributes(const std::string& devicePath, FileAttributes& attributes);

}  // namespace platform
