/*
 * Cuts, searches and parses 8-bit texts, converts their encoding, writes bytes to a socket and
 * looks up files by path. The routines mostly stand alone, but ParseDecimal32 clamps what
 * ParseDecimal64 read, and SendText hands its bytes to SendBytes. Starts outside the text are
 * settled before the library's own search and cut are called.
 */
#include "transfer/text.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>

#include "platform/codepage.h"
#include "platform/files.h"

namespace transfer {

// For "abcdef", start 4 and count 5, only two bytes are left, so the result is "ef". The check of
// `from` must stay ahead of substr, which throws for a position past the end.
std::string Substring(const std::string& text, int start, int count) {
  if (count < 0) return {};
  const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
  if (from >= text.size()) return {};
  const size_t rest = text.size() - from;
  const size_t length = count == 0 ? rest : std::min(rest, static_cast<size_t>(count));
  return text.substr(from, length);
}

int FindText(const std::string& text, const std::string& pattern, int start) {
  if (text.empty()) return -1;
  const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
  // Handled here because find gives npos for an empty pattern once the start lies past the end,
  // where this routine still returns the start.
  if (from >= text.size()) return pattern.empty() ? static_cast<int>(from) : -1;
  const size_t found = text.find(pattern, from);
  if (found == std::string::npos || found > static_cast<size_t>(INT_MAX)) return -1;
  return static_cast<int>(found);
}

std::string ReplaceAll(const std::string& pattern, const std::string& replacement,
                       const std::string& text) {
  // An empty pattern would match without moving `position` on, and the loop would not end.
  if (pattern.empty()) return text;
  std::string result;
  result.reserve(text.size());
  size_t position = 0;
  while (position < text.size()) {
    const size_t found = text.find(pattern, position);
    if (found == std::string::npos) {
      result.append(text, position, std::string::npos);
      break;
    }
    result.append(text, position, found - position);
    result += replacement;
    // Going on behind the match keeps matches apart: "aa" replaced by "b" in "aaa" gives "ba".
    position = found + pattern.size();
  }
  return result;
}

std::string TrimBlanks(const std::string& text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  const size_t end = text.find(' ', begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

int64_t ParseDecimal64(std::string_view text) {
  size_t i = 0;
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulate the magnitude unsigned, so that the smallest value needs no special case and
  // nothing ever overflows.
  constexpr uint64_t kMaxMagnitude = uint64_t{1} << 63;  // |INT64_MIN|
  const uint64_t limit = negative ? kMaxMagnitude : kMaxMagnitude - 1;
  uint64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const unsigned digit = static_cast<unsigned>(text[i] - '0');
    // Tested before multiplying. With the positive limit 9223372036854775807 and
    // 922337203685477580 read so far, a next digit 7 just fits, while 8 lowers the quotient to
    // 922337203685477579 and the value is pinned to the limit.
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (!negative) return static_cast<int64_t>(magnitude);
  // The magnitude 2^63 has no positive int64_t, so it cannot be cast and negated like the others.
  return magnitude == kMaxMagnitude ? std::numeric_limits<int64_t>::min()
                                    : -static_cast<int64_t>(magnitude);
}

int32_t ParseDecimal32(std::string_view text) {
  const int64_t value = ParseDecimal64(text);
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

bool SendBytes(int socket, const char* data, size_t size) {
  // send may take only part of the block, so the loop moves on by what it took. After false the
  // caller cannot tell how much had already gone out.
  while (size > 0) {
    // MSG_NOSIGNAL: a peer that has closed makes send fail with EPIPE instead of killing us.
    const ssize_t sent = send(socket, data, size, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += sent;
    size -= static_cast<size_t>(sent);
  }
  return true;
}

bool SendText(int socket, const std::string& text) {
  return SendBytes(socket, text.data(), text.size());
}

// Goes by way of wide characters and assigns `buffer` only once decoding has succeeded, so a
// failure leaves it as it was.
void AnsiToUtf8(std::string& buffer) {
  if (platform::MultiByteIsUtf8()) return;
  std::wstring wide;
  if (!platform::MultiByteToWide(buffer, wide)) return;
  buffer = platform::WideToUtf8(wide);
}

void Utf8ToAnsi(std::string& buffer) {
  if (platform::MultiByteIsUtf8()) return;
  std::wstring wide;
  if (!platform::Utf8ToWide(buffer, wide)) return;
  buffer = platform::WideToMultiByte(wide);
}

std::string FileNamePart(const std::string& path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirectoryPart(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

bool IsDirectory(const std::string& path) {
  platform::FileAttributes attributes;
  return platform::ReadFileAttributes(path, attributes) && attributes.directory;
}

int64_t FileSize(const std::string& path) {
  platform::FileAttributes attributes;
  // -1 keeps these cases apart from an empty file, whose size is 0.
  if (!platform::ReadFileAttributes(path, attributes) || attributes.directory) return -1;
  return attributes.size;
}

}  // namespace transfer
