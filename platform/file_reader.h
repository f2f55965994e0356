#pragma once
// A file opened for reading by its device path, read in blocks from start to end, closed when the
// reader goes.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform {

class FileReader {
 public:
  FileReader() = default;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // Opens the file; false when it cannot be opened (it is then closed).
  bool Open(const std::string& devicePath);
  // Up to `max` bytes into `buffer`: the number read (> 0), 0 at the end of the file, -1 on error.
  ssize_t Read(char* buffer, size_t max);
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace platform
