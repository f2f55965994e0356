#pragma once
// The messages of the secure link, inside TLS. Each frame is one type byte, a 32-bit big-endian
// payload length and the payload; numbers in payloads are big-endian, texts a 32-bit length and
// their bytes. A file body follows its kFile frame as exactly `length` raw bytes (not framed),
// so that it can go by sendfile. docs/secure-link.md lists every frame and its fields.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tls.h"

namespace transfer::secure {

enum class Frame : std::uint8_t {
  kHello = 1,      // both ways, first: purpose (sender) or 0 (receiver), own name
  kEntry = 2,      // sender: a folder or a file of the transfer, in send order
  kOfferEnd = 3,   // sender: total bytes, file count
  kAnswer = 4,     // receiver: accepted (1) or declined (0); pairing: confirmed or not
  kHold = 5,       // receiver: what it already holds of one file: index, kind, length, hash
  kHoldsEnd = 6,   // receiver: nothing more is held
  kFile = 7,       // sender: index, offset, length; then `length` raw body bytes
  kFileEnd = 8,    // sender: the whole file's content hash
  kAck = 9,        // receiver: index, status
  kDone = 10,      // sender: every file has gone (or been skipped)
  kSummary = 11,   // receiver: how many files it stored; it then closes
};

enum class Purpose : std::uint8_t { kTransfer = 1, kPair = 2 };
enum class HoldKind : std::uint8_t { kWhole = 1, kPart = 2 };
enum class AckStatus : std::uint8_t {
  kStored = 0,       // stored and its hash checked
  kMismatch = 1,     // the content did not match the hash: kept as NAME.part
  kNotStored = 2,    // it could not be created or written
  kHeld = 3,         // it was there already, whole and identical
};

// The largest control frame either end takes; bodies are not framed.
inline constexpr std::uint32_t kFrameLimit = 1 << 20;

// Payload building and reading.
class PayloadWriter {
 public:
  PayloadWriter& U8(std::uint8_t v);
  PayloadWriter& U32(std::uint32_t v);
  PayloadWriter& U64(std::uint64_t v);
  PayloadWriter& Text(std::string_view v);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class PayloadReader {
 public:
  explicit PayloadReader(std::string_view bytes) : bytes_(bytes) {}
  // Each gives false (and a zero value) once the payload is too short; ok() then stays false.
  std::uint8_t U8();
  std::uint32_t U32();
  std::uint64_t U64();
  std::string Text();
  // The same text as a view into the payload, valid while the payload is.
  std::string_view TextView();
  bool ok() const { return ok_; }

 private:
  bool Take(std::size_t size, std::string_view& out);
  std::string_view bytes_;
  bool ok_ = true;
};

// Frames over one TLS session. Reads are buffered, and so are writes: small frames and bodies
// gather into records of up to kGather bytes, so that a run of small files costs a few records
// rather than several per file. What waits goes out before any read that would have to wait
// for the peer, and with Flush.
class FrameChannel {
 public:
  static constexpr std::size_t kGather = 256 * 1024;
  // Whether a read would wait is told by the session's ReadableFd.
  explicit FrameChannel(platform::TlsSession& tls) : tls_(tls) {}
  bool Send(Frame type, const std::string& payload = {});
  // Raw bytes (a body after its kFile frame).
  bool WriteRaw(const char* data, std::size_t size);
  bool Flush();
  // The next frame; false when the connection ended or broke, or the frame is too large.
  bool Receive(Frame& type, std::string& payload);
  // Raw bytes (a body): up to `max`; > 0, 0 at the end, < 0 on error.
  ssize_t ReadRaw(char* buffer, std::size_t max);
  // Whether a frame can be read without waiting for the network.
  bool Ready() const;
  platform::TlsSession& tls() { return tls_; }

  // Work that finishes beside the reading thread and has frames to send when it does (the
  // receiver's acknowledgements of files its writers store). While it is outstanding, a read
  // that would wait for the peer first lets it send what is ready (Woken), flushes, and then
  // waits for `fd` (an eventfd) as well as for the peer.
  class Waker {
   public:
    virtual ~Waker() = default;
    virtual int fd() const = 0;
    virtual bool Outstanding() const = 0;
    // Sends what is ready; false when the link broke.
    virtual bool Woken() = 0;
    // Before a wait: from now on fd() is signalled when more is ready. False when some is ready
    // already (no wait then).
    virtual bool Arm() = 0;
    // After the wait.
    virtual void Disarm() = 0;
  };
  // `waker` (may be null) outlives the channel's reads; `idle`: how long a wait for the peer may
  // last before the read fails, as the socket's own receive timeout would make it.
  void WakeFor(Waker* waker, std::chrono::milliseconds idle) {
    waker_ = waker;
    idle_ = idle;
  }

 private:
  bool ReadExactly(char* buffer, std::size_t size);
  // Sends what waits when the next read would have to wait for the peer.
  bool FlushBeforeWaiting();
  platform::TlsSession& tls_;
  static constexpr std::size_t kReadBuffer = 64 * 1024;
  std::vector<char> buffered_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::string out_;
  bool failed_ = false;
  Waker* waker_ = nullptr;
  std::chrono::milliseconds idle_{0};
};

}  // namespace transfer::secure
