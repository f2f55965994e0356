/*
 * Walks the text once by offset and hands out views into the caller's text, so a handler that
 * keeps a key or value must copy it.
 */
#include "transfer/header_parse.h"

namespace transfer {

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
    // This search can run past the line: in "a\nb:c" it finds 3, beyond lineEnd 1, so "a" is
    // skipped.
    const size_t colon = text.find(':', position);
    if (colon == std::string_view::npos || colon == position) return;
    if (colon < lineEnd) {
      take(text.substr(position, colon - position),
           text.substr(colon + 1, lineEnd - colon - 1));
    }
    position = lineEnd + 1;
  }
}

}  // namespace transfer
