#include "transfer/speed_meter.h"

#include <algorithm>
#include <climits>

namespace transfer {

int TransferPercent(std::int64_t received, std::int64_t total) {
  if (total <= 0) return 0;
  const __int128 percent = static_cast<__int128>(received) * 100 / total;
  return static_cast<int>(std::clamp<__int128>(percent, INT_MIN, INT_MAX));
}

std::optional<int> SpeedMeter::Due(std::uint32_t now, std::int64_t bytes) {
  if (static_cast<std::uint32_t>(now - last_) <= kIntervalMs) return std::nullopt;
  last_ = now;
  // Unsigned differences stay right across a wrap of the tick count; a run so long that the
  // count wrapped back past the start could give 0 seconds, which shows no speed rather than
  // dividing by 0.
  const std::int64_t seconds = static_cast<std::uint32_t>(now - start_) / 1000;
  if (seconds == 0) return std::nullopt;
  const std::int64_t speed = (bytes / 1024) / seconds;
  return static_cast<int>(std::clamp<std::int64_t>(speed, INT_MIN, INT_MAX));
}

}  // namespace transfer
