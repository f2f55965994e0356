#pragma once
// The program's resources by number: dialog templates, menu bars, strings and bitmaps.
#include <cstdint>
#include <string>
#include <vector>

#include "window/template.h"

namespace resources {

// Pixels as 0xAARRGGBB, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

const win::DialogTemplate* FindDialog(int id);
const win::MenuBarTemplate* FindMenuBar(int id);
std::wstring LoadText(int id);  // the string table; empty for an unknown id
const Bitmap* FindBitmap(int id);

}  // namespace resources
