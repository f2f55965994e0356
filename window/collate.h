#pragma once
// The order in which sorted controls keep their items: letters compare without regard to case,
// as the desktop's lists sort names, and texts that differ only in case fall back to code-point
// order so that the order is total.
#include <string>

namespace win {

bool CollateLess(const std::wstring& a, const std::wstring& b);

}  // namespace win
