// What a received connection tells its listener, in order: no window, no dialog and no UI
// thread, only the engine's events.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "tests/temp_dir.h"
#include "transfer/events.h"
#include "transfer/message_writer.h"
#include "transfer/receiver.h"

using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

// Keeps every event as one line of a log.
class EventLog final : public transfer::Events {
 public:
  explicit EventLog(std::string store) : store_(std::move(store)) {}
  void Status(const std::string& text) override { Log("status " + text); }
  void FailureStatus(const std::string& text) override { Log("failure " + text); }
  void Progress(int percent) override { Log("progress " + std::to_string(percent)); }
  void Busy(bool busy) override { Log(busy ? "busy" : "idle"); }
  void Error(const std::string& text) override { Log("error " + text); }
  void RecipientOffered(const std::string& address, bool replace) override {
    Log("recipient " + address + (replace ? " replace" : ""));
  }
  void PeerAnnounced(const std::string& address) override { Log("announced " + address); }
  void Ended(transfer::Side side, const std::string&, const TransferOutcome&) override {
    Log(side == transfer::Side::kReceive ? "ended receive" : "ended send");
  }
  std::string StoreRoot() override { return store_; }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }

 private:
  void Log(const std::string& call) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(call);
  }
  const std::string store_;
  std::mutex mutex_;
  std::vector<std::string> calls_;
};

// Hands `stream` to the receiver as a peer that wrote it and closed, on this thread.
TransferOutcome Receive(transfer::Receiver& receiver, const std::string& stream) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    ADD_FAILURE() << "socketpair";
    return {};
  }
  EXPECT_EQ(write(ends[0], stream.data(), stream.size()), static_cast<ssize_t>(stream.size()));
  close(ends[0]);
  return receiver.Receive(ends[1]);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ReceiverEventsTest, AReceivedTransferReportsItsStepsInOrder) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  EventLog events(temp.path().string());
  transfer::Receiver receiver(events);
  const std::string stream = OpeningHeaderText(5) + DirectoryMessageText("Made\\") +
                             FileHeaderText(5, "a.txt", "Made\\") + "hello";

  EXPECT_EQ(Receive(receiver, stream),
            (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));

  EXPECT_EQ(events.Calls(),
            (std::vector<std::string>{"busy", "status Receiving", "progress 0", "progress 100",
                                      "status Receiving complete.", "idle", "ended receive"}));
  EXPECT_EQ(ReadFile(temp.path() / "Made" / "a.txt"), "hello");
}

TEST(ReceiverEventsTest, ErrorsOffersAndOutcomesAreTold) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  struct Row {
    const char* name;
    std::string store;
    std::string stream;
    TransferOutcome outcome;
    std::vector<std::string> calls;
  };
  const std::string store = temp.path().string();
  const Row rows[] = {
      {"no store path",
       "",
       OpeningHeaderText(0),
       {TransferEnd::kFailed, TransferReason::kNoStorePath},
       {"error You must set store path first.", "ended receive"}},
      {"an old sender",
       store,
       "Version:2.0\nTotal:0",
       {TransferEnd::kFailed, TransferReason::kOldVersion},
       {"busy", "status Receiving", "progress 0", "status ",
        "error Sender using old version of program. It must be updated.", "idle",
        "ended receive"}},
      {"an announcement",
       store,
       AddressAnnouncementText("10.0.0.7", false),
       {TransferEnd::kAddress, TransferReason::kNone},
       {"busy", "status Receiving", "progress 0", "recipient 10.0.0.7", "announced 10.0.0.7",
        "status Recepient IP received", "idle", "ended receive"}},
      {"an announcement that asks to be taken",
       store,
       AddressAnnouncementText("10.0.0.8", true),
       {TransferEnd::kAddress, TransferReason::kNone},
       {"busy", "status Receiving", "progress 0", "recipient 10.0.0.8 replace",
        "announced 10.0.0.8", "status Recepient IP received", "idle", "ended receive"}},
      {"a transfer cut short",
       store,
       OpeningHeaderText(10) + FileHeaderText(10, "cut.txt", "/") + "12345",
       {TransferEnd::kPartial, TransferReason::kConnectionLost},
       {"busy", "status Receiving", "progress 0", "progress 50",
        "failure Some files may not received.", "idle", "ended receive"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EventLog events(row.store);
    transfer::Receiver receiver(events);
    EXPECT_EQ(Receive(receiver, row.stream), row.outcome);
    EXPECT_EQ(events.Calls(), row.calls);
    // Whatever it came to, the receiver is free for the next transfer.
    EXPECT_FALSE(receiver.Receiving());
  }
}

}  // namespace
