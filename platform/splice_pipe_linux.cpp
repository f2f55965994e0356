#include "platform/splice_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Large enough that one call moves a few hundred KiB; fs.pipe-max-size (1 MiB by default) is the
// most an unprivileged process gets.
constexpr int kWantedCapacity = 1 << 20;

}  // namespace

SplicePipe::SplicePipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  read_ = fds[0];
  write_ = fds[1];
  // A smaller pipe still works: the system's default is kept when it refuses the size.
  for (int size = kWantedCapacity; size >= 65536; size /= 2) {
    if (::fcntl(write_, F_SETPIPE_SZ, size) >= 0) break;
  }
  const int got = ::fcntl(write_, F_GETPIPE_SZ);
  capacity_ = got > 0 ? static_cast<std::size_t>(got) : 65536;
}

SplicePipe::~SplicePipe() {
  if (read_ >= 0) ::close(read_);
  if (write_ >= 0) ::close(write_);
}

ssize_t SplicePipe::FillFrom(int socket, std::size_t max) {
  if (!ok()) return kUnsupported;
  const std::size_t room = capacity_ - held_;
  if (max > room) max = room;
  if (max == 0) return 0;
  for (;;) {
    // SPLICE_F_NONBLOCK: the pipe never has to wait for room, and the socket is ready.
    const ssize_t moved =
        ::splice(socket, nullptr, write_, nullptr, max, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
    if (moved > 0) held_ += static_cast<std::size_t>(moved);
    if (moved >= 0) return moved;
    if (errno == EINTR) continue;
    if (errno == EINVAL) return kUnsupported;
    return -1;
  }
}

ssize_t SplicePipe::DrainTo(int fd, std::size_t max) {
  if (max > held_) max = held_;
  if (max == 0) return 0;
  for (;;) {
    const ssize_t moved = ::splice(read_, nullptr, fd, nullptr, max, SPLICE_F_MOVE);
    if (moved > 0) held_ -= static_cast<std::size_t>(moved);
    if (moved >= 0) return moved;
    if (errno == EINTR) continue;
    if (errno == EINVAL) return kUnsupported;
    return -1;
  }
}

std::size_t SplicePipe::ReadOut(char* buffer, std::size_t size) {
  if (size > held_) size = held_;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(read_, buffer + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  held_ -= done;
  return done;
}

}  // namespace platform
