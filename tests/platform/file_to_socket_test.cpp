/*
 * Sends files and pipes through FileToSocket over a real loopback TCP connection and compares what
 * the far end received byte for byte. Connection holds both ends; its thread drains the far one
 * while the test writes to the near one, and the collected bytes may be read only after that
 * thread has ended. The tests cover both copy modes, the fall-back from sendfile, a source shorter
 * than asked for, and a connection broken by the peer.
 */
#include "platform/file_to_socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "tests/temp_dir.h"

namespace {

using platform::BodyCopy;
using platform::BodyMoved;
using platform::FileToSocket;

// The i / 251 term breaks the 256-byte period that i * 7 alone would have: byte 0 is 0, but byte
// 256 is (1792 + 1) & 0xFF = 1. Blocks swapped or repeated in transit therefore change the result.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

// A TCP connection over 127.0.0.1 whose far end a thread reads to its end.
class Connection {
 public:
  // Binding to port 0 lets the kernel choose a free port, which getsockname then reads back for
  // connect. When a step fails, at least one descriptor stays negative and ok() is false.
  Connection() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
        listen(listener, 1) ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length))
      return;
    near_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The listen queue completes the connection before accept is called, so one thread can do both
    // in turn.
    if (connect(near_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
      far_ = accept(listener, nullptr, nullptr);
    close(listener);
  }
  // The order matters: closing the near end lets recv return 0, the join waits for the reader to
  // finish, and only then is the descriptor it was using closed.
  ~Connection() {
    CloseNear();
    if (reader_.joinable()) reader_.join();
    if (far_ >= 0) close(far_);
  }
  bool ok() const { return near_ >= 0 && far_ >= 0; }
  int near() const { return near_; }
  int far() const { return far_; }
  // Has to run before large bodies are sent; with nobody reading, the socket buffers fill up and
  // the sender blocks.
  void ReadAll() {
    reader_ = std::thread([this] {
      char block[65536];
      ssize_t got;
      while ((got = recv(far_, block, sizeof block, 0)) > 0) received_.append(block, got);
    });
  }
  // Everything the far end got, once the near end is closed.
  const std::string& Received() {
    // The reader appends to received_ without a lock, so the string is touched only after the
    // join. Nothing more can be sent on this connection afterwards.
    CloseNear();
    if (reader_.joinable()) reader_.join();
    return received_;
  }
  // Called from Received and again from the destructor; the -1 keeps the second call from closing
  // a number that may by then belong to another file.
  void CloseNear() {
    if (near_ >= 0) close(near_);
    near_ = -1;
  }

 private:
  int near_ = -1;
  int far_ = -1;
  std::thread reader_;
  std::string received_;
};

class FileToSocketTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.ok()); }
  // A file holding `content`, open for reading from its start.
  int OpenFile(const std::string& content) {
    const std::string path = (dir_.path() / ("f" + std::to_string(files_++))).string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(path, std::ios::binary) << content;
    return open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }

  hptest::TempDir dir_;
  int files_ = 0;
};

TEST_F(FileToSocketTest, HeadersSentAheadAndTheBodyArriveInOrderByteForByte) {
  struct Row {
    const char* name;
    BodyCopy copy;
    std::size_t size;
  };
  const Row rows[] = {
      {"sendfile, one byte", BodyCopy::kZeroCopy, 1},
      {"sendfile, one block", BodyCopy::kZeroCopy, 20480},
      {"sendfile, several calls", BodyCopy::kZeroCopy, 3 * 65536 + 7},
      {"read and send, one byte", BodyCopy::kPlain, 1},
      {"read and send, several calls", BodyCopy::kPlain, 3 * 65536 + 7},
      {"read and send, more than its buffer", BodyCopy::kPlain, 1000 * 1000},
  };
  for (const Row& row : rows) {
    // A fresh connection for each row, because Received ends the one it is called on.
    Connection connection;
    ASSERT_TRUE(connection.ok()) << row.name;
    connection.ReadAll();
    const std::string body = Pattern(row.size);
    const int file = OpenFile(body);
    ASSERT_GE(file, 0) << row.name;
    const std::string header = "\n\nType:file\nSize:" + std::to_string(row.size) + "\nName:f\n\n";
    {
      FileToSocket out(connection.near(), row.copy);
      ASSERT_TRUE(out.Send(header.data(), header.size(), true)) << row.name;
      std::int64_t moved = 0;
      // Move may carry less than it was asked for, so the loop counts what went out. A body of 3 *
      // 65536 + 7 bytes takes at least four calls, the last for 7 bytes or more.
      while (moved < static_cast<std::int64_t>(row.size)) {
        const BodyMoved step = out.Move(
            file, std::min<std::int64_t>(65536, static_cast<std::int64_t>(row.size) - moved));
        // These assertions also end the loop, which could otherwise spin without making progress.
        ASSERT_FALSE(step.socketFailed) << row.name;
        ASSERT_FALSE(step.fileEnded) << row.name;
        moved += step.bytes;
      }
      ASSERT_TRUE(out.Send("\n\n", 2, false)) << row.name;
      // A regular file is sent from the page cache wherever sendfile exists.
      EXPECT_EQ(out.zeroCopy(), row.copy == BodyCopy::kZeroCopy) << row.name;
    }
    close(file);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print bodies of up to a megabyte.
    EXPECT_TRUE(connection.Received() == header + body + "\n\n") << row.name;
  }
}

TEST_F(FileToSocketTest, ASourceThatSendfileRefusesIsCopiedAndSoAreTheBodiesAfterIt) {
  // sendfile takes no pipe as its source (EINVAL), as on a file system that cannot splice.
  Connection connection;
  ASSERT_TRUE(connection.ok());
  connection.ReadAll();
  int pipe[2];
  ASSERT_EQ(pipe2(pipe, O_CLOEXEC), 0);
  // Small enough for the default 64 KiB pipe buffer on Linux, so the write finishes although
  // nobody reads yet.
  const std::string piped = Pattern(40000);
  ASSERT_EQ(write(pipe[1], piped.data(), piped.size()), static_cast<ssize_t>(piped.size()));
  close(pipe[1]);
  // Starting 100 bytes into the pattern makes this body begin differently from the piped one, so a
  // mix-up of the two shows.
  const std::string after = Pattern(30000).substr(100);
  const int file = OpenFile(after);
  {
    FileToSocket out(connection.near(), BodyCopy::kZeroCopy);
    ASSERT_TRUE(out.Send("head", 4, true));
    const BodyMoved first = out.Move(pipe[0], static_cast<std::int64_t>(piped.size()));
    EXPECT_EQ(first.bytes, static_cast<std::int64_t>(piped.size()));
    EXPECT_FALSE(first.fileEnded);
    EXPECT_FALSE(first.socketFailed);
    // The refusal is remembered: the regular file that follows could go through sendfile, but it
    // is copied as well.
    EXPECT_FALSE(out.zeroCopy());
    const BodyMoved second = out.Move(file, static_cast<std::int64_t>(after.size()));
    EXPECT_EQ(second.bytes, static_cast<std::int64_t>(after.size()));
  }
  close(pipe[0]);
  close(file);
  EXPECT_TRUE(connection.Received() == "head" + piped + after);
}

TEST_F(FileToSocketTest, AFileThatGivesOutEarlyEndsTheMoveWithWhatItHad) {
  for (const BodyCopy copy : {BodyCopy::kZeroCopy, BodyCopy::kPlain}) {
    Connection connection;
    ASSERT_TRUE(connection.ok());
    connection.ReadAll();
    const std::string body = Pattern(1000);
    const int file = OpenFile(body);
    {
      FileToSocket out(connection.near(), copy);
      // Asks for 5000 bytes of a 1000-byte file. The shortfall is reported as the end of the file,
      // not as a socket failure, and the 1000 bytes still count.
      const BodyMoved moved = out.Move(file, 5000);
      EXPECT_EQ(moved.bytes, 1000);
      EXPECT_TRUE(moved.fileEnded);
      EXPECT_FALSE(moved.socketFailed);
    }
    close(file);
    EXPECT_TRUE(connection.Received() == body);
  }
}

TEST_F(FileToSocketTest, AConnectionThePeerResetFailsTheMoveAndRaisesNoSignal) {
  // Without care a sendfile into a broken connection raises SIGPIPE, which ends the process.
  const int file = OpenFile(Pattern(8u << 20));
  for (const BodyCopy copy : {BodyCopy::kZeroCopy, BodyCopy::kPlain}) {
    Connection connection;
    ASSERT_TRUE(connection.ok());
    const linger reset{1, 0};
    setsockopt(connection.far(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    shutdown(connection.far(), SHUT_RDWR);
    // Both rounds share one descriptor, so its offset goes back to the start; a round beginning at
    // the end would see fileEnded instead of the broken socket.
    lseek(file, 0, SEEK_SET);
    sigset_t before;
    // With a null set this only reads the mask. It is taken before FileToSocket exists and
    // compared after it is gone, so any blocking of SIGPIPE in between has to be undone.
    ASSERT_EQ(pthread_sigmask(SIG_SETMASK, nullptr, &before), 0);
    {
      FileToSocket out(connection.near(), copy);
      BodyMoved moved;
      // The first bytes may still be taken in before the peer's reset arrives.
      for (int i = 0; i < 64 && !moved.socketFailed && !moved.fileEnded; ++i)
        moved = out.Move(file, 1 << 20);
      EXPECT_TRUE(moved.socketFailed);
      EXPECT_FALSE(out.Send("x", 1, false));
    }
    sigset_t now, pending;
    ASSERT_EQ(pthread_sigmask(SIG_SETMASK, nullptr, &now), 0);
    EXPECT_EQ(sigismember(&now, SIGPIPE), sigismember(&before, SIGPIPE));
    // A SIGPIPE that was blocked but left pending would strike as soon as it was unblocked, so an
    // unchanged mask alone is not enough.
    sigemptyset(&pending);
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
  }
  close(file);
}

}  // namespace
