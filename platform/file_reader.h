#pragma once
// A file opened for reading by its device path, read from start to end, closed when the reader
// goes.
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "platform/files.h"

namespace platform {

// A folder held open, so that the files in it can be opened by name without a walk along the
// whole path for each one.
class FolderHandle {
 public:
  FolderHandle() = default;
  ~FolderHandle();
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;

  // Opens the folder that `deviceDirectory` names; false when it cannot (it is then closed).
  bool Open(const std::string& deviceDirectory);
  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  void Close();

 private:
  int fd_ = -1;
};

class FileReader {
 public:
  FileReader() = default;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // Opens the file; false when it cannot be opened (it is then closed). A folder opens too:
  // Attributes tells it apart.
  bool Open(const std::string& devicePath);
  // Opens the file `name` of `folder`, as Open does with the folder's path and the name. False
  // also when the folder is not open or the name holds a separator: open such a path whole.
  bool OpenIn(const FolderHandle& folder, const std::string& name);
  // What the open file is (fstat: no second walk along its path); false when it is not open or
  // the system cannot say.
  bool Attributes(FileAttributes& attributes) const;
  // Tells the kernel that the file is read once from start to end, so that it reads ahead far
  // and need not keep the pages. Worth its call only for a large file.
  void AdviseOnePass();
  // Up to `max` bytes into `buffer`: the number read (> 0), 0 at the end of the file, -1 on error.
  ssize_t Read(char* buffer, size_t max);
  // Up to `max` bytes from `offset` on, leaving the file's own offset where it was: the number
  // read (>= 0; fewer than asked at the end of a regular file), -1 on error (a folder, a FIFO).
  ssize_t ReadAt(char* buffer, size_t max, off_t offset) const;
  // Reads until `max` bytes are there or the file gives out; the number read.
  size_t ReadUpTo(char* buffer, size_t max);
  // The open descriptor, -1 when closed; for moving the content elsewhere (FileToSocket).
  int fd() const { return fd_; }
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace platform
