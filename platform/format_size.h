#pragma once
// How a byte count is written for the user: the selection dialog's Size column, the consent
// question, the receiver's room check.
#include <cstdint>
#include <string>

namespace platform {

// A byte count as a number with at most two decimals, cut rather than rounded, a blank and a
// unit from B to PB: 1536 gives "1.5 KB"; 0 or less gives "0 B".
std::wstring FormatSize(std::int64_t size);

}  // namespace platform
