/*
 * Checks that ReadImageSize finds width and height in hand-built PNG, GIF, BMP and JPEG headers
 * and refuses bytes that are no picture, are cut short or give a size out of range. The helpers
 * encode integers in the byte order each format uses. Each row is written to a file, since the
 * function takes a path.
 */
#include "platform/image_size.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/temp_dir.h"

namespace {

std::string Le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
// Negative values come out in two's complement: -9 gives F7 FF FF FF.
std::string Le32(int v) { return Le16(v & 0xFFFF) + Le16((v >> 16) & 0xFFFF); }
std::string Be16(int v) { return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }
std::string Be32(int v) { return Be16((v >> 16) & 0xFFFF) + Be16(v & 0xFFFF); }

TEST(ImageSizeTest, ReadsTheSizeFromTheHeaderOfKnownFormats) {
  // The explicit length 16 keeps the NULs inside the literal. Width then starts at offset 16,
  // where the rows below replace it, and height at 20, where the cut row ends.
  const std::string png =
      std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + Be32(120) + Be32(30) + "\x08\x06";
  const std::string gif = "GIF89a" + Le16(88) + Le16(31) + std::string(8, '\0');
  // A negative BMP height means the rows run top-down, so -9 must be read as 9.
  const std::string bmp = "BM" + std::string(12, '\0') + Le32(40) + Le32(17) + Le32(-9);
  // A JPEG with an APP0 segment before its frame header.
  const std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + Be16(6) + "JFIF" +
                           std::string("\xff\xc0", 2) + Be16(11) + "\x08" + Be16(45) +
                           Be16(60) + std::string(6, '\0');
  const struct {
    const char* name;
    std::string bytes;
    bool ok;
    int width, height;
  } rows[] = {
      {"png", png, true, 120, 30},
      {"gif", gif, true, 88, 31},
      {"top-down bmp", bmp, true, 17, 9},
      {"jpeg", jpeg, true, 60, 45},
      {"html", "<html><body>Not Found</body></html>", false, 0, 0},
      {"empty", "", false, 0, 0},
      {"cut png", png.substr(0, 20), false, 0, 0},
      {"png of width 0", std::string(png).replace(16, 4, Be32(0)), false, 0, 0},
      {"png too wide", std::string(png).replace(16, 4, Be32(100000)), false, 0, 0},
      {"jpeg without frame", std::string("\xff\xd8\xff\xd9", 4), false, 0, 0},
  };
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  for (const auto& row : rows) {
    const std::string path = (dir.path() / "picture").string();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << row.bytes;
    int width = -1, height = -1;
    EXPECT_EQ(platform::ReadImageSize(path, width, height), row.ok) << row.name;
    if (row.ok) {
      EXPECT_EQ(width, row.width) << row.name;
      EXPECT_EQ(height, row.height) << row.name;
    }
  }
  int width = 0, height = 0;
  EXPECT_FALSE(platform::ReadImageSize((dir.path() / "missing").string(), width, height));
}

}  // namespace
