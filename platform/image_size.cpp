/*
 * Finds a picture's width and height by reading the start of the file and offering it to one
 * parser per format. Each parser checks the signature and the length it needs before it reads any
 * field, and returns false when the data is not its own. The signatures exclude one another, so
 * the order of the parsers does not affect the result. The range check comes last, and the
 * caller's variables are written only after it passes.
 */
#include "platform/image_size.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace platform {
namespace {

constexpr int kMaxSide = 16384;
// Enough for every header below; a JPEG's size may come after long metadata segments.
constexpr std::size_t kMaxHeader = 1 << 20;

std::uint32_t Big16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }
std::uint32_t Big32(const std::uint8_t* p) {
  // The top byte is widened first, because shifting it by 24 as a plain int could reach the sign
  // bit.
  return (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::uint32_t Little16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Little32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}

bool Png(const std::vector<std::uint8_t>& d, long& w, long& h) {
  static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (d.size() < 24 || !std::equal(kSignature, kSignature + 8, d.begin())) return false;
  // The IHDR chunk comes first in a PNG: its type is at byte 12, the width at 16 and the height at
  // 20, hence the 24 bytes required.
  if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return false;
  w = static_cast<long>(Big32(&d[16]));
  h = static_cast<long>(Big32(&d[20]));
  return true;
}

bool Gif(const std::vector<std::uint8_t>& d, long& w, long& h) {
  if (d.size() < 10 || d[0] != 'G' || d[1] != 'I' || d[2] != 'F' || d[3] != '8') return false;
  w = static_cast<long>(Little16(&d[6]));
  h = static_cast<long>(Little16(&d[8]));
  return true;
}

bool Bmp(const std::vector<std::uint8_t>& d, long& w, long& h) {
  if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return false;
  const std::uint32_t headerSize = Little32(&d[14]);
  // Shorter headers, such as the 12-byte core header, store the sides as 16-bit fields, so the
  // offsets below would not fit them.
  if (headerSize < 40) return false;
  w = static_cast<std::int32_t>(Little32(&d[18]));
  // A negative height marks a top-down bitmap.
  h = static_cast<std::int32_t>(Little32(&d[22]));
  if (h < 0) h = -h;
  return true;
}

// Walks the marker segments from just after the start marker until a frame header gives the size.
bool Jpeg(const std::vector<std::uint8_t>& d, long& w, long& h) {
  if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  std::size_t i = 2;
  while (i + 4 <= d.size()) {
    if (d[i] != 0xFF) return false;
    const std::uint8_t marker = d[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone, with no length field to skip by.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    const std::uint32_t length = Big16(&d[i + 2]);
    if (length < 2) return false;
    // C4, C8 and CC lie in the frame header range but do not start a frame.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                              marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (i + 9 > d.size()) return false;
      h = static_cast<long>(Big16(&d[i + 5]));
      w = static_cast<long>(Big16(&d[i + 7]));
      return true;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // image data before any frame header
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 puts
    // the next at 20.
    i += 2 + length;
  }
  return false;
}

}  // namespace

bool ReadImageSize(const std::string& nativePath, int& width, int& height) {
  std::ifstream file(nativePath, std::ios::binary);
  if (!file) return false;
  std::vector<std::uint8_t> data(kMaxHeader);
  file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // A file shorter than the buffer ends the read early; only the bytes received may reach the
  // parsers.
  data.resize(static_cast<std::size_t>(file.gcount()));
  long w = 0, h = 0;
  if (!Png(data, w, h) && !Gif(data, w, h) && !Jpeg(data, w, h) && !Bmp(data, w, h)) return false;
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace platform
