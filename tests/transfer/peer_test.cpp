#include "transfer/peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/socket_field.h"
#include "tests/transfer/listener.h"
#include "tests/wait.h"

using transfer::AnnounceAddress;
using transfer::ConnectErrorText;
using transfer::ConnectToPeer;
using transfer::InvalidAddressText;

namespace {

TEST(PeerTest, AFailedConnectionGivesItsErrorTextAndClearsTheHolder) {
  struct Row {
    const char* name;
    std::string address;
    std::string error;
  };
  const Row rows[] = {
      {"nobody listens", "127.0.0.1",
       "Connect error " + std::to_string(ECONNREFUSED) + " (Connection refused)\n"},
      // A name with an empty label cannot be put into a DNS query, so the resolver fails here
      // without asking any name server.
      {"a name that does not resolve", "no..such-peer.invalid",
       "Invalid address no..such-peer.invalid (name not found)\n"},
  };
  for (const Row& row : rows) {
    const std::uint16_t port = hptest::UnusedPort();
    ASSERT_NE(port, 0);
    platform::SocketField holder;
    int connected = -2;
    std::string error;
    EXPECT_FALSE(ConnectToPeer(row.address, holder, port, &connected, {}, &error)) << row.name;
    EXPECT_EQ(error, row.error) << row.name;
    EXPECT_EQ(connected, -2) << row.name;
    EXPECT_EQ(holder.Get(), platform::kNoSocket) << row.name;
    // Without a place for the text the failure is the same.
    EXPECT_FALSE(ConnectToPeer(row.address, holder, port)) << row.name;
  }
}

// The C library reads "127.1" as 127.0.0.1 and "10.77.1" as 10.77.0.1: digits and dots in any
// form but four dotted decimal numbers are refused before a connection is tried, here with a
// listener on 127.0.0.1 that each short form would otherwise reach.
TEST(PeerTest, DigitsAndDotsThatAreNotFourDecimalNumbersAreRefusedBeforeConnecting) {
  hptest::Listener listener;
  ASSERT_TRUE(listener.ok());
  for (const std::string address :
       {"127.1", "127.0.1", "2130706433", "0x7f.0.0.1", "0177.0.0.1", "127.000.000.001",
        "127.0.0.1.", "127.0.0.256", "1.2.3.4.5", "10.77.1", "..."}) {
    platform::SocketField holder;
    int connected = -2;
    std::string error;
    EXPECT_FALSE(ConnectToPeer(address, holder, listener.port(), &connected, {}, &error))
        << address;
    EXPECT_EQ(error, "Invalid address " + address + " (not four dotted decimal numbers)\n");
    EXPECT_EQ(connected, -2) << address;
    EXPECT_EQ(holder.Get(), platform::kNoSocket) << address;
    std::uint32_t resolved = 7;
    EXPECT_FALSE(transfer::ResolvePeerAddress(address, resolved)) << address;
  }
  EXPECT_FALSE(listener.Pending());
  // Four dotted decimal numbers still connect, and resolve to themselves.
  platform::SocketField holder;
  int connected = -2;
  ASSERT_TRUE(ConnectToPeer("127.0.0.1", holder, listener.port(), &connected));
  holder.Close(connected);
  std::uint32_t resolved = 0;
  ASSERT_TRUE(transfer::ResolvePeerAddress("10.77.0.1", resolved));
  EXPECT_EQ(resolved, htonl(0x0A4D0001u));
}

TEST(PeerErrorText, EachErrorKeepsItsTextAndAddsTheSystemsReasonBeforeTheLineFeed) {
  struct Row {
    std::string text;
    std::string expected;
  };
  const Row rows[] = {
      {ConnectErrorText(ECONNREFUSED),
       "Connect error " + std::to_string(ECONNREFUSED) + " (Connection refused)\n"},
      {ConnectErrorText(EHOSTUNREACH),
       "Connect error " + std::to_string(EHOSTUNREACH) + " (No route to host)\n"},
      {ConnectErrorText(ETIMEDOUT),
       "Connect error " + std::to_string(ETIMEDOUT) + " (Connection timed out)\n"},
      {InvalidAddressText("nas.local", EAI_NONAME), "Invalid address nas.local (name not found)\n"},
      {InvalidAddressText("nas.local", EAI_AGAIN),
       "Invalid address nas.local (temporary failure in name resolution)\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.text, row.expected);
}

TEST(PeerTest, DottedAddressesAndHostNamesConnectWithABlockingSocketInTheHolder) {
  hptest::Listener listener;
  ASSERT_TRUE(listener.ok());
  for (const char* address : {"127.0.0.1", "localhost"}) {
    platform::SocketField holder;
    int socket = -1;
    std::string error;
    ASSERT_TRUE(ConnectToPeer(address, holder, listener.port(), &socket, {}, &error)) << address;
    EXPECT_EQ(error, "") << address;
    EXPECT_GE(socket, 0) << address;
    EXPECT_EQ(holder.Get(), socket) << address;
    EXPECT_EQ(fcntl(socket, F_GETFL) & O_NONBLOCK, 0) << address;
    const int accepted = listener.Accept();
    EXPECT_GE(accepted, 0) << address;
    if (accepted >= 0) close(accepted);
    holder.Close(socket);
    EXPECT_EQ(holder.Get(), platform::kNoSocket);
  }
}

TEST(PeerTest, StopWhileConnectingEndsTheConnectAtOnce) {
  // A listener whose queue is full drops further handshakes, so a connect to it waits for an
  // answer that does not come, as with a peer that does not answer, without leaving the machine.
  hptest::Listener listener(0);
  ASSERT_TRUE(listener.ok());
  const int filler = hptest::ConnectTo(listener.port());
  ASSERT_GE(filler, 0);

  // The two ways a send is stopped: its holder cut off (what Stop does to a socket it holds),
  // and its stop requested before the socket was in the holder.
  for (const bool byToken : {false, true}) {
    SCOPED_TRACE(byToken ? "stop token" : "holder cut off");
    platform::SocketField holder;
    std::stop_source stop;
    std::atomic<bool> done{false};
    std::atomic<bool> connected{true};
    std::string error;
    if (byToken) stop.request_stop();
    std::thread worker([&] {
      connected = ConnectToPeer("127.0.0.1", holder, listener.port(), nullptr, {}, &error,
                                stop.get_token());
      done = true;
    });
    if (!byToken) {
      EXPECT_TRUE(WaitFor([&] { return hptest::ConnectPendingTo(listener.port()); }));
      holder.Interrupt();
    }
    const bool ended = WaitFor([&] { return done.load(); });
    if (!ended) holder.Interrupt();
    worker.join();
    ASSERT_TRUE(ended);
    EXPECT_FALSE(connected.load());
    EXPECT_EQ(error.rfind("Connect error ", 0), 0u) << error;
    EXPECT_NE(error, "Connect error 0\n");
    EXPECT_EQ(holder.Get(), platform::kNoSocket);
  }
  close(filler);
}

TEST(PeerTest, AnAnnouncementCarriesTheOwnAddressExactly) {
  struct Row {
    const char* name;
    std::string own;
    bool overwrite;
    std::string stream;
  };
  const Row rows[] = {
      {"address", "10.0.0.7", false, "Version:3.0\n\nType:ip\nSize:8\nFlags:0\n\n10.0.0.7\n\n"},
      {"overwrite", "192.168.100.200", true,
       "Version:3.0\n\nType:ip\nSize:15\nFlags:1\n\n192.168.100.200\n\n"},
      {"no address", "", false, "Version:3.0\n\nType:ip\nSize:0\nFlags:0\n\n\n\n"},
      {"over 15 characters", "1234567890abcdefgh", false,
       "Version:3.0\n\nType:ip\nSize:15\nFlags:0\n\n1234567890abcde\n\n"},
  };
  hptest::Listener listener;
  ASSERT_TRUE(listener.ok());
  for (const Row& row : rows) {
    std::string error;
    EXPECT_EQ(AnnounceAddress("127.0.0.1", row.own, row.overwrite, listener.port(), &error), 0)
        << row.name;
    EXPECT_EQ(error, "") << row.name;
    const int accepted = listener.Accept();
    ASSERT_GE(accepted, 0) << row.name;
    EXPECT_EQ(hptest::ReadToEnd(accepted), row.stream) << row.name;
    close(accepted);
  }
}

TEST(PeerTest, AnAnnouncementWithoutAPeerReturnsMinusOneWithTheReason) {
  std::string error;
  EXPECT_EQ(AnnounceAddress("127.0.0.1", "10.0.0.7", false, hptest::UnusedPort(), &error), -1);
  EXPECT_EQ(error, "Connect error " + std::to_string(ECONNREFUSED) + " (Connection refused)\n");
}

}  // namespace
