#pragma once
// File bodies from an open file to a connected stream socket: by sendfile, so that the data go
// from the page cache to the socket without passing through the program, or by read and send
// where the kernel cannot sendfile from the file (EINVAL, ENOSYS) or the caller asks for it.
// Whatever way they go, the bytes on the connection are the same.
#include <signal.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum class BodyCopy {
  kZeroCopy,  // sendfile, falling back to read and send where it is refused
  kPlain,     // read and send only
};

// What one Move came to.
struct BodyMoved {
  std::int64_t bytes = 0;     // bytes of the file handed to the socket
  bool fileEnded = false;     // the file gave out (its end, or a read error) before `count`
  bool socketFailed = false;  // the connection failed; nothing more can go out on it
};

class FileToSocket {
 public:
  FileToSocket(int socket, BodyCopy copy);
  ~FileToSocket();
  FileToSocket(const FileToSocket&) = delete;
  FileToSocket& operator=(const FileToSocket&) = delete;

  // Sends all `size` bytes; false when the connection failed. `more` tells the kernel that more
  // follows at once (MSG_MORE), so that a header and the body behind it share packets.
  bool Send(const char* data, std::size_t size, bool more);
  // Moves `count` bytes of `file` from its current offset (which moves on by what was moved)
  // until all have gone, the file gives out or the socket fails. A caller that shows progress
  // asks for a few hundred KiB at a time.
  BodyMoved Move(int file, std::int64_t count);
  // Whether the bodies still go by sendfile: false for kPlain and once sendfile was refused.
  bool zeroCopy() const { return copy_ == BodyCopy::kZeroCopy; }

 private:
  BodyMoved Copy(int file, std::int64_t count);
  void HoldBrokenPipe();

  const int socket_;
  BodyCopy copy_;
  std::vector<char> buffer_;  // for read and send; made on first use
  // sendfile has no MSG_NOSIGNAL: while it is in use on this thread SIGPIPE is held back, and a
  // SIGPIPE it raised is taken out again before the old mask comes back.
  bool holding_ = false;
  bool pendingBefore_ = false;
  sigset_t oldMask_{};
};

}  // namespace platform
