// How a transfer ends, told by how its connection closes: the sender's outcome follows the
// receiver's close, the receiver resets what it did not store, and neither end waits for good.
#include <netinet/tcp.h>
#include <sys/ioctl.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/store_files.h"
#include "platform/tcp_options.h"
#include "tests/transfer/send_fixture.h"
#include "transfer/message_writer.h"
#include "transfer/peer.h"
#include "platform/socket_field.h"

namespace {

using transfer::ConnectToPeer;
using transfer::ReceiverOptions;
using transfer::SendBytes;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;
using transfer::TransferTimeouts;
using transfer::OpeningHeaderText;
using transfer::FileHeaderText;
using transfer::DirectoryMessageText;
using transfer::AddressAnnouncementText;

namespace fs = std::filesystem;
using hptest::Pattern;
using hptest::ReadFile;

// Short enough that no test waits long for a peer that does not answer.
TransferTimeouts ShortTimeouts() {
  TransferTimeouts t;
  t.connect = std::chrono::milliseconds(300);
  t.idle = std::chrono::milliseconds(300);
  t.confirm = std::chrono::milliseconds(300);
  t.keepAlive = {1, 1, 2};
  t.userTimeout = std::chrono::milliseconds(2000);
  return t;
}

// How an end saw the other close its connection.
enum class PeerEnd { kOrderly, kReset, kOther };

// Reads until the peer's end shows; kOrderly for recv() == 0, kReset for ECONNRESET.
PeerEnd ReadToTheEnd(int socket, std::size_t* bytes = nullptr) {
  char block[65536];
  for (;;) {
    const ssize_t got = recv(socket, block, sizeof block, 0);
    if (got > 0) {
      if (bytes) *bytes += static_cast<std::size_t>(got);
      continue;
    }
    if (got == 0) return PeerEnd::kOrderly;
    if (errno == EINTR) continue;
    return errno == ECONNRESET ? PeerEnd::kReset : PeerEnd::kOther;
  }
}

// True once the connection on `socket` has been reset by its peer. After an orderly end was
// read, recv() reports no reset any more, but the connection's state does: a reset closes it.
bool ResetByPeer(int socket) {
  return WaitFor([&] {
    tcp_info info{};
    socklen_t length = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 &&
           info.tcpi_state == TCP_CLOSE;
  });
}

// A receiver that reads the whole stream up to the sender's shutdown, then ends as told.
class EndingPeer {
 public:
  enum class Then { kClose, kReset, kHold };
  explicit EndingPeer(Then then) : then_(then) {
    thread_ = std::thread([this] {
      const int s = listener_.Accept(10000);
      if (s < 0) return;
      held_ = s;
      senderEnd_ = ReadToTheEnd(s, &bytes_);
      read_ = true;
      if (then_ == Then::kClose) close(s);
      if (then_ == Then::kReset) platform::ResetAndClose(s);
    });
  }
  ~EndingPeer() {
    thread_.join();
    if (then_ == Then::kHold && held_ >= 0) close(held_);
  }
  std::uint16_t port() const { return listener_.port(); }
  bool Read() { return WaitFor([&] { return HasRead(); }); }
  bool HasRead() const { return read_.load(); }
  PeerEnd senderEnd() const { return senderEnd_; }
  std::size_t bytes() const { return bytes_; }
  int held() const { return held_; }

 private:
  hptest::Listener listener_;
  const Then then_;
  std::thread thread_;
  std::atomic<bool> read_{false};
  int held_ = -1;
  PeerEnd senderEnd_ = PeerEnd::kOther;
  std::size_t bytes_ = 0;
};

class SenderEndTest : public hptest::SendTest {};

TEST_F(SenderEndTest, OnlyTheReceiversOrderlyCloseMakesATransferComplete) {
  struct Row {
    const char* name;
    EndingPeer::Then then;
    TransferOutcome outcome;
    const char* status;
  };
  const Row rows[] = {
      {"closes in order", EndingPeer::Then::kClose, {TransferEnd::kComplete, TransferReason::kNone},
       "Transfer complete."},
      {"resets", EndingPeer::Then::kReset, {TransferEnd::kPartial, TransferReason::kUnconfirmed},
       "Some files may not sent."},
      {"never closes", EndingPeer::Then::kHold,
       {TransferEnd::kPartial, TransferReason::kUnconfirmed}, "Some files may not sent."},
  };
  const std::string content = Pattern(3 * 20480 + 5, 9);
  Write("f.bin", content);
  for (const Row& row : rows) {
    Reset();
    Select({"f.bin"});
    EndingPeer peer(row.then);
    EXPECT_EQ(RunSend(peer.port(), {}, ShortTimeouts()), 0) << row.name;
    ASSERT_TRUE(peer.Read()) << row.name;
    // The sender shut its side down after the last byte, so the receiver read to an orderly end.
    EXPECT_EQ(peer.senderEnd(), PeerEnd::kOrderly) << row.name;
    EXPECT_EQ(peer.bytes(), (OpeningHeaderText(static_cast<std::int64_t>(content.size())) +
                             FileHeaderText(static_cast<std::int64_t>(content.size()), "f.bin", "/"))
                                    .size() +
                                content.size())
        << row.name;
    EXPECT_EQ(outcome_, row.outcome) << row.name;
    EXPECT_EQ(Status(), row.status) << row.name;
    // What went over is counted whatever the receiver made of it.
    EXPECT_EQ(send_->tally().files, 1) << row.name;
    EXPECT_EQ(send_->tally().bytes, static_cast<std::int64_t>(content.size())) << row.name;
    // A sender that gave up on a silent receiver resets the connection it leaves.
    if (row.then == EndingPeer::Then::kHold) {
      EXPECT_TRUE(ResetByPeer(peer.held())) << row.name;
    }
  }
}

TEST_F(SenderEndTest, StopWhileWaitingForTheReceiverResetsTheConnection) {
  Write("f", "data");
  Select({"f"});
  EndingPeer peer(EndingPeer::Then::kHold);
  TransferTimeouts patient = ShortTimeouts();
  patient.confirm = std::chrono::seconds(60);
  bool stopped = false;
  EXPECT_EQ(RunSend(peer.port(),
                    [&] {
                      if (!peer.HasRead()) return false;
                      send_->Stop();
                      return stopped = true;
                    },
                    patient),
            0);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(outcome_, (TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped}));
  EXPECT_TRUE(ResetByPeer(peer.held()));
}

TEST_F(SenderEndTest, AStoppedSendResetsSoTheReceiverNeverSeesAnOrderlyEnd) {
  // Only empty files: a stream cut anywhere between two of them adds up to the total of 0, so an
  // orderly end would look complete to the receiver.
  std::vector<std::string> names;
  for (int i = 0; i < 20000; ++i) {
    names.push_back("e" + std::to_string(i));
    Write(names.back(), "");
  }
  Select(names);
  hptest::Listener listener;
  // A small window keeps most of the stream waiting at the sender when Stop comes.
  const int small = 4096;
  setsockopt(listener.fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  std::atomic<int> accepted{-1};
  std::thread reader([&] { accepted = listener.Accept(10000); });
  bool stopped = false;
  // Stop comes once the send is writing: earlier it would cut the connect off instead.
  EXPECT_EQ(RunSend(listener.port(), [&] {
              if (accepted.load() < 0 || events_.Count("Sending") == 0) return false;
              send_->Stop();
              return stopped = true;
            }),
            0);
  reader.join();
  ASSERT_GE(accepted.load(), 0);
  EXPECT_TRUE(stopped);
  // Either the Stop cut the stream, and the receiver sees a reset, or it came only once the whole
  // stream was out; an orderly end of a cut stream never reaches it.
  std::size_t whole = OpeningHeaderText(0).size();
  for (const std::string& name : names) whole += FileHeaderText(0, name, "/").size();
  std::size_t bytes = 0;
  const PeerEnd end = ReadToTheEnd(accepted.load(), &bytes);
  EXPECT_TRUE(end == PeerEnd::kReset || (end == PeerEnd::kOrderly && bytes == whole))
      << bytes << " of " << whole;
  close(accepted.load());
}

TEST_F(SenderEndTest, TheSendersSocketNoticesAVanishedPeer) {
  Write("f", "x");
  Select({"f"});
  EndingPeer peer(EndingPeer::Then::kClose);
  int keepAlive = 0, idle = 0, interval = 0, count = 0;
  unsigned userTimeout = 0;
  bool found = false;
  events_.OnStatus([&](const std::string& text) {
    if (text != "Sending") return;
    // The send's own socket: the one of this process connected to the peer's port.
    const int s = hptest::SocketConnectedTo(peer.port());
    found = s >= 0;
    socklen_t length = sizeof(int);
    getsockopt(s, SOL_SOCKET, SO_KEEPALIVE, &keepAlive, &length);
    getsockopt(s, IPPROTO_TCP, TCP_KEEPIDLE, &idle, &length);
    getsockopt(s, IPPROTO_TCP, TCP_KEEPINTVL, &interval, &length);
    getsockopt(s, IPPROTO_TCP, TCP_KEEPCNT, &count, &length);
    length = sizeof userTimeout;
    getsockopt(s, IPPROTO_TCP, TCP_USER_TIMEOUT, &userTimeout, &length);
  });
  EXPECT_EQ(RunSend(peer.port()), 0);
  events_.OnStatus(nullptr);
  EXPECT_TRUE(found);
  const TransferTimeouts defaults;
  EXPECT_EQ(keepAlive, 1);
  EXPECT_EQ(idle, defaults.keepAlive.idleSeconds);
  EXPECT_EQ(interval, defaults.keepAlive.intervalSeconds);
  EXPECT_EQ(count, defaults.keepAlive.count);
  EXPECT_EQ(userTimeout, 60000u);
  // Noticed within about a minute.
  EXPECT_LE(idle + interval * count, 60);
}

TEST(ConnectLimitTest, AConnectThatIsNeverAnsweredGivesUpWithTheTimeoutError) {
  // A listener whose queue is full drops further handshakes, as an address that drops packets.
  hptest::Listener listener(0);
  ASSERT_TRUE(listener.ok());
  const int filler = hptest::ConnectTo(listener.port());
  ASSERT_GE(filler, 0);
  platform::SocketField holder;
  std::atomic<bool> done{false};
  std::atomic<bool> connected{true};
  std::string error;
  std::thread worker([&] {
    connected = ConnectToPeer("127.0.0.1", holder, listener.port(), nullptr, ShortTimeouts(),
                              &error);
    done = true;
  });
  const bool ended = WaitFor([&] { return done.load(); });
  if (!ended) holder.Interrupt();
  worker.join();
  close(filler);
  ASSERT_TRUE(ended);
  EXPECT_FALSE(connected.load());
  EXPECT_EQ(error, "Connect error " + std::to_string(ETIMEDOUT) + " (Connection timed out)\n");
  EXPECT_EQ(holder.Get(), platform::kNoSocket);
}

// The receiving end, told by how it closes each connection.
class ReceiverEndTest : public ReceivingServerTest {
 protected:
  void ConfigureOptions(ReceiverOptions& options) override { options.timeouts = ShortTimeouts(); }

  // Writes `stream`, ends the writing side as `reset` says, and returns how the receiver ended
  // the connection once it was done with it.
  PeerEnd Deliver(const std::string& stream, bool reset = false) {
    const int before = receiver_->finished();
    const int s = Connect();
    EXPECT_GE(s, 0);
    if (s < 0) return PeerEnd::kOther;
    SendBytes(s, stream.data(), stream.size());
    if (reset) {
      // Wait until the receiver has read it all, so the reset comes between two messages.
      EXPECT_TRUE(Until([&] { return receiver_->finished() > before || ReceiverHasRead(s); }));
      platform::ResetAndClose(s);
      EXPECT_TRUE(Until([&] { return receiver_->finished() > before; }));
      return PeerEnd::kOther;
    }
    shutdown(s, SHUT_WR);
    EXPECT_TRUE(Until([&] { return receiver_->finished() > before; }));
    const PeerEnd end = ReadToTheEnd(s);
    close(s);
    return end;
  }
  static bool ReceiverHasRead(int s) {
    int queued = -1;
    return ioctl(s, TIOCOUTQ, &queued) == 0 && queued == 0;
  }
};

struct SentFile {
  std::string name, directory, content;
};

std::string Stream(const std::vector<SentFile>& files, std::int64_t extraTotal = 0) {
  std::int64_t total = extraTotal;
  for (const SentFile& f : files) total += static_cast<std::int64_t>(f.content.size());
  std::string stream = OpeningHeaderText(total);
  for (const SentFile& f : files)
    stream += FileHeaderText(static_cast<std::int64_t>(f.content.size()), f.name, f.directory) +
              f.content;
  return stream;
}

TEST_F(ReceiverEndTest, OnlyAWholeStoredTransferEndsInOrder) {
  fs::create_directory(store_ / "taken");
  const std::string content = Pattern(30000);
  struct Row {
    const char* name;
    std::string stream;
    TransferOutcome outcome;
    PeerEnd end;
  };
  const Row rows[] = {
      {"everything stored", Stream({{"a.bin", "/", content}}),
       {TransferEnd::kComplete, TransferReason::kNone}, PeerEnd::kOrderly},
      {"a name taken by a folder", Stream({{"taken", "/", "clash"}, {"b.txt", "/", "b"}}),
       {TransferEnd::kPartial, TransferReason::kFilePassedOver}, PeerEnd::kReset},
      {"a refused name", Stream({{"..\\x", "/", "out"}}),
       {TransferEnd::kPartial, TransferReason::kFilePassedOver}, PeerEnd::kReset},
      {"a body cut short by the close", Stream({{"c.bin", "/", content}}).substr(0, 20000),
       {TransferEnd::kPartial, TransferReason::kConnectionLost}, PeerEnd::kReset},
      {"a file header cut by the close",
       OpeningHeaderText(0) + "\n\nType:file\nSize:0\nName:d.txt\nDirectory:/",
       {TransferEnd::kPartial, TransferReason::kConnectionLost}, PeerEnd::kReset},
      {"bytes short of the total", Stream({{"e.txt", "/", "e"}}, 5),
       {TransferEnd::kPartial, TransferReason::kShortOfTotal}, PeerEnd::kReset},
      {"an old version", "Version:2.0\nTotal:0",
       {TransferEnd::kFailed, TransferReason::kOldVersion}, PeerEnd::kReset},
      {"an address announcement", AddressAnnouncementText("10.0.0.7", false),
       {TransferEnd::kAddress, TransferReason::kNone}, PeerEnd::kOrderly},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Deliver(row.stream), row.end) << row.name;
    EXPECT_EQ(LastOutcome(), row.outcome) << row.name;
  }
  EXPECT_TRUE(ReadFile(store_ / "a.bin") == content);
  EXPECT_TRUE(fs::is_directory(store_ / "taken"));
  EXPECT_EQ(ReadFile(store_ / "taken.part"), "clash");
  EXPECT_EQ(ReadFile(store_ / "b.txt"), "b");
  EXPECT_TRUE(ReadFile(store_ / "c.bin.part") ==
              content.substr(0, 20000 - OpeningHeaderText(30000).size() -
                                 FileHeaderText(30000, "c.bin", "/").size()));
  EXPECT_FALSE(fs::exists(store_ / "c.bin"));
  EXPECT_EQ(ReadFile(store_ / "d.txt.part"), "");
  EXPECT_FALSE(fs::exists(temp_.path() / "x"));
}

TEST_F(ReceiverEndTest, ASenderThatResetsBetweenTwoMessagesIsNotComplete) {
  // A total of 0 is met after any message; only the reset tells the stop from the end.
  std::string stream = OpeningHeaderText(0);
  for (int i = 0; i < 5; ++i) stream += FileHeaderText(0, "e" + std::to_string(i), "/");
  Deliver(stream, true);
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kPartial, TransferReason::kConnectionLost}));
  EXPECT_EQ(Status(), "Some files may not received.");
}

TEST_F(ReceiverEndTest, ASilentConnectionEndsAsNotReceivedAndFreesTheReceiver) {
  const int s = Connect();
  ASSERT_GE(s, 0);
  const std::string start = OpeningHeaderText(100) + FileHeaderText(100, "silent.bin", "/") + "0123";
  SendBytes(s, start.data(), start.size());
  // Nothing more arrives: the short idle limit ends the connection with a reset.
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 1; }));
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kPartial, TransferReason::kTimedOut}));
  EXPECT_EQ(ReadToTheEnd(s), PeerEnd::kReset);
  close(s);
  EXPECT_EQ(ReadFile(store_ / "silent.bin.part"), "0123");
  EXPECT_FALSE(receiver_->Receiving());
  EXPECT_EQ(Deliver(Stream({{"next.txt", "/", "next"}})), PeerEnd::kOrderly);
  EXPECT_EQ(ReadFile(store_ / "next.txt"), "next");
}

TEST_F(ReceiverEndTest, ABusyReceiverResetsTheSecondConnectionAndAMissingStorePathResetsToo) {
  const int first = Connect();
  ASSERT_GE(first, 0);
  const std::string start = OpeningHeaderText(10) + FileHeaderText(10, "first", "/") + "01";
  SendBytes(first, start.data(), start.size());
  ASSERT_TRUE(Until([&] { return receiver_->Receiving(); }));
  const int second = Connect();
  ASSERT_GE(second, 0);
  EXPECT_EQ(ReadToTheEnd(second), PeerEnd::kReset);
  close(second);
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 2; }));
  close(first);

  events_.SetStoreRoot("");
  const int third = Connect();
  ASSERT_GE(third, 0);
  EXPECT_TRUE(Until([&] { return receiver_->finished() == 3; }));
  EXPECT_EQ(ReadToTheEnd(third), PeerEnd::kReset);
  close(third);
}

TEST_F(ReceiverEndTest, TheReceivingSocketNoticesAVanishedPeer) {
  const int s = Connect();
  ASSERT_GE(s, 0);
  SendBytes(s, "Version:3.0", 11);
  ASSERT_TRUE(Until([&] { return receiver_->Receiving(); }));
  // The receiver's end of this connection, found among the sockets of this process.
  const int received = hptest::SocketConnectedTo(hptest::LocalPortOf(s), receiver_->port());
  ASSERT_GE(received, 0);
  int keepAlive = 0, idle = 0;
  socklen_t length = sizeof(int);
  getsockopt(received, SOL_SOCKET, SO_KEEPALIVE, &keepAlive, &length);
  getsockopt(received, IPPROTO_TCP, TCP_KEEPIDLE, &idle, &length);
  EXPECT_EQ(keepAlive, 1);
  EXPECT_EQ(idle, ShortTimeouts().keepAlive.idleSeconds);
  close(s);
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 1; }));
}

// The store as the receiver finds it: links made by someone else, that lead out of it.
class SealedStoreTest : public ReceiverEndTest,
                        public ::testing::WithParamInterface<bool> {
 protected:
  void ConfigureOptions(ReceiverOptions& options) override {
    ReceiverEndTest::ConfigureOptions(options);
    if (GetParam()) options.openStore = &platform::StoreDirectory::OpenWithoutOpenat2;
  }
};

TEST_P(SealedStoreTest, LinksInTheStoreLeaveEverythingOutsideItUntouched) {
  const fs::path elsewhere = temp_.path() / "elsewhere";
  fs::create_directories(elsewhere / "Photos");
  std::ofstream(elsewhere / "victim", std::ios::binary) << "victim";
  std::ofstream(elsewhere / "linked", std::ios::binary) << "linked";
  fs::create_directory_symlink(elsewhere, store_ / "Photos");
  fs::create_symlink(elsewhere / "victim", store_ / "flink");
  fs::create_hard_link(elsewhere / "linked", store_ / "hard");
  const std::set<std::string> before = hptest::Tree(elsewhere);

  std::string stream = Stream({{"in.txt", "Photos\\", "through the link"},
                               {"deep.txt", "Photos\\Photos\\", "deeper"},
                               {"flink", "/", "refused"},
                               {"hard", "/", "replaces the entry"}});
  stream = stream.substr(0, stream.find("\n\nType:file")) + DirectoryMessageText("Photos\\") +
           DirectoryMessageText("Photos\\New\\") + stream.substr(stream.find("\n\nType:file"));
  EXPECT_EQ(Deliver(stream), PeerEnd::kReset);
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kPartial, TransferReason::kFilePassedOver}));

  EXPECT_EQ(hptest::Tree(elsewhere), before);
  EXPECT_EQ(ReadFile(elsewhere / "victim"), "victim");
  EXPECT_EQ(ReadFile(elsewhere / "linked"), "linked");
  EXPECT_TRUE(fs::is_symlink(store_ / "Photos"));
  // A name that is a link is refused and the link stays; a hard link is a file of the store.
  EXPECT_TRUE(fs::is_symlink(store_ / "flink"));
  EXPECT_EQ(ReadFile(store_ / "flink"), "victim");
  EXPECT_EQ(ReadFile(store_ / "hard"), "replaces the entry");
}

INSTANTIATE_TEST_SUITE_P(Ways, SealedStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LevelByLevel" : "Openat2"; });

}  // namespace
