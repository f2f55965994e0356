// What a receiver does at its start with the temporary files an earlier run left in the store.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/store_files.h"
#include "platform/trace.h"
#include "tests/recording_events.h"
#include "tests/scoped_variable.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"
#include "transfer/receiver.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file whose last change lies `seconds` away from when this process started.
void PutFromStart(const fs::path& path, const std::string& content, long seconds) {
  std::ofstream(path, std::ios::binary) << content;
  const timespec start = platform::ProcessStartTime();
  const timespec times[2] = {{start.tv_sec + seconds, 0}, {start.tv_sec + seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

TEST(ReceiverLeftovers, AtItsStartTheReceiverKeepsWhatAnEarlierRunLeftAndTracesIt) {
  hptest::TempDir store, trace, later;
  ASSERT_TRUE(store.ok() && trace.ok() && later.ok());
  const fs::path traceFile = trace.path() / "trace.txt";
  const hptest::ScopedVariable tracing(kTraceVariable, traceFile.string());
  fs::create_directory(store.path() / "album");
  PutFromStart(store.path() / ".big.iso.hp-649fe085", "25.8 MB, cut short", -600);
  PutFromStart(store.path() / "album" / ".track 1.flac.hp-0000a0b1", "", -600);
  // Changed since this process started: another receiver's, or this one's, and not to be had.
  PutFromStart(store.path() / ".fresh.txt.hp-11112222", "arriving", 600);
  // A store folder chosen after the start is not looked through.
  PutFromStart(later.path() / ".other.hp-33334444", "elsewhere", -600);

  hptest::RecordingEvents events;
  events.SetStoreRoot(store.path().string());
  transfer::ReceiverOptions options;
  options.port = 0;
  transfer::Receiver receiver(events, options);
  ASSERT_TRUE(receiver.Start().listening);
  events.SetStoreRoot(later.path().string());
  ASSERT_TRUE(hptest::WaitFor([&] { return receiver.leftoversChecked(); }));

  EXPECT_EQ(Contents(store.path() / "big.iso.part"), "25.8 MB, cut short");
  EXPECT_FALSE(fs::exists(store.path() / ".big.iso.hp-649fe085"));
  EXPECT_TRUE(fs::is_empty(store.path() / "album"));
  EXPECT_EQ(Contents(store.path() / ".fresh.txt.hp-11112222"), "arriving");
  EXPECT_EQ(Contents(later.path() / ".other.hp-33334444"), "elsewhere");
  const std::string traced = Contents(traceFile);
  EXPECT_NE(traced.find("Kept a file an earlier run left in the store: .big.iso.hp-649fe085 as "
                        "big.iso.part\n"),
            std::string::npos)
      << traced;
  EXPECT_NE(traced.find("Removed an empty file an earlier run left in the store: "
                        "album/.track 1.flac.hp-0000a0b1\n"),
            std::string::npos)
      << traced;
  EXPECT_EQ(traced.find("fresh"), std::string::npos) << traced;
}

TEST(ReceiverLeftovers, WithNoStoreFolderOrAPortTakenNothingIsTouched) {
  hptest::TempDir store;
  ASSERT_TRUE(store.ok());
  PutFromStart(store.path() / ".kept.hp-55556666", "bytes", -600);
  {
    hptest::RecordingEvents events;  // no store folder set
    transfer::ReceiverOptions options;
    options.port = 0;
    transfer::Receiver receiver(events, options);
    ASSERT_TRUE(receiver.Start().listening);
    ASSERT_TRUE(hptest::WaitFor([&] { return receiver.leftoversChecked(); }));
  }
  hptest::RecordingEvents first;
  transfer::ReceiverOptions options;
  options.port = 0;
  transfer::Receiver holder(first, options);
  ASSERT_TRUE(holder.Start().listening);
  // Another receiver holds the port: its files may be the ones still arriving.
  hptest::RecordingEvents events;
  events.SetStoreRoot(store.path().string());
  options.port = holder.port();
  transfer::Receiver receiver(events, options);
  EXPECT_FALSE(receiver.Start().listening);
  EXPECT_FALSE(receiver.leftoversChecked());
  EXPECT_EQ(Contents(store.path() / ".kept.hp-55556666"), "bytes");
}

TEST(ReceiverLeftovers, TheProcessStartIsNoLaterThanNowAndNotLongBeforeTheTestBegan) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const timespec start = platform::ProcessStartTime();
  EXPECT_LE(start.tv_sec, now.tv_sec);
  // The test binary has run for a while at most (and the boot time is kept in whole seconds).
  EXPECT_GT(start.tv_sec, now.tv_sec - 24 * 3600);
}

}  // namespace
