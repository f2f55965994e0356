/*
 * Turns a window's placement into one line of five comma-separated integers and back, and carries
 * that line between the window and the settings. On restoring, the window is moved only after the
 * parser has accepted the whole text. On saving, a placement that is not marked known never
 * reaches the setting.
 */
#include "app/window_geometry.h"

#include <string_view>
#include <vector>

#include "app/settings.h"
#include "platform/codepage.h"
#include "transfer/text.h"
#include "window/window.h"

namespace app {
namespace {

// An optional "-" and one to six digits: far more than any desktop's pixels, and well inside the
// decimal reader's range.
bool IsSmallInteger(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  // Tested after the sign is gone, so a lone "-" is refused, as is the empty piece in "1,,3".
  if (text.empty() || text.size() > 6) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::wstring WindowGeometryText(const win::WindowPlacement& p) {
  const std::string text = std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                           std::to_string(p.width) + "," + std::to_string(p.height) + "," +
                           (p.maximised ? "1" : "0");
  return std::wstring(text.begin(), text.end());
}

bool ParseWindowGeometry(const std::wstring& text, win::WindowPlacement& placement) {
  // Reset first, so that each early return leaves a default placement and not the caller's old
  // values.
  placement = win::WindowPlacement{};
  const std::string narrow = platform::WideToUtf8(text);
  std::vector<int> numbers;
  std::size_t start = 0;
  // The last piece has no comma after it: npos as the count takes the rest of the text. A trailing
  // comma leaves an empty piece, which fails.
  while (true) {
    const std::size_t comma = narrow.find(',', start);
    const std::string_view piece =
        std::string_view(narrow).substr(start, comma == std::string::npos ? comma : comma - start);
    if (!IsSmallInteger(piece)) return false;
    numbers.push_back(transfer::ParseDecimal32(piece));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The count is tested first because the other tests index into the vector. X and Y may be
  // negative: "-1280,0,800,600,1" gives a maximised window left of the origin.
  if (numbers.size() != 5 || numbers[2] < 1 || numbers[3] < 1 || numbers[4] < 0 ||
      numbers[4] > 1)
    return false;
  placement = win::WindowPlacement{true, numbers[0], numbers[1], numbers[2], numbers[3],
                                   numbers[4] == 1};
  return true;
}

void RestoreWindowGeometry(const win::Hwnd& dialog) {
  std::wstring text;
  win::WindowPlacement placement;
  if (ReadWindowGeometrySetting(text) && ParseWindowGeometry(text, placement))
    win::SetWindowPlacement(dialog, placement);
}

void SaveWindowGeometry(const win::Hwnd& dialog) {
  const win::WindowPlacement placement = win::GetWindowPlacement(dialog);
  if (placement.known) SaveWindowGeometrySetting(WindowGeometryText(placement));
}

}  // namespace app
