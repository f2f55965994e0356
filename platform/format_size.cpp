/*
 * Turns a byte count into short display text: the largest unit that fits is chosen, the value is
 * cut to hundredths, and zeros at the end are trimmed.
 */
#include "platform/format_size.h"

#include <cmath>
#include <cstdint>
#include <cwchar>

#include "platform/translation.h"

namespace platform {

std::wstring FormatSize(std::int64_t size) {
  if (size <= 0) return LeftToRight(L"0 B");
  static const wchar_t* const kUnits[] = {L"B", L"KB", L"MB", L"GB", L"TB", L"PB"};
  const double d = static_cast<double>(size);
  double v = 0;
  int n = 0;
  // Tries PB first; size is at least 1 here, so the B pass matches at the latest.
  for (int k = 5; k >= 0; --k) {
    const double unit = std::pow(1024.0, k);
    if (d >= unit) {
      // Cut to two decimals, not rounded: 1023.999 KB stays below 1024 KB.
      v = static_cast<std::int32_t>(d / unit * 100) * 0.01;
      n = k;
      break;
    }
  }
  wchar_t text[30];
  std::swprintf(text, 30, L"%.2f", v);
  std::wstring s = text;
  // Two decimals were printed, so at most two zeros go, then a bare separator: 2048 gives "2.00",
  // "2." and "2".
  if (!s.empty() && s.back() == L'0') s.pop_back();
  if (!s.empty() && s.back() == L'0') s.pop_back();
  if (!s.empty() && (s.back() == L'.' || s.back() == L',')) s.pop_back();
  return LeftToRight(s + L" " + kUnits[n]);
}

}  // namespace platform
