#include <gtest/gtest.h>

#include <cstdint>

#include "selection/format_size.h"

using selection::FormatSize;

namespace {

TEST(FormatSize, CutsToTwoDecimalsAndDropsTrailingZeros) {
  struct Row {
    std::int64_t size;
    const wchar_t* text;
  };
  constexpr std::int64_t kKB = 1024, kMB = kKB * 1024, kPB = kMB * kMB * 1024;
  const Row rows[] = {
      {-5, L"0 B"},
      {0, L"0 B"},
      {1, L"1 B"},
      {1023, L"1023 B"},
      {1024, L"1 KB"},
      {1024 + 76, L"1.07 KB"},      // 1.0742 cut, not rounded
      {1536, L"1.5 KB"},            // one zero dropped
      {kMB - 1, L"1023.99 KB"},     // not 1024 KB
      {kMB, L"1 MB"},
      {kMB + 424, L"1 MB"},         // 1.0004 cut to 1.00, then zeros and point dropped
      {2500000000LL, L"2.32 GB"},
      {10 * kKB, L"10 KB"},         // zeros of the decimals only, not of the number
      {kPB * 3 / 2, L"1.5 PB"},
      {INT64_MAX, L"8192 PB"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(FormatSize(row.size), row.text) << "size " << row.size;
}

}  // namespace
