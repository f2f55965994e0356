#pragma once
// The input language of the whole-receive target: the bytes of the stream as they go on the
// wire, where a few marked directives stand for what would not fit in an input of a few KiB.
//
//   "\0OPTS" F          first in the input only: the receiver's options for this input, one
//                       byte F: bit 0 bodies only through a buffer (no splice), bit 1 no writer
//                       threads (every small file stored by the reading thread), bit 2 files
//                       that take no splice and have room for kRoomBytes each (as a file opened
//                       for appending on a nearly full disk)
//   "\0FILL" S L P      S bytes (32 bits, little-endian) of the pattern P repeated, P being the
//                       next L bytes (16 bits, little-endian) of the input, which may hold FILL
//                       directives themselves (one level down; deeper ones stay as they are)
//
// So "\0FILL" 4194304 1 "x" is a body of 4 MiB, and a pattern that holds a whole file message
// makes thousands of small files. A directive cut short by the end of the input gives nothing.
// The whole stream is held to kMaxStreamBytes, and a pattern of more than one byte to
// kMaxRepeats copies, so that one input costs at most some tens of milliseconds: far more than
// the reader's buffer (splice takes over beyond it), a reserved file, or the writers' budget of
// pending jobs, but no input that fuzzing would spend seconds on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hpfuzz {

inline constexpr std::string_view kOptionsMarker{"\0OPTS", 5};
inline constexpr std::string_view kFillMarker{"\0FILL", 5};
inline constexpr std::size_t kMaxStreamBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxRepeats = 8192;

inline constexpr std::uint8_t kPlainBodies = 1;
inline constexpr std::uint8_t kNoWriterThreads = 2;
inline constexpr std::uint8_t kCrampedFiles = 4;
inline constexpr std::uint8_t kOptionBits = 7;
inline constexpr std::size_t kRoomBytes = 1024 * 1024;

namespace detail {

inline void Expand(std::string_view input, std::string& out, std::size_t limit, int depth) {
  std::size_t at = 0;
  while (at < input.size() && out.size() < limit) {
    const std::size_t marker =
        depth < 2 ? input.find(kFillMarker, at) : std::string_view::npos;
    const std::size_t plainEnd = marker == std::string_view::npos ? input.size() : marker;
    out.append(input.substr(at, std::min(plainEnd - at, limit - out.size())));
    if (marker == std::string_view::npos) return;
    at = marker + kFillMarker.size();
    if (input.size() - at < 6) return;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(input[at + i]); };
    const std::uint32_t size = static_cast<std::uint32_t>(byte(0)) |
                               static_cast<std::uint32_t>(byte(1)) << 8 |
                               static_cast<std::uint32_t>(byte(2)) << 16 |
                               static_cast<std::uint32_t>(byte(3)) << 24;
    const std::size_t length = static_cast<std::size_t>(byte(4) | byte(5) << 8);
    at += 6;
    if (input.size() - at < length) return;
    const std::string_view source = input.substr(at, length);
    at += length;
    std::string pattern;
    Expand(source, pattern, limit - out.size(), depth + 1);
    if (pattern.empty()) continue;
    std::size_t count = std::min<std::size_t>(size, limit - out.size());
    if (pattern.size() == 1) {
      out.append(count, pattern[0]);
      continue;
    }
    count = std::min(count, pattern.size() * kMaxRepeats);
    for (; count >= pattern.size(); count -= pattern.size()) out += pattern;
    out.append(pattern, 0, count);
  }
}

}  // namespace detail

// The stream an input stands for, and the options it asks for.
inline std::string ExpandStream(std::string_view input, std::uint8_t& options) {
  options = 0;
  if (input.substr(0, kOptionsMarker.size()) == kOptionsMarker &&
      input.size() > kOptionsMarker.size()) {
    options = static_cast<std::uint8_t>(input[kOptionsMarker.size()]) & kOptionBits;
    input.remove_prefix(kOptionsMarker.size() + 1);
  }
  std::string stream;
  detail::Expand(input, stream, kMaxStreamBytes, 0);
  return stream;
}

// The directives as a seed writes them.
inline std::string Options(std::uint8_t flags) {
  return std::string(kOptionsMarker) + static_cast<char>(flags);
}

inline std::string Fill(std::uint32_t size, std::string_view pattern) {
  std::string directive(kFillMarker);
  for (int shift = 0; shift < 32; shift += 8)
    directive += static_cast<char>((size >> shift) & 0xFF);
  directive += static_cast<char>(pattern.size() & 0xFF);
  directive += static_cast<char>((pattern.size() >> 8) & 0xFF);
  directive += pattern;
  return directive;
}

}  // namespace hpfuzz
