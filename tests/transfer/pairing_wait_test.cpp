// The pairing question while nobody answers it: withdrawn on the side asked when the peer that
// asked closes or resets, or the receiver is stopped or closed; on the side that asks when the
// other side goes or PairWith is stopped. Either way the thread that waited ends.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/tls.h"
#include "tests/transfer/secure_copies.h"
#include "tests/wait.h"
#include "transfer/secure/identity.h"
#include "transfer/secure/link_frames.h"
#include "transfer/secure/offer.h"
#include "transfer/secure/pairing.h"

namespace {

using namespace hptest::secure;
using hptest::WaitFor;
using transfer::secure::PairingEnd;

// Keeps every pairing question up with no answer, as a dialog nobody looks at; its withdrawal
// answers no at once, on the thread that withdraws, as the desktop's dialog does.
class SilentEvents : public LinkEvents {
 public:
  void AskPairing(const transfer::PairingRequest& request,
                  transfer::PairingReply reply) override {
    std::lock_guard<std::mutex> lock(mutex_);
    withdrawn_ = request.withdrawn;
    reply_ = std::move(reply);
    asked_ = true;
    onWithdrawal_.emplace(withdrawn_, [this] {
      transfer::PairingReply reply;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        reply.swap(reply_);
      }
      if (reply) reply(false, {});
    });
  }
  bool asked() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_;
  }
  bool withdrawn() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_ && withdrawn_.stop_requested();
  }

 private:
  mutable std::mutex mutex_;
  bool asked_ = false;
  std::stop_token withdrawn_;
  transfer::PairingReply reply_;  // until the withdrawal
  std::optional<std::stop_callback<std::function<void()>>> onWithdrawal_;
};

// A copy whose receiver keeps the question up.
struct SilentCopy {
  SilentCopy() {
    std::filesystem::create_directories(dir.path() / "store");
    link = std::make_shared<SecureLink>(
        transfer::secure::LinkOptions{(dir.path() / "data").string(), "asked", false});
    events.SetStoreRoot((dir.path() / "store").string());
    transfer::ReceiverOptions options;
    options.port = 0;
    options.timeouts = Short();
    options.link = link;
    receiver = std::make_unique<transfer::Receiver>(events, options);
    receiver->Start();
  }
  hptest::TempDir dir;
  std::shared_ptr<SecureLink> link;
  SilentEvents events;
  std::unique_ptr<transfer::Receiver> receiver;
};

// A peer that asks to pair by hand, up to the hellos, and then goes as the test says.
class AskingPeer {
 public:
  explicit AskingPeer(std::uint16_t port) {
    using namespace transfer::secure;
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    const std::string offer = OfferingOpeningHeader(0, false);
    if (send(socket_, offer.data(), offer.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(offer.size()))
      return;
    char answer[8];
    if (recv(socket_, answer, sizeof answer, MSG_WAITALL) != 8 ||
        std::string(answer, 8) != kOfferAnswer)
      return;
    tls_ = platform::TlsSession::Handshake(socket_, platform::TlsSession::Role::kClient,
                                           own_.link->identity().tls(), false);
    if (!tls_) return;
    FrameChannel channel(*tls_);
    Frame type;
    std::string payload;
    ready_ = channel.Send(Frame::kHello, PayloadWriter()
                                             .U8(static_cast<std::uint8_t>(Purpose::kPair))
                                             .Text("asking")
                                             .bytes()) &&
             channel.Flush() && channel.Receive(type, payload) && type == Frame::kHello;
  }
  ~AskingPeer() { Close(); }
  bool ready() const { return ready_; }
  // As a program that is killed: its socket closed without a word.
  void Close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
  }
  void Reset() {
    const linger abort{1, 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    Close();
  }

 private:
  Copy own_{true, "asking", false};
  int socket_ = -1;
  std::unique_ptr<platform::TlsSession> tls_;
  bool ready_ = false;
};

enum class Going { kPeerCloses, kPeerResets, kReceiverStops, kReceiverCloses };

class AskedSideTest : public ::testing::TestWithParam<Going> {};

TEST_P(AskedSideTest, TheQuestionIsWithdrawnAndTheConnectionEnds) {
  SilentCopy asked;
  AskingPeer peer(asked.receiver->port());
  ASSERT_TRUE(peer.ready());
  ASSERT_TRUE(WaitFor([&] { return asked.events.asked(); }));
  EXPECT_FALSE(asked.events.withdrawn());
  switch (GetParam()) {
    case Going::kPeerCloses:
      peer.Close();
      break;
    case Going::kPeerResets:
      peer.Reset();
      break;
    case Going::kReceiverStops:
      asked.receiver->StopTransfer();
      break;
    case Going::kReceiverCloses:
      // Close joins the connection's thread: it returns only once the wait has ended.
      asked.receiver->Close();
      break;
  }
  EXPECT_TRUE(WaitFor([&] { return asked.events.withdrawn(); }));
  if (GetParam() != Going::kReceiverCloses) {
    EXPECT_TRUE(WaitFor([&] { return asked.events.ended() == 1; }));
  }
  asked.receiver->Close();
}

INSTANTIATE_TEST_SUITE_P(PairingWait, AskedSideTest,
                         ::testing::Values(Going::kPeerCloses, Going::kPeerResets,
                                           Going::kReceiverStops, Going::kReceiverCloses));

enum class AskerEnd { kOtherSideCloses, kStopped };

class AskingSideTest : public ::testing::TestWithParam<AskerEnd> {};

TEST_P(AskingSideTest, PairWithEndsWithItsQuestionWithdrawn) {
  SilentCopy asked;
  Copy asking{true, "asking", false};
  SilentEvents askingEvents;
  std::stop_source stop;
  std::atomic<bool> done{false};
  std::optional<PairingEnd> end;
  std::jthread pairing([&] {
    end = transfer::secure::PairWith(*asking.link, askingEvents, "127.0.0.1",
                                     asked.receiver->port(), Short(), stop.get_token())
              .end;
    done = true;
  });
  ASSERT_TRUE(WaitFor([&] { return askingEvents.asked() && asked.events.asked(); }));
  if (GetParam() == AskerEnd::kOtherSideCloses) {
    asked.receiver->Close();
  } else {
    stop.request_stop();
  }
  EXPECT_TRUE(WaitFor([&] { return askingEvents.withdrawn(); }));
  ASSERT_TRUE(WaitFor([&] { return done.load(); }));
  pairing.join();
  EXPECT_EQ(*end, GetParam() == AskerEnd::kStopped ? PairingEnd::kCancelled
                                                    : PairingEnd::kDeclinedHere);
  EXPECT_TRUE(WaitFor([&] { return asked.events.withdrawn(); }));
}

INSTANTIATE_TEST_SUITE_P(PairingWait, AskingSideTest,
                         ::testing::Values(AskerEnd::kOtherSideCloses, AskerEnd::kStopped));

}  // namespace
