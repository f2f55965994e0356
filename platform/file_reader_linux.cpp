/*
 * Holds one descriptor per object, with -1 meaning closed. Every open closes the old descriptor
 * first, so a failed open never leaves the previous file readable. FolderHandle supplies the
 * starting point for OpenIn, while reads go through FileReader's own descriptor and retry when a
 * signal interrupts them.
 */
#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"

namespace platform {

FolderHandle::~FolderHandle() { Close(); }

bool FolderHandle::Open(const std::string& deviceDirectory) {
  Close();
  if (deviceDirectory.empty() || deviceDirectory.find('\0') != std::string::npos) return false;
  // O_PATH gives a handle that can anchor openat but cannot itself be read or listed.
  fd_ = open(DeviceToNativePath(deviceDirectory).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  return fd_ >= 0;
}

void FolderHandle::Close() {
  if (fd_ >= 0) close(fd_);
  // Resetting to -1 makes a second Close, such as the destructor's, do nothing.
  fd_ = -1;
}

FileReader::~FileReader() { Close(); }

bool FileReader::OpenIn(const FolderHandle& folder, const std::string& name) {
  Close();
  // The explicit length 3 brings the NUL into the set; without it the string would end before that
  // character.
  static const std::string kSeparators("\\/\0", 3);
  if (!folder.ok() || name.empty() || name.find_first_of(kSeparators) != std::string::npos)
    return false;
  fd_ = openat(folder.fd(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  return fd_ >= 0;
}

bool FileReader::Open(const std::string& devicePath) {
  Close();
  if (devicePath.empty() || devicePath.find('\0') != std::string::npos) return false;
  // O_NONBLOCK keeps a FIFO or device that nobody writes from hanging the open; it changes
  // nothing for a regular file.
  fd_ = open(DeviceToNativePath(devicePath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  return fd_ >= 0;
}

bool FileReader::Attributes(FileAttributes& attributes) const {
  struct stat info {};
  if (fd_ < 0 || fstat(fd_, &info) != 0) return false;
  attributes.directory = S_ISDIR(info.st_mode);
  attributes.regularFile = S_ISREG(info.st_mode);
  attributes.size = static_cast<int64_t>(info.st_size);
  return true;
}

void FileReader::AdviseOnePass() {
  if (fd_ < 0) return;
  // Offset 0 with length 0 covers the whole file. The results are ignored because this is only
  // advice.
  posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
  posix_fadvise(fd_, 0, 0, POSIX_FADV_NOREUSE);
}

ssize_t FileReader::Read(char* buffer, size_t max) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t got = read(fd_, buffer, max);
    if (got >= 0) return got;
    if (errno != EINTR) return -1;
  }
}

ssize_t FileReader::ReadAt(char* buffer, size_t max, off_t offset) const {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t got = pread(fd_, buffer, max, offset);
    if (got >= 0) return got;
    if (errno != EINTR) return -1;
  }
}

// Gathers short reads: for a max of 10, reads of 6 and then 4 return 10. An error after the first
// 6 returns 6, just as the file's end would.
size_t FileReader::ReadUpTo(char* buffer, size_t max) {
  size_t have = 0;
  while (have < max) {
    const ssize_t got = Read(buffer + have, max - have);
    if (got <= 0) break;
    have += static_cast<size_t>(got);
  }
  return have;
}

void FileReader::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace platform
