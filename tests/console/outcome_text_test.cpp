/*
 * Pins the exact wording of the console's texts about a transfer's outcome: amounts, the send
 * summary, printable paths and reasons.
 */
#include "view/console/outcome_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using console::AmountText;
using console::PrintablePath;
using console::ReasonText;
using console::SendSummary;
using transfer::TransferReason;

TEST(OutcomeText, AmountsInDecimalUnits) {
  struct Row {
    std::int64_t bytes;
    const char* text;
  };
  // 999960 bytes would round to 1000.0 kB at one decimal, so the unit must step up to 1.0 MB.
  const Row rows[] = {
      {0, "0 B"},           {999, "999 B"},         {1000, "1.0 kB"},
      {12400000, "12.4 MB"}, {999960, "1.0 MB"},    {INT64_MAX, "9.2 EB"},
  };
  for (const Row& row : rows) EXPECT_EQ(AmountText(row.bytes), row.text) << row.bytes;
}

TEST(OutcomeText, TheSummaryLineOfASend) {
  struct Row {
    const char* name;
    std::string line, expected;
  };
  // The arguments after the flag are files sent, files in all, bytes, milliseconds and files left
  // out: 12400000 bytes in 800 ms give 15.5 MB/s. Zero milliseconds must give a rate of 0 B/s.
  const Row rows[] = {
      {"complete", SendSummary(true, 3, 3, 12400000, 800, 0),
       "Sent 3 files, 12.4 MB in 0.8 s (15.5 MB/s)"},
      {"one file", SendSummary(true, 1, 1, 9, 1000, 0), "Sent 1 file, 9 B in 1.0 s (9 B/s)"},
      {"not complete", SendSummary(false, 2, 3, 1200000, 400, 1),
       "Sent 2 of 3 files, 1.2 MB in 0.4 s (3.0 MB/s), 1 left out"},
      {"nothing went over", SendSummary(false, 0, 1, 0, 0, 0), "Sent 0 of 1 file, 0 B in 0.0 s (0 B/s)"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.line, row.expected) << row.name;
}

TEST(OutcomeText, PathsShowTheirControlCharactersAsEscapes) {
  // The backslash is doubled too, so an escaped newline differs from a literal backslash and n.
  EXPECT_EQ(PrintablePath("/a/r\n\nType:file\rx\t\x01\x7f\\b"),
            "/a/r\\n\\nType:file\\rx\\t\\x01\\x7F\\\\b");
  // UTF-8 bytes above 0x7F and spaces pass unchanged.
  EXPECT_EQ(PrintablePath("/caf\xc3\xa9 1.txt"), "/caf\xc3\xa9 1.txt");
}

TEST(OutcomeText, EveryReasonButNoneHasWords) {
  // Walks the enum by number, so a reason placed after kStopped would go unchecked.
  for (int r = static_cast<int>(TransferReason::kFilePassedOver);
       r <= static_cast<int>(TransferReason::kStopped); ++r)
    EXPECT_FALSE(ReasonText(static_cast<TransferReason>(r)).empty()) << r;
  EXPECT_TRUE(ReasonText(TransferReason::kNone).empty());
}

}  // namespace
