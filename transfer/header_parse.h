#pragma once
// Taking a stored header text apart into Key:Value lines (their numbers read with
// ParseDecimal64 and ParseDecimal32 from transfer/text.h).
#include <cstdint>
#include <functional>
#include <string_view>

namespace transfer {

using HeaderLineHandler = std::function<void(std::string_view key, std::string_view value)>;

// Hands each Key:Value line of `text` to `take`, in order. The parse stops at an empty line, at a
// line whose key is empty (the rest of the header is ignored), and when no colon is left in the
// text; a line without a colon of its own is skipped. The value is everything after the line's
// first colon. A last line without its line feed is taken only when `lastLineOpen` is set (the
// connection ended while the header was being read). Header text is a C string for every peer,
// so a NUL byte ends it.
void ParseHeaderLines(std::string_view text, bool lastLineOpen, const HeaderLineHandler& take);

}  // namespace transfer
