// Bitmap 129: the folder tree's four 13 x 13 images side by side on white, which the tree takes
// as transparent: a closed and an open folder in yellow, then the same two in blue (the
// selected item's images).
#include <array>
#include <string>

#include "resources/catalog.h"

namespace resources {
namespace {

constexpr int kSide = 13;
using Picture = std::array<const char*, kSide>;

// o outline, h highlight, f face, d the inside of an open folder's back; blank is background.
constexpr Picture kClosed = {
    "             ",
    "             ",
    " oooo        ",
    "ohhhhoooooooo",
    "ohhhhhhhhhhho",
    "offfffffffffo",
    "offfffffffffo",
    "offfffffffffo",
    "offfffffffffo",
    "offfffffffffo",
    "offfffffffffo",
    "ooooooooooooo",
    "             ",
};

constexpr Picture kOpen = {
    "             ",
    "             ",
    " oooo        ",
    "oddddoooooo  ",
    "oddddddddddo ",
    "oddoooooooooo",
    "odohhhhhhhhho",
    "odofffffffffo",
    "oofffffffffo ",
    "oofffffffffo ",
    "offffffffffo ",
    "oooooooooooo ",
    "             ",
};

constexpr bool EveryRowFull(const Picture& picture) {
  for (const char* row : picture)
    if (std::char_traits<char>::length(row) != kSide) return false;
  return true;
}
static_assert(EveryRowFull(kClosed) && EveryRowFull(kOpen));

struct Palette {
  std::uint32_t outline, highlight, face, inside;
};

constexpr Palette kYellow = {0xFF8A6508u, 0xFFFFE9A0u, 0xFFF2C230u, 0xFFC99A1Cu};
constexpr Palette kBlue = {0xFF173F86u, 0xFFB8D2FFu, 0xFF4C86E0u, 0xFF2F62B8u};

void Draw(win::Bitmap& strip, int index, const Picture& picture, const Palette& colours) {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      std::uint32_t colour = 0;
      switch (picture[y][x]) {
        case 'o': colour = colours.outline; break;
        case 'h': colour = colours.highlight; break;
        case 'f': colour = colours.face; break;
        case 'd': colour = colours.inside; break;
        default: continue;
      }
      strip.pixels[y * strip.width + index * kSide + x] = colour;
    }
  }
}

}  // namespace

win::Bitmap FolderBitmap() {
  win::Bitmap strip{4 * kSide, kSide, std::vector<std::uint32_t>(4 * kSide * kSide, 0xFFFFFFFFu)};
  Draw(strip, 0, kClosed, kYellow);
  Draw(strip, 1, kOpen, kYellow);
  Draw(strip, 2, kClosed, kBlue);
  Draw(strip, 3, kOpen, kBlue);
  return strip;
}

}  // namespace resources
