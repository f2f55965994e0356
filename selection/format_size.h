#pragma once
// How the selection dialog's Size column writes a byte count.
#include <cstdint>
#include <string>

namespace selection {

// A byte count as a number with at most two decimals, cut rather than rounded, a blank and a
// unit from B to PB: 1536 gives "1.5 KB"; 0 or less gives "0 B".
std::wstring FormatSize(std::int64_t size);

}  // namespace selection
