// Bitmap 136: a 16 x 16 padlock, closed, dark green on a clear ground, drawn from its geometry:
// the shackle a half ring above a rounded body with a keyhole.
#include <cmath>

#include "resources/catalog.h"

namespace resources {

win::Bitmap LockBitmap() {
  constexpr int kSize = 16;
  constexpr std::uint32_t kClear = 0x00FFFFFFu;
  constexpr std::uint32_t kBody = 0xFF2E7D32u;
  constexpr std::uint32_t kHole = 0xFFFFFFFFu;
  win::Bitmap b{kSize, kSize, std::vector<std::uint32_t>(kSize * kSize, kClear)};
  // The shackle: a ring of radius 3.2 to 4.8 round (7.5, 6), its upper half, and its legs down
  // to the body.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - 7.5, dy = y - 5.5;
      const double r = std::sqrt(dx * dx + dy * dy);
      const bool arc = y <= 5 && r >= 2.6 && r <= 4.4;
      const bool leg = y > 5 && (std::abs(dx) >= 2.6 && std::abs(dx) <= 4.4);
      if (arc || leg) b.pixels[y * kSize + x] = kBody;
    }
  // The body, corners cut.
  for (int y = 7; y <= 14; ++y)
    for (int x = 2; x <= 13; ++x) {
      const bool corner = (y == 7 || y == 14) && (x == 2 || x == 13);
      if (!corner) b.pixels[y * kSize + x] = kBody;
    }
  // The keyhole.
  for (int y = 9; y <= 12; ++y) b.pixels[y * kSize + 7] = b.pixels[y * kSize + 8] = kHole;
  return b;
}

}  // namespace resources
