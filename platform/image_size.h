#pragma once
// The pixel size of a picture file, read from its header: the stand-in for loading the banner's
// picture as a bitmap and asking its size. PNG, GIF, JPEG and BMP files are known, which are
// the formats that the desktop view shows; anything else (an HTML error page) is no picture.
#include <string>

namespace platform {

// False when the file cannot be read, is of no known format, or gives a size outside
// 1..16384 pixels either way.
bool ReadImageSize(const std::string& nativePath, int& width, int& height);

}  // namespace platform
