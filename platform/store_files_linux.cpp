#include "platform/store_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

class PosixOutputFile : public OutputFile {
 public:
  explicit PosixOutputFile(int fd) : fd_(fd) {}
  ~PosixOutputFile() override { Close(); }

  std::size_t Write(const char* data, std::size_t size) override {
    std::size_t done = 0;
    while (fd_ >= 0 && done < size) {
      const ssize_t written = ::write(fd_, data + done, size - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    return done;
  }

  bool Close() override {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

bool MakeDirectory(const std::string& nativePath) {
  return ::mkdir(nativePath.c_str(), 0777) == 0;
}

std::unique_ptr<OutputFile> CreateOutputFile(const std::string& nativePath) {
  // Non-blocking only for the open: a FIFO of that name would otherwise wait for a reader.
  const int fd =
      ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<PosixOutputFile>(fd);
}

}  // namespace platform
