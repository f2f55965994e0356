/*
 * Two byte sources with one contract: one asks the kernel, the other copies from a string and
 * advances a position until nothing is left.
 */
#include "transfer/byte_stream.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace transfer {

ssize_t SocketSource::Receive(char* buffer, size_t max) {
  for (;;) {
    const ssize_t received = recv(socket_, buffer, max, 0);
    // A signal that interrupts the wait is retried, so callers never take it for a connection
    // error.
    if (received >= 0 || errno != EINTR) return received;
  }
}

ScriptedSource::ScriptedSource(std::string bytes, std::vector<size_t> chunkPlan)
    : bytes_(std::move(bytes)), chunkPlan_(std::move(chunkPlan)) {
  // A chunk of 0 would look like the end of the connection; it is not a chunk size.
  std::erase(chunkPlan_, size_t{0});
}

ssize_t ScriptedSource::Receive(char* buffer, size_t max) {
  ++receiveCalls_;
  if (position_ >= bytes_.size()) return endWithError_ ? -1 : 0;
  size_t count = std::min(max, bytes_.size() - position_);
  // Ten bytes with plan {4, 3} and a large `max` arrive as 4, 3, 3.
  if (!chunkPlan_.empty()) {
    count = std::min(count, chunkPlan_[nextChunk_]);
    // The plan moves on even when `max` cut the chunk short; the unused part is not carried over.
    nextChunk_ = (nextChunk_ + 1) % chunkPlan_.size();
  }
  std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  return static_cast<ssize_t>(count);
}

}  // namespace transfer
