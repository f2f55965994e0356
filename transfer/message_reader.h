#pragma once
// Reading a transfer connection: the opening header, then message headers and their bodies.
//
// The reader receives in blocks into one buffer that serves headers and bodies alike: a header
// read may receive bytes beyond its end, and those bytes are handed out by the next header or
// body read, so nothing is lost and no receive per byte is needed. Once a receive has reported
// the end of the connection or an error, Ended() is true and the reader receives nothing more;
// by then every byte received has been handed out. A file body can also leave the connection
// without passing through the buffer: the bytes already buffered first (TakeBuffered), then
// the rest straight from the socket into a pipe (SpliceBody).
//
// Reading a header ends at the second of two line feeds in a row (which is not kept), after
// kHeaderLimit stored bytes (the byte arriving then is dropped; the rest of an over-long header is
// read as the next header), or at the end of the connection (a last line without its line feed is
// then still taken). What the header's lines give is kept within these limits:
//   - a key longer than kKeyLimit is an unknown key;
//   - in the opening header values are cut to kOpeningValueLimit, which leaves an over-long
//     "Version" longer than "3.0" and so refused;
//   - in a message header values are cut to kMessageValueLimit; "Type" is cut to kTypeLimit, and a
//     cut type, at that length, never names a known type; a cut "Name" or "Directory" sets
//     MessageHeader::valueCut, and so does a NUL byte anywhere in the header (it ends the text,
//     so the line it falls in and those behind it are lost, whichever keys they had).
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/byte_stream.h"
#include "transfer/message.h"

namespace transfer {

// Bytes asked for by one receive into the reader's buffer: many small messages at once, and a
// large body in few calls.
inline constexpr size_t kReceiveBufferSize = 256 * 1024;

class MessageReader {
 public:
  explicit MessageReader(ByteSource& source);

  // The first header of the connection: "Version" and "Total" (any other key, "Type" included,
  // is ignored).
  const OpeningHeader& ReadOpeningHeader();

  // The next message header. "Type", "Name" and "Directory" are cleared first; "Size" and
  // "Flags" keep the value of the last header that carried them. "Name" and "Directory" come
  // back in the local multibyte encoding. Any other key, "Total" included, is ignored.
  const MessageHeader& ReadMessageHeader();

  // Body bytes: up to `max` bytes into `buffer`, with one receive at most. Returns the number of
  // bytes (> 0), 0 at the end of the connection, negative after a receive error.
  ssize_t ReadBody(char* buffer, size_t max);
  // Up to `count` body bytes, receiving until they are all there or the connection ends; returns
  // how many arrived.
  size_t ReadBodyFully(char* buffer, size_t count);
  // Reads `count` body bytes and drops them; returns how many there were before the end.
  int64_t SkipBody(int64_t count);
  // Up to `max` of the bytes already received and not yet handed out, without copying them:
  // valid until the next call on the reader. Empty when none are buffered; receives nothing.
  std::string_view TakeBuffered(size_t max);
  // Up to `max` body bytes from the connection into the pipe, with one call at most. As
  // ReadBody, or platform::SplicePipe::kUnsupported (nothing moved, the connection goes on) when
  // the source cannot be spliced or bytes are still buffered.
  ssize_t SpliceBody(platform::SplicePipe& pipe, size_t max);

  // Whether bytes received are still waiting to be handed out.
  bool HasBuffered() const { return begin_ < end_; }
  // True once a receive has reported the end of the connection or an error.
  bool Ended() const { return ended_; }
  // True when that was an error rather than the peer's close.
  bool Failed() const { return failed_; }
  // True when the end of the connection, not an empty line, ended the last header read.
  bool HeaderCut() const { return headerCut_; }

  const OpeningHeader& opening() const { return opening_; }
  const MessageHeader& message() const { return message_; }
  // The text stored by the last header read (at most kHeaderLimit bytes).
  const std::string& headerText() const { return header_; }

 private:
  // Reads one header's bytes into header_; returns true when the end of the connection cut it.
  bool ReadHeaderText();
  // Receives the next block into the empty buffer; false at the end of the connection.
  bool Fill();

  ByteSource& source_;
  std::vector<char> buffer_;
  size_t begin_ = 0;  // buffer_[begin_, end_) received and not yet handed out
  size_t end_ = 0;
  std::string header_;
  bool ended_ = false;
  bool failed_ = false;
  bool headerCut_ = false;
  OpeningHeader opening_;
  MessageHeader message_;
};

}  // namespace transfer
