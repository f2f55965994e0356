#pragma once
// Where the messages of a transfer connection come from.
//
// The message reader reads from a ByteSource, so the same code runs over a connected socket and,
// in tests, over bytes in memory. The scripted source
// hands its bytes out in chosen chunk sizes and can end in a receive error, to check that a
// reader's result does not depend on how TCP happens to split the stream.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace transfer {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Receives up to `max` (> 0) bytes into `buffer`: the number received (> 0), 0 at the end of
  // the connection, or a negative value on error.
  virtual ssize_t Receive(char* buffer, size_t max) = 0;
};

// A connected socket, not owned: whoever opened it closes it.
class SocketSource : public ByteSource {
 public:
  explicit SocketSource(int socket) : socket_(socket) {}
  ssize_t Receive(char* buffer, size_t max) override;

 private:
  int socket_;
};

// Delivers fixed bytes. Each receive gives at most the next chunk size of the plan (used in turn,
// then from its start again); with no plan, as much as asked for. After the last byte every
// receive reports the end of the connection, or an error when EndWithError() was called.
class ScriptedSource : public ByteSource {
 public:
  explicit ScriptedSource(std::string bytes, std::vector<size_t> chunkPlan = {});
  void EndWithError() { endWithError_ = true; }
  ssize_t Receive(char* buffer, size_t max) override;
  size_t receiveCalls() const { return receiveCalls_; }
  size_t delivered() const { return position_; }

 private:
  std::string bytes_;
  std::vector<size_t> chunkPlan_;
  size_t nextChunk_ = 0;
  size_t position_ = 0;
  size_t receiveCalls_ = 0;
  bool endWithError_ = false;
};

}  // namespace transfer
