/*
 * Append fills gathering_, which only the calling side touches, Push queues it for Run, and Run
 * sends with the lock released so that gathering goes on meanwhile. Sent buffers return through
 * free_ with their capacity kept. failed_ is never cleared: once a send fails, the queue is
 * dropped and Append, Push and Drain answer false.
 */
#include "platform/socket_writer.h"

#include <sys/socket.h>

#include <cerrno>
#include <utility>

namespace platform {

SocketWriter::SocketWriter(int socket)
    : socket_(socket), thread_([this](std::stop_token stop) { Run(stop); }) {
  gathering_.reserve(kBufferBytes);
}

SocketWriter::~SocketWriter() {
  thread_.request_stop();
  thread_.join();
}

bool SocketWriter::Append(const char* data, std::size_t size) {
  while (size > 0) {
    const std::size_t room = kBufferBytes - gathering_.size();
    const std::size_t take = size < room ? size : room;
    gathering_.insert(gathering_.end(), data, data + take);
    data += take;
    size -= take;
    // gathering_ never grows past kBufferBytes: with 200 KiB gathered, 100 KiB more adds 56, hands
    // over 256 and leaves 44 gathering.
    if (gathering_.size() == kBufferBytes && !Push()) return false;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  return !failed_;
}

bool SocketWriter::Push() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (failed_) return false;
  if (gathering_.empty()) return true;
  changed_.wait(lock, [&] { return failed_ || waiting_.size() < kWaitingBuffers; });
  if (failed_) return false;
  waiting_.push_back(std::move(gathering_));
  if (!free_.empty()) {
    gathering_ = std::move(free_.back());
    free_.pop_back();
  } else {
    gathering_ = std::vector<char>();
    gathering_.reserve(kBufferBytes);
  }
  changed_.notify_all();
  return true;
}

bool SocketWriter::Drain() {
  if (!Push()) return false;
  std::unique_lock<std::mutex> lock(mutex_);
  // An empty queue is not enough, as the buffer Run took out may still be in send.
  changed_.wait(lock, [&] { return failed_ || (waiting_.empty() && !writing_); });
  return !failed_;
}

void SocketWriter::Run(const std::stop_token& stop) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, stop, [&] { return !waiting_.empty(); });
    // Checked even when buffers wait, so a stop drops them unsent.
    if (stop.stop_requested()) return;
    std::vector<char> buffer = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    lock.unlock();
    // MSG_NOSIGNAL: a peer that reset the connection fails the write instead of raising SIGPIPE.
    std::size_t done = 0;
    bool ok = true;
    while (done < buffer.size()) {
      const ssize_t sent =
          ::send(socket_, buffer.data() + done, buffer.size() - done, MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) {
        ok = false;
        break;
      }
      done += static_cast<std::size_t>(sent);
    }
    lock.lock();
    writing_ = false;
    if (!ok) {
      failed_ = true;
      // Part of a buffer may be lost, so sending later ones would leave a gap in the stream.
      waiting_.clear();
    }
    buffer.clear();
    if (free_.size() < kWaitingBuffers) free_.push_back(std::move(buffer));
    changed_.notify_all();
  }
}

}  // namespace platform
