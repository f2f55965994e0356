/*
 * Compares case-folded letters first; a prefix sorts before the longer text, and only texts
 * differing just in case reach the exact comparison: "AB" before "ab".
 */
#include "window/collate.h"

#include <cwctype>

namespace win {

bool CollateLess(const std::wstring& a, const std::wstring& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const wint_t x = std::towlower(static_cast<wint_t>(a[i]));
    const wint_t y = std::towlower(static_cast<wint_t>(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace win
