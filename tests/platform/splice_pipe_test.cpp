// The pipe that carries file bodies from a socket into a file inside the kernel: it moves no
// more than asked, says when a file takes no splice, and meets a failed write at the call that
// makes it.
#include "platform/splice_pipe.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/file_size_limit.h"
#include "tests/temp_dir.h"

namespace {

// The i / 509 term keeps the pattern from repeating every 256 bytes, so a shifted block shows:
// byte 0 is 0, while byte 512 is 3584 + 1, which is 1 in its low eight bits.
std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 509);
  return bytes;
}

// A connected pair whose first end holds `bytes` for the second to read.
struct Connection {
  int ends[2] = {-1, -1};
  // Writes everything before anyone reads, so `bytes` has to fit the socket's buffers; more would
  // block the test for good.
  explicit Connection(const std::string& bytes) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    EXPECT_EQ(write(ends[0], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  ~Connection() {
    for (int e : ends)
      if (e >= 0) close(e);
  }
  // Ends the sending side first, as the last read would otherwise wait for more instead of
  // returning 0. Nothing can be sent on the connection afterwards.
  std::string Rest() {
    shutdown(ends[0], SHUT_WR);
    std::string rest;
    char chunk[4096];
    for (ssize_t got; (got = read(ends[1], chunk, sizeof chunk)) > 0;) rest.append(chunk, got);
    return rest;
  }
};

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SplicePipe, MovesNoMoreThanAskedAndTheRestStaysInTheSocket) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  platform::SplicePipe pipe;
  ASSERT_TRUE(pipe.ok());
  EXPECT_GE(pipe.capacity(), 65536u);
  const std::string bytes = Bytes(100000);
  Connection connection(bytes);
  const std::filesystem::path path = dir.path() / "body";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  std::size_t moved = 0;
  // A fill may bring less than asked, so `moved` adds up what came, at most 1 + 4095 + 30000 =
  // 34096 of the 100000 bytes. The pipe is emptied in each round, which is why held() equals the
  // last fill.
  for (std::size_t want : {1u, 4095u, 30000u}) {
    const ssize_t got = pipe.FillFrom(connection.ends[1], want);
    ASSERT_GT(got, 0);
    EXPECT_LE(static_cast<std::size_t>(got), want);
    EXPECT_EQ(pipe.held(), static_cast<std::size_t>(got));
    while (pipe.held() > 0) ASSERT_GT(pipe.DrainTo(fd, pipe.held()), 0);
    moved += static_cast<std::size_t>(got);
  }
  close(fd);
  EXPECT_EQ(Contents(path), bytes.substr(0, moved));
  // File and socket must meet exactly at `moved`: no byte lost between them and none taken twice.
  EXPECT_EQ(connection.Rest(), bytes.substr(moved));
}

TEST(SplicePipe, AFileOpenedForAppendingTakesNoSpliceAndTheBytesCanBeReadOut) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  platform::SplicePipe pipe;
  ASSERT_TRUE(pipe.ok());
  const std::string bytes = Bytes(5000);
  Connection connection(bytes);
  const int fd = open((dir.path() / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pipe.FillFrom(connection.ends[1], bytes.size()), 5000);
  // Linux refuses to splice into a file opened with O_APPEND. The refusal must leave the bytes in
  // the pipe, since they have already left the socket and ReadOut is the way to get them back.
  EXPECT_EQ(pipe.DrainTo(fd, pipe.held()), platform::SplicePipe::kUnsupported);
  EXPECT_EQ(pipe.held(), 5000u);
  std::string out(5000, '\0');
  EXPECT_EQ(pipe.ReadOut(out.data(), out.size()), 5000u);
  EXPECT_EQ(out, bytes);
  EXPECT_EQ(pipe.held(), 0u);
  close(fd);
}

TEST(SplicePipe, AFileWithoutRoomFailsAtTheCallThatMeetsIt) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::filesystem::path path = dir.path() / "room";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  platform::SplicePipe pipe;
  const std::string bytes = Bytes(20000);
  Connection connection(bytes);
  ASSERT_EQ(pipe.FillFrom(connection.ends[1], bytes.size()), 20000);
  std::size_t stored = 0;
  ssize_t got = 0;
  int error = 0;
  {
    // A file that cannot grow past 8 KiB, as a full disk stops one.
    hptest::FileSizeLimit limit(8192);
    if (!limit.ok()) {
      close(fd);
      GTEST_SKIP() << limit.problem();
    }
    while ((got = pipe.DrainTo(fd, pipe.held())) > 0) stored += static_cast<std::size_t>(got);
    // Saved before the limit's destructor and close run, as either may change errno.
    error = errno;
  }
  close(fd);
  EXPECT_EQ(got, -1);
  EXPECT_EQ(error, EFBIG);
  // The drain stores what fits and reports it as progress; the call after that meets the limit and
  // fails. The other 20000 - 8192 = 11808 bytes stay in the pipe.
  EXPECT_EQ(stored, 8192u);
  EXPECT_EQ(pipe.held(), 20000u - 8192u);
  EXPECT_EQ(Contents(path), bytes.substr(0, 8192));
}

TEST(SplicePipe, ASourceThatIsNoSocketButAPipeEndStillMovesAndTheEndReadsAsZero) {
  platform::SplicePipe pipe;
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  ASSERT_EQ(write(ends[1], "abc", 3), 3);
  // With the writing end closed, the second fill finds the end of the data and gives 0 instead of
  // waiting. That 0 speaks of the source: the pipe still holds the 3 bytes from the first fill.
  close(ends[1]);
  EXPECT_EQ(pipe.FillFrom(ends[0], 10), 3);
  EXPECT_EQ(pipe.FillFrom(ends[0], 10), 0);
  close(ends[0]);
}

}  // namespace
