#include "platform/file_to_socket.h"

#include <pthread.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// What read and send move per call when sendfile cannot be used.
constexpr std::size_t kCopyBytes = 256 * 1024;

sigset_t BrokenPipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool IsPending(int signal) {
  sigset_t pending;
  sigemptyset(&pending);
  return sigpending(&pending) == 0 && sigismember(&pending, signal) == 1;
}

}  // namespace

FileToSocket::FileToSocket(int socket, BodyCopy copy) : socket_(socket), copy_(copy) {}

FileToSocket::~FileToSocket() {
  if (!holding_) return;
  // A SIGPIPE that a send to a closed connection raised here is ours: the failure has been
  // seen as an error already. One that was pending before stays for its owner.
  if (!pendingBefore_ && IsPending(SIGPIPE)) {
    const sigset_t pipe = BrokenPipe();
    const timespec now{};
    while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
}

void FileToSocket::HoldBrokenPipe() {
  if (holding_) return;
  const sigset_t pipe = BrokenPipe();
  if (pthread_sigmask(SIG_BLOCK, &pipe, &oldMask_) != 0) return;
  holding_ = true;
  pendingBefore_ = IsPending(SIGPIPE);
}

bool FileToSocket::Send(const char* data, std::size_t size, bool more) {
  // MSG_NOSIGNAL: a peer that has closed makes send fail with EPIPE instead of killing us.
  const int flags = MSG_NOSIGNAL | (more ? MSG_MORE : 0);
  while (size > 0) {
    const ssize_t sent = ::send(socket_, data, size, flags);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

BodyMoved FileToSocket::Move(int file, std::int64_t count) {
  if (copy_ == BodyCopy::kPlain) return Copy(file, count);
  HoldBrokenPipe();
  BodyMoved moved;
  while (moved.bytes < count) {
    const ssize_t sent =
        sendfile(socket_, file, nullptr, static_cast<std::size_t>(count - moved.bytes));
    if (sent > 0) {
      moved.bytes += sent;
      continue;
    }
    if (sent == 0) {
      moved.fileEnded = true;
      break;
    }
    if (errno == EINTR) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // This kernel cannot send from this kind of file; the file offset stands where sendfile
      // left it, so the copy goes on from there. Later bodies go the same way.
      copy_ = BodyCopy::kPlain;
      const BodyMoved rest = Copy(file, count - moved.bytes);
      moved.bytes += rest.bytes;
      moved.fileEnded = rest.fileEnded;
      moved.socketFailed = rest.socketFailed;
      break;
    }
    // EIO is the file's; everything else (EPIPE, ECONNRESET, a timeout) is the connection's.
    if (errno == EIO) {
      moved.fileEnded = true;
    } else {
      moved.socketFailed = true;
    }
    break;
  }
  return moved;
}

BodyMoved FileToSocket::Copy(int file, std::int64_t count) {
  if (buffer_.empty()) buffer_.resize(kCopyBytes);
  BodyMoved moved;
  while (moved.bytes < count) {
    const std::size_t want = static_cast<std::size_t>(
        std::min<std::int64_t>(count - moved.bytes, static_cast<std::int64_t>(buffer_.size())));
    ssize_t got;
    do {
      got = ::read(file, buffer_.data(), want);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
      moved.fileEnded = true;
      break;
    }
    if (!Send(buffer_.data(), static_cast<std::size_t>(got), false)) {
      moved.socketFailed = true;
      break;
    }
    moved.bytes += got;
  }
  return moved;
}

}  // namespace platform
