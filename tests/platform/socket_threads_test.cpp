// The socket reader and writer threads on a real socket pair: bytes in order across buffer
// boundaries, the end of the stream, a peer gone, and the receive timeout.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/socket_reader.h"
#include "platform/socket_writer.h"

namespace {

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 977) & 0xff);
  return bytes;
}

struct SocketPair {
  SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd), 0); }
  ~SocketPair() {
    for (int f : fd)
      if (f >= 0) close(f);
  }
  void Close(int i) {
    close(fd[i]);
    fd[i] = -1;
  }
  int fd[2] = {-1, -1};
};

std::string ReadAll(int fd) {
  std::string all;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return all;
    all.append(buffer, static_cast<std::size_t>(got));
  }
}

TEST(SocketWriterTest, BytesLeaveInOrderAcrossBuffersAndDrainWaitsForThem) {
  SocketPair pair;
  // More than the buffers that may wait, in pieces that do not line up with them.
  const std::string bytes = Pattern(3 * platform::SocketWriter::kBufferBytes *
                                        platform::SocketWriter::kWaitingBuffers + 12345);
  std::string received;
  std::thread reading([&] { received = ReadAll(pair.fd[1]); });
  {
    platform::SocketWriter writer(pair.fd[0]);
    for (std::size_t at = 0; at < bytes.size(); at += 70001)
      ASSERT_TRUE(
          writer.Append(bytes.data() + at, std::min<std::size_t>(70001, bytes.size() - at)));
    EXPECT_TRUE(writer.Drain());
  }
  shutdown(pair.fd[0], SHUT_WR);
  reading.join();
  EXPECT_EQ(received, bytes);
}

TEST(SocketWriterTest, APeerGoneFailsTheWritesWithoutASignal) {
  SocketPair pair;
  pair.Close(1);
  platform::SocketWriter writer(pair.fd[0]);
  const std::string bytes = Pattern(1000);
  writer.Append(bytes.data(), bytes.size());
  // The write fails (EPIPE, and no SIGPIPE ends the test); every later call says so.
  EXPECT_FALSE(writer.Drain());
  EXPECT_FALSE(writer.Append(bytes.data(), bytes.size()));
  EXPECT_FALSE(writer.Push());
}

TEST(SocketReaderTest, GivesTheStreamInOrderThenItsEnd) {
  SocketPair pair;
  const std::string bytes = Pattern(5 * platform::SocketReader::kBufferBytes *
                                        platform::SocketReader::kWaitingBuffers / 2 + 777);
  std::thread writing([&] {
    for (std::size_t at = 0; at < bytes.size();) {
      const ssize_t sent =
          write(pair.fd[1], bytes.data() + at, std::min<std::size_t>(50000, bytes.size() - at));
      if (sent <= 0) break;
      at += static_cast<std::size_t>(sent);
    }
    shutdown(pair.fd[1], SHUT_WR);
  });
  platform::SocketReader reader(pair.fd[0]);
  std::string received;
  char buffer[30000];
  for (;;) {
    const ssize_t got = reader.Read(buffer, sizeof buffer);
    ASSERT_GE(got, 0);
    if (got == 0) break;
    received.append(buffer, static_cast<std::size_t>(got));
  }
  writing.join();
  EXPECT_EQ(received, bytes);
  EXPECT_EQ(reader.Read(buffer, sizeof buffer), 0);
}

TEST(SocketReaderTest, NothingWithinTheReceiveTimeoutIsAnErrorAndStopLetsGo) {
  SocketPair pair;
  const timeval limit{0, 50 * 1000};
  ASSERT_EQ(setsockopt(pair.fd[0], SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit), 0);
  {
    platform::SocketReader reader(pair.fd[0]);
    char buffer[16];
    errno = 0;
    EXPECT_EQ(reader.Read(buffer, sizeof buffer), -1);
    EXPECT_EQ(errno, EAGAIN);
  }
  // Without a timeout the reader waits until it is stopped; bytes it read by then still count.
  const timeval none{0, 0};
  ASSERT_EQ(setsockopt(pair.fd[0], SOL_SOCKET, SO_RCVTIMEO, &none, sizeof none), 0);
  platform::SocketReader reader(pair.fd[0]);
  ASSERT_EQ(write(pair.fd[1], "abc", 3), 3);
  char buffer[16];
  ASSERT_EQ(reader.Read(buffer, 1), 1);
  reader.Stop();
  EXPECT_EQ(reader.Read(buffer, sizeof buffer), 2);
  EXPECT_EQ(reader.Read(buffer, sizeof buffer), -1);
  // The socket is the caller's again: what comes now is read by nobody else.
  ASSERT_EQ(write(pair.fd[1], "d", 1), 1);
  EXPECT_EQ(read(pair.fd[0], buffer, sizeof buffer), 1);
}

}  // namespace
