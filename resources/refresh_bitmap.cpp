// Bitmap 135: a 16 x 16 blue circular refresh arrow on white, drawn from its geometry.
#include <cmath>

#include "resources/catalog.h"

namespace resources {

win::Bitmap RefreshBitmap() {
  constexpr int kSize = 16;
  constexpr double kPi = 3.14159265358979323846;
  win::Bitmap b{kSize, kSize, std::vector<std::uint32_t>(kSize * kSize, 0xFFFFFFFFu)};
  const double cx = 7.5, cy = 7.5;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - cx, dy = y - cy;
      const double r = std::sqrt(dx * dx + dy * dy);
      double angle = std::atan2(-dy, dx) * 180.0 / kPi;  // 0 at the right, counter-clockwise
      if (angle < 0) angle += 360.0;
      // The ring leaves a gap at the upper right, where the arrow head sits.
      const bool ring = r >= 4.2 && r <= 6.6 && !(angle > 20.0 && angle < 75.0);
      if (ring) b.pixels[y * kSize + x] = 0xFF1E5AC8u;
    }
  }
  // Arrow head at the end of the ring, pointing down along the circle at about 75 degrees.
  const int head[][2] = {{8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {9, 1}, {10, 1},
                         {11, 1}, {12, 1}, {10, 2}, {11, 2}, {12, 2}, {11, 3}, {12, 3},
                         {12, 4}};
  for (const auto& p : head) b.pixels[p[1] * kSize + p[0]] = 0xFF1E5AC8u;
  return b;
}

}  // namespace resources
