/*
 * Run polls the socket, receives into a buffer and queues it as a chunk; Read copies out of the
 * front chunk and hands emptied buffers back through free_ for reuse. mutex_ guards the queue and
 * the end state, but polling and receiving happen outside it, so Read can take queued chunks while
 * the thread waits for the network. Stop has to wake the thread from either of its two waits,
 * changed_ for queue room and wake_ for the poll, before it joins.
 */
#include "platform/socket_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

SocketReader::SocketReader(int socket)
    : socket_(socket), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      readable_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  timeval limit{};
  socklen_t size = sizeof limit;
  // A zero limit means no timeout, so timeoutMs_ stays -1 and poll waits without end; 1 s and
  // 500000 microseconds give 1500.
  if (::getsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &limit, &size) == 0 &&
      (limit.tv_sec > 0 || limit.tv_usec > 0))
    timeoutMs_ = static_cast<int>(limit.tv_sec * 1000 + limit.tv_usec / 1000);
  thread_ = std::thread([this] { Run(); });
}

SocketReader::~SocketReader() {
  Stop();
  if (wake_ >= 0) ::close(wake_);
  if (readable_ >= 0) ::close(readable_);
}

void SocketReader::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  const std::uint64_t one = 1;
  if (wake_ >= 0) [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
  if (thread_.joinable()) thread_.join();
}

ssize_t SocketReader::Read(char* buffer, std::size_t max) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return !waiting_.empty() || ended_ || stopping_; });
  // Queued chunks come before the end or an error, which show only once the queue is empty.
  if (waiting_.empty()) {
    if (endOfStream_) return 0;
    errno = error_ != 0 ? error_ : ECANCELED;
    return -1;
  }
  Chunk& front = waiting_.front();
  const std::size_t n = std::min(max, front.size - begin_);
  std::memcpy(buffer, front.bytes.get() + begin_, n);
  begin_ += n;
  if (begin_ == front.size) {
    free_.push_back(std::move(front.bytes));
    waiting_.pop_front();
    begin_ = 0;
    // After the end the descriptor stays readable, since Read then returns without waiting.
    if (waiting_.empty() && !ended_) Signal(false);
    changed_.notify_all();
  }
  return static_cast<ssize_t>(n);
}

// With mutex_ held: ReadableFd polls readable from now on (`on`), or no more.
void SocketReader::Signal(bool on) {
  if (readable_ < 0) return;
  std::uint64_t value = 1;
  [[maybe_unused]] const ssize_t n =
      on ? ::write(readable_, &value, sizeof value) : ::read(readable_, &value, sizeof value);
}

bool SocketReader::Buffered() {
  std::lock_guard<std::mutex> lock(mutex_);
  return !waiting_.empty();
}

void SocketReader::Run() {
  int error = 0;
  bool endOfStream = false;
  std::unique_ptr<char[]> buffer;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // With 8 chunks of up to 256 KiB queued, 2 MiB at most, further bytes stay in the socket
      // until Read empties one.
      changed_.wait(lock, [&] { return stopping_ || waiting_.size() < kWaitingBuffers; });
      if (stopping_) break;
      if (!buffer && !free_.empty()) {
        buffer = std::move(free_.back());
        free_.pop_back();
      }
    }
    if (!buffer) buffer.reset(new char[kBufferBytes]);
    pollfd p[2] = {{socket_, POLLIN, 0}, {wake_, POLLIN, 0}};
    const int ready = ::poll(p, wake_ >= 0 ? 2 : 1, timeoutMs_);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      error = errno;
      break;
    }
    if (ready == 0) {
      error = EAGAIN;  // as a blocking read past SO_RCVTIMEO
      break;
    }
    // Leaves error at 0, which Read turns into ECANCELED.
    if (p[1].revents != 0) break;
    const ssize_t got = ::recv(socket_, buffer.get(), kBufferBytes, MSG_DONTWAIT);
    // Readiness can prove false; MSG_DONTWAIT keeps the thread out of a blocking recv, which wake_
    // could not end.
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < 0) {
      error = errno;
      break;
    }
    if (got == 0) {
      endOfStream = true;
      break;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_.empty()) Signal(true);
    waiting_.push_back(Chunk{std::move(buffer), static_cast<std::size_t>(got)});
    changed_.notify_all();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  if (waiting_.empty()) Signal(true);
  ended_ = true;
  endOfStream_ = endOfStream;
  error_ = error;
  changed_.notify_all();
}

}  // namespace platform
