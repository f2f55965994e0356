#pragma once
// Bitmap resources and image files as Qt pixmaps.
#include <QPixmap>
#include <string>
#include <vector>

namespace hpqt {

// The bitmap resource `id` (pixels 0xAARRGGBB); a null pixmap when there is none.
QPixmap BitmapPixmap(int id);
// A picture file by its native path; a null pixmap when it cannot be read.
QPixmap FilePixmap(const std::string& nativePath);
// The square images of a horizontal strip as high as the bitmap; white pixels are transparent.
std::vector<QPixmap> BitmapStrip(int id);

}  // namespace hpqt
