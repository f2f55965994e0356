#pragma once
// Progress and speed of a transfer as the status line and the bar show them.
#include <cstdint>
#include <optional>

namespace transfer {

// received × 100 / total, truncated, for a total above 0; exact for every 64-bit pair (the
// product is taken in 128 bits), so a peer's huge sizes cannot overflow it.
int TransferPercent(std::int64_t received, std::int64_t total);

// Says when the speed text is due: more than 3000 ms after the last display (or the start), from
// the millisecond tick count. The speed is whole kilobytes over whole seconds since the start,
// each division truncated.
class SpeedMeter {
 public:
  static constexpr std::uint32_t kIntervalMs = 3000;

  explicit SpeedMeter(std::uint32_t startTick) : start_(startTick), last_(startTick) {}
  // The speed in kb/sec when a display is due at `now` (which then counts as the last display);
  // nothing otherwise.
  std::optional<int> Due(std::uint32_t now, std::int64_t bytes);

 private:
  std::uint32_t start_;
  std::uint32_t last_;
};

}  // namespace transfer
