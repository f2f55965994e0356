#pragma once
#include <cstdint>

namespace transfer {

// TCP port on which every copy listens for transfers and announcements.
inline constexpr std::uint16_t kTransferPort = 2904;

}  // namespace transfer
