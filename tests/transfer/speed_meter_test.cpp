/*
 * Checks the percentage arithmetic and the throttled speed figure with tick counts passed in by
 * hand, so the three-second waits cost no real time.
 */
#include "transfer/speed_meter.h"

#include <gtest/gtest.h>

#include <cstdint>

using transfer::SpeedMeter;
using transfer::TransferPercent;

namespace {

TEST(TransferPercent, TruncatesAndNeverOverflows) {
  struct Row {
    const char* name;
    std::int64_t received, total;
    int percent;
  };
  // 20479 of 61440 is 33.33 percent and gives 33. Near the 64-bit limit, received * 100 would not
  // fit in an int64.
  const Row rows[] = {
      {"nothing yet", 0, 61440, 0},
      {"truncated", 20479, 61440, 33},
      {"all", 61440, 61440, 100},
      {"more than announced", 200, 100, 200},
      {"sizes near the 64-bit limit", INT64_MAX - 1, INT64_MAX, 99},
      {"no total", 5, 0, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(TransferPercent(row.received, row.total), row.percent) << row.name;
}

TEST(SpeedMeter, DueOnlyMoreThanThreeSecondsAfterTheLastDisplay) {
  SpeedMeter meter(1000);
  EXPECT_FALSE(meter.Due(1000, 0));
  EXPECT_FALSE(meter.Due(4000, 3 * 1024 * 1024));  // exactly 3000 ms: not yet
  EXPECT_EQ(meter.Due(4001, 3 * 1024 * 1024), 1024);
  EXPECT_FALSE(meter.Due(7001, 6 * 1024 * 1024));
  // Whole kilobytes over whole seconds since the start: 6 MB over 6 s.
  EXPECT_EQ(meter.Due(7002, 6 * 1024 * 1024 + 1023), 1024);
}

TEST(SpeedMeter, TheTickCountWrappingAroundIsNoJump) {
  // Starts 1000 ticks before the counter returns to 0, so tick 1000 is 2000 ms later.
  SpeedMeter meter(UINT32_MAX - 999);
  EXPECT_FALSE(meter.Due(1000, 1024 * 1024));
  EXPECT_EQ(meter.Due(2001, 3 * 1024 * 1024), 1024);  // 3001 ms after the start
}

}  // namespace
