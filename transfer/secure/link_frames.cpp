/*
 * Builds and parses big-endian payloads and carries them as frames over a TLS connection. A frame
 * is a type byte, a four-byte length and the payload; raw bytes travel in the same stream, so the
 * reader must know which comes next. Outgoing bytes gather in out_ and leave when kGather is
 * reached or before a read would wait, while incoming ones pass through buffered_, whose unread
 * part lies between begin_ and end_. Once a write fails, failed_ stays set and later sends report
 * failure.
 */
#include "transfer/secure/link_frames.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace transfer::secure {

PayloadWriter& PayloadWriter::U8(std::uint8_t v) {
  bytes_ += static_cast<char>(v);
  return *this;
}
PayloadWriter& PayloadWriter::U32(std::uint32_t v) {
  char b[4];
  // Highest byte first: 0x01020304 is stored as 01 02 03 04.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
  bytes_.append(b, sizeof b);
  return *this;
}
PayloadWriter& PayloadWriter::U64(std::uint64_t v) {
  char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((v >> (56 - 8 * i)) & 0xff);
  bytes_.append(b, sizeof b);
  return *this;
}
PayloadWriter& PayloadWriter::Text(std::string_view v) {
  // Room for the text and what may follow it at once: an entry's folder and name grow the
  // payload once, not at each part.
  bytes_.reserve(bytes_.size() + 4 + v.size() + 32);
  U32(static_cast<std::uint32_t>(v.size()));
  bytes_.append(v);
  return *this;
}

// Failure sticks: after one short read every later one fails too and yields zero or empty text, so
// a caller can read several fields and check once.
bool PayloadReader::Take(std::size_t size, std::string_view& out) {
  if (!ok_ || bytes_.size() < size) {
    ok_ = false;
    return false;
  }
  out = bytes_.substr(0, size);
  bytes_.remove_prefix(size);
  return true;
}
std::uint8_t PayloadReader::U8() {
  std::string_view b;
  return Take(1, b) ? static_cast<std::uint8_t>(b[0]) : 0;
}
std::uint32_t PayloadReader::U32() {
  std::string_view b;
  if (!Take(4, b)) return 0;
  std::uint32_t v = 0;
  for (char c : b) v = (v << 8) | static_cast<unsigned char>(c);
  return v;
}
std::uint64_t PayloadReader::U64() {
  std::string_view b;
  if (!Take(8, b)) return 0;
  std::uint64_t v = 0;
  for (char c : b) v = (v << 8) | static_cast<unsigned char>(c);
  return v;
}
std::string PayloadReader::Text() {
  // If the length itself is missing, U32 gives 0 but ok_ is already false, so the Take below fails
  // as well.
  const std::uint32_t size = U32();
  std::string_view b;
  return Take(size, b) ? std::string(b) : std::string();
}
// The view points into the bytes being read and is valid only as long as they are; Text makes a
// copy instead.
std::string_view PayloadReader::TextView() {
  const std::uint32_t size = U32();
  std::string_view b;
  return Take(size, b) ? b : std::string_view();
}

bool FrameChannel::Send(Frame type, const std::string& payload) {
  const auto size = static_cast<std::uint32_t>(payload.size());
  // A payload of 258 bytes gets the length bytes 00 00 01 02.
  const char head[5] = {static_cast<char>(type), static_cast<char>(size >> 24),
                        static_cast<char>((size >> 16) & 0xff),
                        static_cast<char>((size >> 8) & 0xff), static_cast<char>(size & 0xff)};
  out_.append(head, sizeof head);
  out_ += payload;
  // True may mean only that the frame was gathered; a write error can surface at a later call.
  return failed_ ? false : (out_.size() < kGather || Flush());
}

bool FrameChannel::WriteRaw(const char* data, std::size_t size) {
  if (failed_) return false;
  if (out_.size() + size <= kGather) {
    out_.append(data, size);
    return true;
  }
  // What was gathered earlier must leave first, or a large block written directly would overtake
  // it.
  if (!Flush()) return false;
  if (size < kGather) {
    out_.append(data, size);
    return true;
  }
  return tls_.Write(data, size) || (failed_ = true, false);
}

bool FrameChannel::Flush() {
  if (failed_) return false;
  if (out_.empty()) return true;
  const bool written = tls_.Write(out_.data(), out_.size());
  out_.clear();
  failed_ = !written;
  return written;
}

// Called before a read that may block: the peer may be waiting for bytes still in out_, and both
// ends would then wait for each other. True means the caller may go on to read; false means the
// wait or a write failed.
bool FrameChannel::FlushBeforeWaiting() {
  for (;;) {
    const bool outstanding = waker_ && waker_->Outstanding();
    if ((out_.empty() && !outstanding) || tls_.Pending()) return true;
    // poll ignores an entry whose descriptor is -1, so without outstanding work only the
    // connection is watched.
    pollfd p[2] = {{tls_.ReadableFd(), POLLIN, 0}, {outstanding ? waker_->fd() : -1, POLLIN, 0}};
    // What the library has read ahead is not seen by poll.
    if (tls_.Buffered() || poll(p, 1, 0) > 0) return true;  // the read will not wait for the peer
    if (outstanding && !waker_->Woken()) return false;
    if (!Flush()) return false;
    // With no outstanding work the wait is left to the TLS read itself.
    if (!outstanding) return true;
    // When arming does not succeed, the state is looked at afresh instead of sleeping.
    if (!waker_->Arm()) continue;
    const int ready =
        poll(p, 2, static_cast<int>(std::min<std::int64_t>(idle_.count(), INT32_MAX)));
    // Saved at once, because Disarm may change errno.
    const int error = errno;
    waker_->Disarm();
    if (ready == 0) return false;  // the peer was silent for the idle time
    if (ready < 0 && error != EINTR) return false;
    // A wake-up from the waker alone, or an interrupted poll, goes round again so that Woken runs
    // and new output is flushed.
    if (ready > 0 && p[0].revents != 0) return true;
  }
}

ssize_t FrameChannel::ReadRaw(char* buffer, std::size_t max) {
  // Buffered bytes are used up before the connection is read again, which keeps the stream in
  // order even when large reads bypass the buffer.
  if (begin_ == end_) {
    if (!FlushBeforeWaiting()) return -1;
    begin_ = end_ = 0;
    // A large read goes straight into the caller's buffer.
    if (max >= kReadBuffer) return tls_.Read(buffer, max);
    // Sized once: its room is kept from read to read.
    if (buffered_.empty()) buffered_.resize(kReadBuffer);
    const ssize_t got = tls_.Read(buffered_.data(), buffered_.size());
    if (got <= 0) return got;
    end_ = static_cast<std::size_t>(got);
  }
  // May return less than asked for; ReadExactly loops for callers that need the full size.
  const std::size_t n = std::min(max, end_ - begin_);
  std::memcpy(buffer, buffered_.data() + begin_, n);
  begin_ += n;
  return static_cast<ssize_t>(n);
}

bool FrameChannel::ReadExactly(char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ReadRaw(buffer + done, size - done);
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool FrameChannel::Receive(Frame& type, std::string& payload) {
  char head[5];
  if (!ReadExactly(head, sizeof head)) return false;
  PayloadReader reader(std::string_view(head, sizeof head));
  type = static_cast<Frame>(reader.U8());
  const std::uint32_t size = reader.U32();
  // Checked before the resize, so a length sent by the peer cannot demand more memory than
  // kFrameLimit.
  if (size > kFrameLimit) return false;
  payload.resize(size);
  return size == 0 || ReadExactly(payload.data(), size);
}

bool FrameChannel::Ready() const { return begin_ < end_ || tls_.Pending(); }

}  // namespace transfer::secure
