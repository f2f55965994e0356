#pragma once
// A pipe that carries file bodies from a socket to a file inside the kernel (splice), so that
// the bytes never pass through this process: the socket's pages go into the pipe, and from the
// pipe into the file's page cache, one copy instead of two.
//
// Not every descriptor takes part: a socket or file that cannot be spliced fails with EINVAL
// (a file opened for appending, a device without splice support), and then the caller moves
// the bytes itself; ReadOut takes back what the pipe already holds for that.
#include <sys/types.h>

#include <cstddef>

namespace platform {

class SplicePipe {
 public:
  // What FillFrom and DrainTo return when the descriptor cannot be spliced at all.
  static constexpr ssize_t kUnsupported = -2;

  SplicePipe();
  ~SplicePipe();
  SplicePipe(const SplicePipe&) = delete;
  SplicePipe& operator=(const SplicePipe&) = delete;

  // False when no pipe could be made.
  bool ok() const { return read_ >= 0; }
  // Bytes the pipe takes at once (as large as the system allows, at most 1 MiB).
  std::size_t capacity() const { return capacity_; }
  // Bytes moved in and not yet drained or read out.
  std::size_t held() const { return held_; }

  // Moves up to `max` bytes waiting on `socket` into the pipe, no more than its free room. Meant
  // for a socket that is ready to read: it returns once nothing more is waiting. The count (> 0),
  // 0 at the end of the connection, -1 on an error (errno), kUnsupported (nothing moved).
  ssize_t FillFrom(int socket, std::size_t max);
  // Moves up to `max` of the bytes the pipe holds into the file `fd` at its position. The count
  // (>= 0), -1 on a failed write (errno: no room, an I/O error), kUnsupported (nothing moved).
  ssize_t DrainTo(int fd, std::size_t max);
  // Reads up to `size` of the bytes the pipe holds into `buffer`; the count.
  std::size_t ReadOut(char* buffer, std::size_t size);

 private:
  int read_ = -1;
  int write_ = -1;
  std::size_t capacity_ = 0;
  std::size_t held_ = 0;
};

}  // namespace platform
