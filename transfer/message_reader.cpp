/*
 * Turns the byte stream of a ByteSource into parsed headers and raw body bytes. Fill loads a block
 * into buffer_, and begin_ moves towards end_ as header and body reads consume it, so calls have
 * to follow the order of the stream. ReadHeaderText gathers the text of one header, which the two
 * header methods parse into members they return by reference. Whichever call first meets the end
 * or an error records it in ended_ and failed_, and later calls answer from those.
 */
#include "transfer/message_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "transfer/header_parse.h"
#include "transfer/text.h"

namespace transfer {

namespace {

std::string_view CutTo(std::string_view value, size_t limit) {
  return value.size() <= limit ? value : value.substr(0, limit);
}

}  // namespace

MessageReader::MessageReader(ByteSource& source) : source_(source), buffer_(kReceiveBufferSize) {
  header_.reserve(kHeaderLimit);
}

// Overwrites the block from its start, so it may be called only when begin_ equals end_. On the
// end or an error both stay equal, and nothing looks buffered.
bool MessageReader::Fill() {
  if (ended_) return false;
  const ssize_t received = source_.Receive(buffer_.data(), buffer_.size());
  if (received <= 0) {
    ended_ = true;
    failed_ = received < 0;
    return false;
  }
  begin_ = 0;
  end_ = static_cast<size_t>(received);
  return true;
}

bool MessageReader::ReadHeaderText() {
  header_.clear();
  bool lineFeedBefore = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) return true;
    const char c = buffer_[begin_++];
    if (header_.size() >= kHeaderLimit) return false;  // this byte is dropped
    if (c == '\n') {
      // A header that begins with two line feeds, as the next message does after a file body, ends
      // here at once with just "\n" stored.
      if (lineFeedBefore) return false;  // the second line feed is not kept
      lineFeedBefore = true;
    } else {
      lineFeedBefore = false;
    }
    header_ += c;
  }
}

const OpeningHeader& MessageReader::ReadOpeningHeader() {
  const bool lastLineOpen = ReadHeaderText();
  headerCut_ = lastLineOpen;
  ParseHeaderLines(header_, lastLineOpen, [this](std::string_view key, std::string_view value) {
    if (key.size() > kKeyLimit) return;
    value = CutTo(value, kOpeningValueLimit);
    if (key == "Version") {
      opening_.version = value;
    } else if (key == "Total") {
      opening_.total = ParseDecimal64(value);
    } else if (key == kLinkOfferKey) {
      opening_.link = value;
    }
  });
  return opening_;
}

const MessageHeader& MessageReader::ReadMessageHeader() {
  message_.type.clear();
  message_.name.clear();
  message_.directory.clear();
  bool nameCut = false;
  bool directoryCut = false;
  const bool lastLineOpen = ReadHeaderText();
  headerCut_ = lastLineOpen;
  ParseHeaderLines(header_, lastLineOpen, [&](std::string_view key, std::string_view value) {
    if (key.size() > kKeyLimit) return;
    // Measured before the cut, since afterwards no value is longer than the limit.
    const bool cut = value.size() > kMessageValueLimit;
    value = CutTo(value, kMessageValueLimit);
    if (key == "Type") {
      message_.type = CutTo(value, kTypeLimit);
    } else if (key == "Size") {
      message_.size = ParseDecimal64(value);
    } else if (key == "Flags") {
      message_.flags = ParseDecimal32(value);
    } else if (key == "Name") {
      message_.name = value;
      // Assigned rather than accumulated: when a key is repeated, its last line decides both the
      // value and the flag.
      nameCut = cut;
    } else if (key == "Directory") {
      message_.directory = value;
      directoryCut = cut;
    }
  });
  // A NUL ends the header text: a Name or Directory line it falls in, or one after it, did not
  // arrive whole, whichever key the line had.
  message_.valueCut = nameCut || directoryCut || header_.find('\0') != std::string::npos;
  // Converted only after cutting, so kMessageValueLimit counts bytes as they arrived.
  Utf8ToAnsi(message_.name);
  Utf8ToAnsi(message_.directory);
  return message_;
}

ssize_t MessageReader::ReadBody(char* buffer, size_t max) {
  if (max == 0) return 0;
  if (begin_ < end_) {
    // Does not top up from the connection: with 10 bytes buffered and a max of 100 it returns 10,
    // which is why ReadBodyFully loops.
    const size_t count = std::min(max, end_ - begin_);
    std::memcpy(buffer, buffer_.data() + begin_, count);
    begin_ += count;
    return static_cast<ssize_t>(count);
  }
  if (ended_) return failed_ ? -1 : 0;
  // Nothing is buffered: receive straight into the caller's block.
  const ssize_t received = source_.Receive(buffer, max);
  if (received <= 0) {
    ended_ = true;
    failed_ = received < 0;
  }
  return received;
}

size_t MessageReader::ReadBodyFully(char* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t received = ReadBody(buffer + done, count - done);
    if (received <= 0) break;
    done += static_cast<size_t>(received);
  }
  return done;
}

std::string_view MessageReader::TakeBuffered(size_t max) {
  const size_t count = std::min(max, end_ - begin_);
  const std::string_view taken(buffer_.data() + begin_, count);
  begin_ += count;
  return taken;
}

ssize_t MessageReader::SpliceBody(platform::SplicePipe& pipe, size_t max) {
  if (max == 0) return 0;
  // Buffered bytes come first; the plain path hands them out.
  if (begin_ < end_) return platform::SplicePipe::kUnsupported;
  if (ended_) return failed_ ? -1 : 0;
  const ssize_t moved = source_.SpliceTo(pipe, max);
  // Only these two results end the stream. kUnsupported passes through with ended_ unset, so the
  // caller can go on with ReadBody.
  if (moved == 0 || moved == -1) {
    ended_ = true;
    failed_ = moved < 0;
  }
  return moved;
}

int64_t MessageReader::SkipBody(int64_t count) {
  int64_t skipped = 0;
  while (skipped < count) {
    if (begin_ == end_ && !Fill()) break;
    // Takes no more than is still owed, so bytes behind the body stay for the next header read. A
    // count of 300000 needs at least two blocks of up to 262144 bytes.
    const size_t take =
        static_cast<size_t>(std::min<int64_t>(count - skipped, static_cast<int64_t>(end_ - begin_)));
    begin_ += take;
    skipped += static_cast<int64_t>(take);
  }
  return skipped;
}

}  // namespace transfer
