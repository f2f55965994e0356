#pragma once
// What the window layer looks up by number: dialog templates, menu bars, the string table and
// bitmaps. The window layer knows none of them itself; the program's resources fill one
// catalogue and install it once at start-up, before the first dialog opens.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "window/template.h"

namespace win {

// Pixels as 0xAARRGGBB, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

struct Catalogue {
  std::vector<DialogTemplate> dialogs;
  std::vector<MenuBarTemplate> menuBars;
  std::map<int, std::wstring> strings;
  std::map<int, Bitmap> bitmaps;
  // What a screen reader calls a control whose own text does not say what it is (a "..."
  // button, a picture that acts as a button, a progress bar), by (dialog id, control id).
  std::map<std::pair<int, int>, std::wstring> controlNames;
};

// Makes `catalogue` the one that every lookup reads from here on. It is never copied: it must
// outlive every thread that looks something up. Before any install every lookup finds nothing.
void InstallCatalogue(const Catalogue& catalogue);

const DialogTemplate* FindDialog(int id);
const MenuBarTemplate* FindMenuBar(int id);
std::wstring LoadText(int id);  // empty for an unknown id
const Bitmap* FindBitmap(int id);
std::wstring ControlName(int dialogId, int controlId);  // empty when the catalogue gives none

}  // namespace win
