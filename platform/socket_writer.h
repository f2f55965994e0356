#pragma once
// Writes to a connected socket on a thread of its own: the caller gathers bytes into large
// buffers and hands them over, and goes on (encrypting the next records, say) while the kernel
// takes the last ones, which on a fast link costs as much as making them. The bytes leave in the
// order they were given. A write that fails (the peer gone, the socket's send timeout passed)
// makes every later call fail; nothing after it is written.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace platform {

class SocketWriter {
 public:
  // Bytes gathered before they are handed over, and buffers handed over that may wait.
  static constexpr std::size_t kBufferBytes = 256 * 1024;
  static constexpr std::size_t kWaitingBuffers = 4;

  // `socket` (blocking, not owned) stays open until this is gone.
  explicit SocketWriter(int socket);
  // Ends the thread once the write it is in (if any) returns; what waits is not written.
  ~SocketWriter();
  SocketWriter(const SocketWriter&) = delete;
  SocketWriter& operator=(const SocketWriter&) = delete;

  // Adds bytes; a full buffer goes to the thread (waiting while kWaitingBuffers wait already).
  // False once a write has failed.
  bool Append(const char* data, std::size_t size);
  // Hands over what is gathered; false once a write has failed.
  bool Push();
  // Hands over what is gathered and waits until all of it is written; false when a write failed.
  bool Drain();

 private:
  void Run(const std::stop_token& stop);

  const int socket_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::vector<char> gathering_;
  std::deque<std::vector<char>> waiting_;
  std::vector<std::vector<char>> free_;
  bool writing_ = false;
  bool failed_ = false;
  std::jthread thread_;  // last: it starts once everything above is there
};

}  // namespace platform
