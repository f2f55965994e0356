#include "transfer/peer.h"

#include <fcntl.h>
#include <netdb.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "tests/app/main_window_fixture.h"
#include "tests/transfer/listener.h"
#include "tests/wait.h"

using transfer::AnnounceAddress;
using transfer::ConnectErrorText;
using transfer::ConnectToPeer;
using transfer::InvalidAddressText;

namespace {

class PeerTest : public MainWindowTest {
 protected:
  void TearDown() override {
    app::State().transferSocket.Interrupt();
    MainWindowTest::TearDown();
  }
  // The texts of the error boxes shown so far.
  std::vector<std::wstring> Boxes() const {
    std::vector<std::wstring> texts;
    for (const hptest::ShownBox& box : view_.Boxes()) {
      EXPECT_EQ(box.caption, L"Error!");
      texts.push_back(box.text);
    }
    return texts;
  }
};

TEST_F(PeerTest, ARefusedConnectionShowsTheErrorNumberAndClearsTheHolder) {
  const std::uint16_t port = hptest::UnusedPort();
  ASSERT_NE(port, 0);
  EXPECT_FALSE(ConnectToPeer("127.0.0.1", app::State().transferSocket, port));
  EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"Connect error " + std::to_wstring(ECONNREFUSED) +
                                                L" (Connection refused)\n"}));
  EXPECT_EQ(app::State().transferSocket.Get(), platform::kNoSocket);
}

TEST_F(PeerTest, ANameThatDoesNotResolveShowsInvalidAddress) {
  // A name with an empty label cannot be put into a DNS query, so the resolver fails here
  // without asking any name server.
  const std::string name = "no..such-peer.invalid";
  platform::SocketField holder;
  EXPECT_FALSE(ConnectToPeer(name, holder, hptest::UnusedPort()));
  EXPECT_EQ(Boxes(),
            (std::vector<std::wstring>{L"Invalid address no..such-peer.invalid (name not found)\n"}));
  EXPECT_EQ(holder.Get(), platform::kNoSocket);
}

TEST(PeerErrorText, EachErrorKeepsItsTextAndAddsTheSystemsReasonBeforeTheLineFeed) {
  struct Row {
    std::wstring text;
    std::wstring expected;
  };
  const Row rows[] = {
      {ConnectErrorText(ECONNREFUSED),
       L"Connect error " + std::to_wstring(ECONNREFUSED) + L" (Connection refused)\n"},
      {ConnectErrorText(EHOSTUNREACH),
       L"Connect error " + std::to_wstring(EHOSTUNREACH) + L" (No route to host)\n"},
      {ConnectErrorText(ETIMEDOUT),
       L"Connect error " + std::to_wstring(ETIMEDOUT) + L" (Connection timed out)\n"},
      {InvalidAddressText("nas.local", EAI_NONAME), L"Invalid address nas.local (name not found)\n"},
      {InvalidAddressText("nas.local", EAI_AGAIN),
       L"Invalid address nas.local (temporary failure in name resolution)\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.text, row.expected);
}

TEST_F(PeerTest, DottedAddressesAndHostNamesConnectWithABlockingSocketInTheHolder) {
  hptest::Listener listener;
  ASSERT_TRUE(listener.ok());
  for (const char* address : {"127.0.0.1", "localhost"}) {
    platform::SocketField holder;
    int socket = -1;
    ASSERT_TRUE(ConnectToPeer(address, holder, listener.port(), &socket)) << address;
    EXPECT_GE(socket, 0) << address;
    EXPECT_EQ(holder.Get(), socket) << address;
    EXPECT_EQ(fcntl(socket, F_GETFL) & O_NONBLOCK, 0) << address;
    const int accepted = listener.Accept();
    EXPECT_GE(accepted, 0) << address;
    if (accepted >= 0) close(accepted);
    holder.Close(socket);
    EXPECT_EQ(holder.Get(), platform::kNoSocket);
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PeerTest, StopWhileConnectingEndsTheConnectAtOnce) {
  // A listener whose queue is full drops further handshakes, so a connect to it waits for an
  // answer that does not come, as with a peer that does not answer, without leaving the machine.
  hptest::Listener listener(0);
  ASSERT_TRUE(listener.ok());
  const int filler = hptest::ConnectTo(listener.port());
  ASSERT_GE(filler, 0);

  std::atomic<bool> done{false};
  std::atomic<bool> connected{true};
  std::thread worker([&] {
    connected = ConnectToPeer("127.0.0.1", app::State().transferSocket, listener.port());
    done = true;
  });
  EXPECT_TRUE(WaitFor([&] { return hptest::ConnectPendingTo(listener.port()); }));
  Command(ids::kIdcStop);
  const bool ended = WaitFor([&] {
    loop_.RunPending();
    return done.load();
  });
  if (!ended) app::State().transferSocket.Interrupt();
  worker.join();
  close(filler);
  ASSERT_TRUE(ended);
  EXPECT_FALSE(connected.load());
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind(L"Connect error ", 0), 0u) << boxes[0];
  EXPECT_NE(boxes[0], L"Connect error 0\n");
  EXPECT_EQ(Text(ids::kIdcStatus), L"Canceled.");
  EXPECT_EQ(app::State().transferSocket.Get(), platform::kNoSocket);
}

TEST_F(PeerTest, AnAnnouncementCarriesTheOwnAddressFieldExactly) {
  struct Row {
    const char* name;
    std::wstring field;
    bool overwrite;
    std::string stream;
  };
  const Row rows[] = {
      {"address", L"10.0.0.7", false, "Version:3.0\n\nType:ip\nSize:8\nFlags:0\n\n10.0.0.7\n\n"},
      {"overwrite", L"192.168.100.200", true,
       "Version:3.0\n\nType:ip\nSize:15\nFlags:1\n\n192.168.100.200\n\n"},
      {"empty field", L"", false, "Version:3.0\n\nType:ip\nSize:0\nFlags:0\n\n\n\n"},
      {"over 15 characters", L"1234567890abcdefgh", false,
       "Version:3.0\n\nType:ip\nSize:15\nFlags:0\n\n1234567890abcde\n\n"},
  };
  hptest::Listener listener;
  ASSERT_TRUE(listener.ok());
  for (const Row& row : rows) {
    win::SetDlgItemText(dialog_, ids::kIdcOwnIp, row.field);
    EXPECT_EQ(AnnounceAddress("127.0.0.1", row.overwrite, listener.port()), 0) << row.name;
    const int accepted = listener.Accept();
    ASSERT_GE(accepted, 0) << row.name;
    EXPECT_EQ(hptest::ReadToEnd(accepted), row.stream) << row.name;
    close(accepted);
  }
  EXPECT_TRUE(Boxes().empty());
  // The announcement has a socket of its own: the transfer's field is never touched.
  EXPECT_EQ(app::State().transferSocket.Get(), platform::kNoSocket);
}

TEST_F(PeerTest, AnAnnouncementWithoutAPeerReturnsMinusOne) {
  EXPECT_EQ(AnnounceAddress("127.0.0.1", false, hptest::UnusedPort()), -1);
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
