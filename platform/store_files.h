#pragma once
// Writing below the store directory: the directories and files that a received transfer creates.
//
// These take native paths, made with platform::NativeChild (platform/paths.h).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// Creates one directory; false when it was not created (an existing one included).
bool MakeDirectory(const std::string& nativePath);

// A file open for writing. Writes are unbuffered, so that a full disk or an I/O error shows at
// the write that meets it and never only later.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Writes the bytes; returns how many reached the file (fewer after a failure).
  virtual std::size_t Write(const char* data, std::size_t size) = 0;
  // Closes the file; false when the system reports that data may not have been stored.
  virtual bool Close() = 0;
};

// Creates the regular file for writing, replacing the contents of an existing one; null when it
// cannot be created or the name is taken by something other than a regular file.
std::unique_ptr<OutputFile> CreateOutputFile(const std::string& nativePath);

// How a receiver opens its files; tests put a failing file in the way with it.
using OutputFileOpener = std::function<std::unique_ptr<OutputFile>(const std::string& nativePath)>;

}  // namespace platform
