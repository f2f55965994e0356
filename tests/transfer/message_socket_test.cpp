// The message writer and reader over a real TCP connection on loopback.
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <string>
#include <thread>

#include "tests/transfer/loopback.h"
#include "tests/transfer/receive_all.h"
#include "tests/wait.h"
#include "transfer/byte_stream.h"
#include "transfer/message.h"
#include "transfer/message_writer.h"
#include "transfer/text.h"

using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::SendBytes;
using transfer::SendText;
using transfer::SocketSource;
using transfer::kDataBlockSize;

namespace {

// Sends messages through real sockets and checks what hptest::ReceiveAll reports after reading
// them through a SocketSource. The large transfer writes from a second thread, because more than 3
// MiB can exceed what the socket buffers hold and a single thread would then wait on itself; the
// short announcement is written whole before it is read. In these two, closing the writing end
// finishes the stream, while the last test ends it with a shutdown on the reading side.
TEST(MessageSocket, TransferAcrossALoopbackConnection) {
  hptest::SocketPair pair;
  ASSERT_TRUE(hptest::ConnectLoopback(pair));
  std::string big(3 * 1024 * 1024 + 5, '\0');
  std::mt19937 random(7);
  for (char& c : big) c = static_cast<char>(random());
  const std::string small = "small file";

  bool allWritten = true;
  std::thread writer([&] {
    const int s = pair.writer;
    allWritten &= SendText(s, OpeningHeaderText(static_cast<int64_t>(big.size() + small.size())));
    allWritten &= SendText(s, DirectoryMessageText("Data\\"));
    allWritten &=
        SendText(s, FileHeaderText(static_cast<int64_t>(big.size()), "big.bin", "Data\\"));
    for (size_t at = 0; at < big.size(); at += kDataBlockSize) {
      allWritten &= SendBytes(s, big.data() + at, std::min(kDataBlockSize, big.size() - at));
    }
    allWritten &= SendText(s, FileHeaderText(static_cast<int64_t>(small.size()), "small.txt", "/"));
    allWritten &= SendText(s, small);
    pair.CloseWriter();
  });
  SocketSource source(pair.reader);
  const hptest::ReceivedStream received = hptest::ReceiveAll(source);
  // allWritten is a plain bool set by the other thread; the join makes reading it below well
  // defined.
  writer.join();

  EXPECT_TRUE(allWritten);
  EXPECT_TRUE(received.accepted);
  EXPECT_FALSE(received.failed);
  EXPECT_EQ(received.opening.total, static_cast<int64_t>(big.size() + small.size()));
  EXPECT_EQ(received.directories, std::vector<std::string>{"Data/"});
  ASSERT_EQ(received.files.size(), 2u);
  EXPECT_EQ(received.files[0].name, "big.bin");
  EXPECT_EQ(received.files[0].directory, "Data\\");
  EXPECT_EQ(received.files[0].size, static_cast<int64_t>(big.size()));
  EXPECT_TRUE(received.files[0].content == big);
  EXPECT_EQ(received.files[1], (hptest::ReceivedFile{"small.txt", "/", 10, small}));
}

TEST(MessageSocket, AnnouncementAcrossALoopbackConnection) {
  hptest::SocketPair pair;
  ASSERT_TRUE(hptest::ConnectLoopback(pair));
  EXPECT_TRUE(SendText(pair.writer, AddressAnnouncementText("127.0.0.1", true)));
  pair.CloseWriter();
  SocketSource source(pair.reader);
  const hptest::ReceivedStream received = hptest::ReceiveAll(source);
  EXPECT_EQ(received.addresses, std::vector<std::string>{"127.0.0.1"});
  EXPECT_EQ(received.lastFlags, 1);
}

TEST(MessageSocket, ShutDownConnectionEndsABlockedRead) {
  // What Stop does to a receiving connection: the reader, blocked for the rest of a body, must
  // come back and end. A local stream pair makes every written byte readable at once.
  int sockets[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
  ASSERT_TRUE(SendText(sockets[0], OpeningHeaderText(100) + FileHeaderText(100, "f", "/")));
  ASSERT_TRUE(SendText(sockets[0], "partial"));
  hptest::ReceivedStream received;
  std::thread reader([&] {
    SocketSource source(sockets[1]);
    received = hptest::ReceiveAll(source);
  });
  // FIONREAD gives the bytes that arrived and were not read yet. A failed call gives -1, which the
  // wait for 0 cannot mistake for an emptied socket.
  const auto unread = [&] {
    int bytes = -1;
    return ioctl(sockets[1], FIONREAD, &bytes) == 0 ? bytes : -1;
  };
  // All bytes were written before the reader started, so 0 means it has taken the 7 bytes of body
  // and lacks the other 93. This is EXPECT and not ASSERT: returning here would destroy a joinable
  // thread, which terminates the program.
  EXPECT_TRUE(WaitFor([&] { return unread() == 0; }));
  // shutdown wakes a blocked read, which closing the descriptor would not reliably do. Both
  // descriptors stay open until after the join, so the reader cannot meet a closed or reused
  // number.
  shutdown(sockets[1], SHUT_RDWR);
  reader.join();
  close(sockets[0]);
  close(sockets[1]);
  EXPECT_TRUE(received.accepted);
  ASSERT_EQ(received.files.size(), 1u);
  EXPECT_EQ(received.files[0].content, "partial");
}

}  // namespace
