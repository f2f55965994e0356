#include "transfer/header_parse.h"

#include <limits>

void ParseHeaderLines(std::string_view text, bool lastLineOpen, const HeaderLineHandler& take) {
  text = text.substr(0, text.find('\0'));
  size_t position = 0;
  while (position < text.size()) {
    size_t lineEnd = text.find('\n', position);
    if (lineEnd == position) return;  // empty line: end of the header
    if (lineEnd == std::string_view::npos) {
      if (!lastLineOpen) return;
      lineEnd = text.size();
    }
    const size_t colon = text.find(':', position);
    if (colon == std::string_view::npos || colon == position) return;
    if (colon < lineEnd) {
      take(text.substr(position, colon - position),
           text.substr(colon + 1, lineEnd - colon - 1));
    }
    position = lineEnd + 1;
  }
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
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (!negative) return static_cast<int64_t>(magnitude);
  return magnitude == kMaxMagnitude ? std::numeric_limits<int64_t>::min()
                                    : -static_cast<int64_t>(magnitude);
}

int32_t ParseDecimal32(std::string_view text) {
  const int64_t value = ParseDecimal64(text);
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
