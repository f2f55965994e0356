// The room check: a transfer whose announced total is more than the store folder's file system
// has free is refused at once, with a reset and nothing written; without a positive total
// nothing is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "platform/format_size.h"
#include "platform/codepage.h"
#include "platform/free_space.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receive_over_pair.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/message_writer.h"

namespace {

namespace fs = std::filesystem;
using transfer::FileHeaderText;
using transfer::TransferEnd;
using transfer::TransferReason;

TEST(StoreRoom, FreeBytesOfAFolderNotMadeYetAreThoseOfTheFolderAboveIt) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::optional<std::int64_t> here = platform::FreeBytes(temp.path().string());
  ASSERT_TRUE(here.has_value());
  EXPECT_GT(*here, 0);
  const std::optional<std::int64_t> below =
      platform::FreeBytes((temp.path() / "not" / "made" / "yet").string());
  ASSERT_TRUE(below.has_value());
  EXPECT_GT(*below, 0);
  // The same file system; other writers on this machine may move the figure a little.
  EXPECT_LT(std::abs(*below - *here), std::int64_t{1} << 30);
}

TEST(StoreRoom, ATotalLargerThanTheFreeRoomIsRefusedAtOnceAndNothingIsWritten) {
  // More than any file system here has free: 2^62 bytes.
  constexpr std::int64_t kHuge = std::int64_t{1} << 62;
  struct Row {
    const char* name;
    std::string opening;
    bool refused;
  };
  const Row rows[] = {
      {"a total that cannot fit", "Version:3.0\nTotal:" + std::to_string(kHuge), true},
      {"no total at all", "Version:3.0", false},
      {"a total of 0", "Version:3.0\nTotal:0", false},
      {"a negative total (an unreadable file counted -1)", "Version:3.0\nTotal:-1", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    hptest::TempDir temp;
    ASSERT_TRUE(temp.ok());
    // The default store folder is made when the first file arrives: a refused transfer makes
    // nothing, not even the folder. Here a chosen folder that exists, left empty.
    const fs::path store = temp.path() / "store";
    fs::create_directories(store);
    hptest::RecordingEvents events;
    events.SetStoreRoot(store.string());
    const std::string stream =
        row.opening + FileHeaderText(5, "a.txt", "/") + "hello";
    const transfer::TransferOutcome outcome = hptest::ReceiveOverPair(stream, 4096, events);
    if (row.refused) {
      EXPECT_EQ(outcome.end, TransferEnd::kFailed);
      EXPECT_EQ(outcome.reason, TransferReason::kNoRoom);
      EXPECT_TRUE(hptest::Tree(store).empty());
      const std::optional<std::int64_t> free = platform::FreeBytes(store.string());
      ASSERT_TRUE(free.has_value());
      ASSERT_EQ(events.errors().size(), 1u);
      const std::string error = events.errors()[0];
      const std::string start = "Not enough room in the store folder (needs " +
                                platform::WideToUtf8(platform::FormatSize(kHuge)) + ", ";
      EXPECT_EQ(error.substr(0, start.size()), start) << error;
      EXPECT_EQ(error.substr(error.size() - 6), " free)") << error;
      EXPECT_EQ(start, "Not enough room in the store folder (needs 4096 PB, ");
    } else {
      EXPECT_TRUE(events.errors().empty());
      EXPECT_EQ(hptest::ReadFile(store / "a.txt"), "hello");
    }
  }
}

}  // namespace
