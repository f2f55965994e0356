/*
 * Makes Qt pixmaps from catalogue bitmaps or image files; a source that cannot be used gives a
 * null pixmap or an empty strip.
 */
#include "view/qt/bitmaps.h"

#include <QImage>

#include "window/catalogue.h"

namespace hpqt {
namespace {

QImage BitmapImage(int id) {
  const win::Bitmap* b = win::FindBitmap(id);
  // A short pixel array is refused because the loops read width * height entries.
  if (!b || b->width <= 0 || b->height <= 0 ||
      b->pixels.size() < static_cast<std::size_t>(b->width) * b->height)
    return {};
  QImage image(b->width, b->height, QImage::Format_ARGB32);
  for (int y = 0; y < b->height; ++y)
    for (int x = 0; x < b->width; ++x) image.setPixel(x, y, b->pixels[y * b->width + x]);
  return image;
}

}  // namespace

QPixmap BitmapPixmap(int id) { return QPixmap::fromImage(BitmapImage(id)); }

QPixmap FilePixmap(const std::string& nativePath) {
  if (nativePath.empty()) return {};
  return QPixmap(QString::fromLocal8Bit(nativePath.c_str()));
}

std::vector<QPixmap> BitmapStrip(int id) {
  QImage strip = BitmapImage(id);
  std::vector<QPixmap> images;
  if (strip.isNull()) return images;
  // The mask ignores alpha, so white of any opacity turns fully transparent.
  for (int y = 0; y < strip.height(); ++y)
    for (int x = 0; x < strip.width(); ++x)
      if ((strip.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) strip.setPixel(x, y, 0u);
  const int side = strip.height();
  // The height sets the side: 70 by 16 gives four images, and the last 6 columns are dropped.
  for (int x = 0; x + side <= strip.width(); x += side)
    images.push_back(QPixmap::fromImage(strip.copy(x, 0, side, side)));
  return images;
}

}  // namespace hpqt
