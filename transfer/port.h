#pragma once
#include <cstdint>

// TCP port on which every copy listens for transfers and announcements.
inline constexpr std::uint16_t kTransferPort = 2904;
