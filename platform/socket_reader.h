#pragma once
// Reads a connected socket on a thread of its own, ahead of the caller: the kernel's copying of
// the stream out of the socket runs beside the caller's work on what came before (decrypting
// it, say). Reading stops at the end of the stream, at an error, when nothing arrives for the
// socket's receive timeout (SO_RCVTIMEO, as a blocking read would), or when Stop is called; the
// bytes read by then are still given out.
#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class SocketReader {
 public:
  static constexpr std::size_t kBufferBytes = 256 * 1024;
  static constexpr std::size_t kWaitingBuffers = 8;

  // `socket` (not owned) stays open until Stop has returned.
  explicit SocketReader(int socket);
  ~SocketReader();
  SocketReader(const SocketReader&) = delete;
  SocketReader& operator=(const SocketReader&) = delete;

  // Up to `max` bytes, waiting for some: the number (> 0), 0 at the end of the stream, -1 after
  // an error or a timeout (errno as the read saw it) or once stopped with nothing left.
  ssize_t Read(char* buffer, std::size_t max);
  // Whether bytes read ahead wait for Read.
  bool Buffered();
  // A descriptor (an eventfd) that polls readable while Read would not wait: bytes wait, or the
  // reading has ended. The socket itself cannot tell, as this thread empties it.
  int ReadableFd() const { return readable_; }
  // Ends the reading; returns once the thread has let go of the socket.
  void Stop();

 private:
  void Run();
  void Signal(bool on);

  const int socket_;
  const int wake_;      // an eventfd that ends a wait for the socket
  const int readable_;  // see ReadableFd
  int timeoutMs_ = -1;
  std::mutex mutex_;
  std::condition_variable changed_;
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
  };
  std::deque<Chunk> waiting_;
  std::vector<std::unique_ptr<char[]>> free_;
  std::size_t begin_ = 0;  // of the front buffer, given out already
  bool ended_ = false;     // the thread has stopped reading
  bool endOfStream_ = false;
  int error_ = 0;          // why, when not the end of the stream
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above is there
};

}  // namespace platform
