// File bodies on their way from the connection into the store: spliced through a pipe, or
// received into a buffer and written (where splice is not supported, forced here by the seam).
// Both ways must store the same bytes, keep the stream in step, count only what reached the
// file, and move the bar as blocks of 20,480 bytes would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "tests/app_state_reset.h"
#include "tests/file_size_limit.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receive_over_pair.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/message_writer.h"
#include "transfer/receiver.h"

using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::ReceiverSeams;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

using hptest::Pattern;
using hptest::ReadFile;

// A file on a descriptor of the test's choosing, which the receiver may splice into.
class DescriptorFile final : public platform::OutputFile {
 public:
  DescriptorFile(int fd, std::string* kept) : fd_(fd), kept_(kept) {}
  ~DescriptorFile() override { Close(false); }
  std::size_t Write(const char* data, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t written = write(fd_, data + done, size - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    return done;
  }
  bool Close(bool whole) override {
    if (fd_ < 0) return whole;
    if (kept_) {
      // What the file holds, read back from its start.
      kept_->clear();
      char chunk[65536];
      for (ssize_t got; (got = pread(fd_, chunk, sizeof chunk, static_cast<off_t>(kept_->size()))) > 0;)
        kept_->append(chunk, static_cast<std::size_t>(got));
    }
    close(fd_);
    fd_ = -1;
    return whole;
  }
  int Descriptor() const override { return fd_; }

 private:
  int fd_;
  std::string* kept_;
};

class ReceivingBodiesTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    hptest::ResetAppState();
    ASSERT_TRUE(temp_.ok());
    app::InstallStatusSink(&record_);
    seams_.plainBodies = !GetParam();
  }
  void TearDown() override {
    app::InstallStatusSink(nullptr);
    hptest::ResetAppState();
  }

  TransferOutcome Receive(const std::string& stream, std::size_t piece = 7000) {
    return hptest::ReceiveOverPair(stream, piece, seams_);
  }

  hptest::TempDir temp_;
  hptest::ProgressRecord record_{temp_.path().wstring()};
  ReceiverSeams seams_;
};

INSTANTIATE_TEST_SUITE_P(SplicedAndBuffered, ReceivingBodiesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Spliced" : "Buffered"; });

TEST_P(ReceivingBodiesTest, BodiesOfEverySizeArriveWholeAndTheStreamStaysInStep) {
  struct Sent {
    std::string name, directory, content;
  };
  // Around a block, beyond the reader's buffer and beyond what one splice moves.
  const std::vector<Sent> files = {
      {"empty", "/", ""},
      {"one", "Box\\", "1"},
      {"block-less-1", "Box\\", Pattern(20479, 1)},
      {"block", "/", Pattern(20480, 2)},
      {"block-plus-1", "Box\\", Pattern(20481, 3)},
      {"beyond-buffer", "Box\\Inner\\", Pattern(300000, 4)},
      {"beyond-pipe", "/", Pattern(3 * 1048576 + 17, 5)},
      {"last", "Box\\", "end"},
  };
  std::int64_t total = 0;
  for (const Sent& f : files) total += static_cast<std::int64_t>(f.content.size());
  std::string stream = OpeningHeaderText(total) + DirectoryMessageText("Box/") +
                       DirectoryMessageText("Box/Inner/");
  for (const Sent& f : files)
    stream += FileHeaderText(static_cast<std::int64_t>(f.content.size()), f.name, f.directory) +
              f.content;

  for (std::size_t piece : {std::size_t{7000}, stream.size()}) {
    EXPECT_EQ(Receive(stream, piece),
              (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}))
        << piece;
    for (const Sent& f : files) {
      std::string path = f.directory == "/" ? "" : f.directory;
      std::replace(path.begin(), path.end(), '\\', '/');
      EXPECT_EQ(ReadFile(temp_.path() / (path + f.name)), f.content) << f.name << " " << piece;
    }
    EXPECT_EQ(record_.status(), L"Receiving complete.");
    ASSERT_FALSE(record_.progress().empty());
    EXPECT_EQ(record_.progress().back(), 100);
  }
}

TEST_P(ReceivingBodiesTest, TheBarMovesAtEveryBlockAsBlocksWouldHaveArrived) {
  // Three blocks in one piece: one call may move them all, the bar still shows each.
  const std::string body = Pattern(3 * 20480, 6);
  const std::string stream = OpeningHeaderText(3 * 20480) + FileHeaderText(3 * 20480, "b", "/") + body;
  EXPECT_EQ(Receive(stream, stream.size()),
            (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
  const std::vector<int> progress = record_.progress();
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  for (int percent : {0, 33, 66, 100})
    EXPECT_NE(std::find(progress.begin(), progress.end(), percent), progress.end()) << percent;
  EXPECT_EQ(progress.back(), 100);
}

TEST_P(ReceivingBodiesTest, AFailedWriteCountsOnlyWhatReachedTheFileAndTheRestIsDropped) {
  // The file can grow to kRoom bytes and no further, as a disk that fills up there; the limit
  // stops a write by either way at the same byte.
  constexpr off_t kRoom = 77824;
  const std::string body = Pattern(500000, 7);
  hptest::TempDir room;
  ASSERT_TRUE(room.ok());
  std::string kept;
  seams_.openFile = [&](platform::StoreDirectory& store,
                        const std::string& relative) -> std::unique_ptr<platform::OutputFile> {
    if (relative != "full.bin") return store.CreateFile(relative);
    return std::make_unique<DescriptorFile>(
        open((room.path() / "full.bin").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
        &kept);
  };
  // While the file arrives the bar counts what reached it: it gets to 100 only when exactly
  // kRoom bytes count, and to 99 with a total one above that. Once the file is given up its
  // bytes are taken back, so the bar ends with the next file's 4 bytes.
  struct Row {
    std::int64_t total;
    int highest;
  };
  for (const Row& row : {Row{kRoom, 100}, Row{kRoom + 1, 99}}) {
    hptest::ProgressRecord record(temp_.path().wstring());
    app::InstallStatusSink(&record);
    const std::string stream = OpeningHeaderText(row.total) +
                               FileHeaderText(500000, "full.bin", "/") + body +
                               FileHeaderText(4, "ok.txt", "/") + "fine";
    TransferOutcome outcome;
    {
      // The receiver's writes meet the limit, on whichever of its threads they run; it is
      // lifted before anything here is looked at.
      hptest::FileSizeLimit limit(kRoom);
      if (!limit.ok()) {
        app::InstallStatusSink(&record_);
        GTEST_SKIP() << limit.problem();
      }
      outcome = Receive(stream);
    }
    EXPECT_EQ(outcome, (TransferOutcome{TransferEnd::kPartial, TransferReason::kFilePassedOver}));
    EXPECT_EQ(record.status(), L"Some files may not received.");
    const std::vector<int> progress = record.progress();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(*std::max_element(progress.begin(), progress.end()), row.highest) << row.total;
    EXPECT_EQ(progress.back(), static_cast<int>(4 * 100 / row.total)) << row.total;
    EXPECT_EQ(kept, body.substr(0, kRoom));
    // The rest of the failed file was read: the next one arrived whole.
    EXPECT_EQ(ReadFile(temp_.path() / "ok.txt"), "fine");
    app::InstallStatusSink(&record_);
  }
}

TEST_P(ReceivingBodiesTest, AFileThatTakesNoSpliceIsWrittenThroughTheBuffer) {
  // A file opened for appending refuses splice (EINVAL) once bytes already wait in the pipe.
  const std::filesystem::path path = temp_.path() / "appended";
  std::string kept;
  seams_.openFile = [&](platform::StoreDirectory&,
                        const std::string&) -> std::unique_ptr<platform::OutputFile> {
    return std::make_unique<DescriptorFile>(
        open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600), &kept);
  };
  const std::string first = Pattern(2 * 1048576 + 5, 8);
  const std::string second = Pattern(70000, 9);
  const std::string stream = OpeningHeaderText(static_cast<std::int64_t>(first.size() + second.size())) +
                             FileHeaderText(static_cast<std::int64_t>(first.size()), "a", "/") + first +
                             FileHeaderText(static_cast<std::int64_t>(second.size()), "b", "/") + second;
  EXPECT_EQ(Receive(stream), (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
  EXPECT_EQ(kept, second);  // the last file written into it
  EXPECT_EQ(record_.progress().back(), 100);
}

}  // namespace
