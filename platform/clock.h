#pragma once
// The millisecond tick count: a steady clock that wall-clock changes never move. The count is
// 32 bits wide and wraps after about 49.7 days, so intervals are taken as unsigned differences
// (now - then), which stay right across one wrap.
#include <cstdint>

namespace platform {

std::uint32_t GetTickCount();

}  // namespace platform
