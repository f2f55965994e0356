#include "platform/file_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"

namespace platform {

FileReader::~FileReader() { Close(); }

bool FileReader::Open(const std::string& devicePath) {
  Close();
  if (devicePath.empty() || devicePath.find('\0') != std::string::npos) return false;
  // O_NONBLOCK keeps a FIFO or device that nobody writes from hanging the open; it changes
  // nothing for a regular file.
  fd_ = open(DeviceToNativePath(devicePath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return false;
  posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
  return true;
}

ssize_t FileReader::Read(char* buffer, size_t max) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t got = read(fd_, buffer, max);
    if (got >= 0) return got;
    if (errno != EINTR) return -1;
  }
}

void FileReader::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace platform
