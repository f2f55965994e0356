#pragma once
// A send against a test peer on loopback: its events recorded, files in a temporary directory,
// and a peer that accepts one connection and reads it as the test asks.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/transfer/listener.h"
#include "tests/transfer/receive_all.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "tests/wait.h"
#include "transfer/byte_stream.h"
#include "transfer/sender.h"

namespace hptest {

// Accepts one connection on a port of its own and reads it.
class TestPeer {
 public:
  enum class Mode {
    kReadAll,     // the whole stream, parsed as the receiver parses it
    kCloseAfter,  // `after` bytes, then close with the rest unread
    kPauseAfter,  // `after` bytes, then nothing until Resume(), then the rest
    kRaw,         // the whole stream, kept as the bytes that arrived
  };
  explicit TestPeer(Mode mode = Mode::kReadAll, std::size_t after = 0, int receiveBuffer = 0)
      : mode_(mode), after_(after) {
    if (receiveBuffer > 0)
      setsockopt(listener_.fd(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    thread_ = std::thread([this] { Run(); });
  }
  ~TestPeer() {
    stop_ = true;
    resume_ = true;
    thread_.join();
  }
  TestPeer(const TestPeer&) = delete;
  TestPeer& operator=(const TestPeer&) = delete;

  std::uint16_t port() const { return listener_.port(); }
  bool connected() const { return connected_.load(); }
  bool paused() const { return paused_.load(); }
  void Resume() { resume_ = true; }
  // Waits until the peer has read its connection to the end; false when it did not in time.
  bool Finish() { return WaitFor([&] { return done_.load(); }, std::chrono::seconds(60)); }
  // Valid after Finish().
  const ReceivedStream& stream() const { return stream_; }
  std::size_t rawBytes() const { return raw_; }
  // kRaw: every byte of the connection. Valid after Finish().
  const std::string& rawText() const { return rawText_; }

 private:
  void Run() {
    int socket = -1;
    while (!stop_ && socket < 0) socket = listener_.Accept(20);
    if (socket < 0) return;
    connected_ = true;
    if (mode_ == Mode::kReadAll) {
      transfer::SocketSource source(socket);
      stream_ = ReceiveAll(source);
    } else if (mode_ == Mode::kRaw) {
      std::vector<char> block(65536);
      ssize_t got;
      while ((got = recv(socket, block.data(), block.size(), 0)) > 0)
        rawText_.append(block.data(), static_cast<std::size_t>(got));
    } else {
      std::vector<char> block(65536);
      while (raw_ < after_) {
        const ssize_t got = recv(socket, block.data(), std::min(block.size(), after_ - raw_), 0);
        if (got <= 0) break;
        raw_ += static_cast<std::size_t>(got);
      }
      if (mode_ == Mode::kPauseAfter) {
        paused_ = true;
        while (!resume_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ssize_t got;
        while ((got = recv(socket, block.data(), block.size(), 0)) > 0)
          raw_ += static_cast<std::size_t>(got);
      }
    }
    close(socket);
    done_ = true;
  }

  Listener listener_;
  const Mode mode_;
  const std::size_t after_;
  std::thread thread_;
  std::atomic<bool> stop_{false}, resume_{false}, connected_{false}, paused_{false},
      done_{false};
  std::size_t raw_ = 0;
  std::string rawText_;
  ReceivedStream stream_;
};

// Runs `send` on its own thread while `during` runs on the calling thread each time round until
// it returns true (then no more). A send that has not ended after two minutes is stopped.
// Returns the thread routine's result, SendingThreadResult of the outcome.
inline int RunSend(transfer::Send& send, const std::function<bool()>& during = {}) {
  send.Start();
  bool acted = !during;
  const bool ended = WaitFor(
      [&] {
        if (!acted) acted = during();
        return !send.Running();
      },
      std::chrono::seconds(120));
  if (!ended) send.Stop();
  EXPECT_TRUE(send.WaitForEnd(std::chrono::seconds(60)));
  EXPECT_TRUE(ended) << "the send did not end";
  const std::optional<transfer::TransferOutcome> outcome = send.outcome();
  EXPECT_TRUE(outcome.has_value());
  return outcome ? transfer::SendingThreadResult(*outcome) : 99;
}

// Files and folders to send, in a temporary directory, and the selection made of them.
class SourceTree {
 public:
  bool ok() const { return dir_.ok(); }
  std::filesystem::path Native(const std::string& relative) const { return dir_.path() / relative; }
  std::string Device(const std::string& relative) const {
    return platform::NativeToDevicePath(Native(relative).string());
  }
  void Write(const std::string& relative, const std::string& content) const {
    std::filesystem::create_directories(Native(relative).parent_path());
    std::ofstream(Native(relative), std::ios::binary) << content;
  }
  void Folder(const std::string& relative) const {
    std::filesystem::create_directories(Native(relative));
  }
  // The selection of the next send: these entries after those already chosen.
  void Select(const std::vector<std::string>& relatives) {
    for (const std::string& r : relatives) selection_.push_back(Device(r));
  }
  // A path chosen as it is, not below the temporary directory.
  void SelectPath(const std::string& device) { selection_.push_back(device); }
  void ClearSelection() { selection_.clear(); }
  const std::vector<std::string>& selection() const { return selection_; }

 private:
  TempDir dir_;
  std::vector<std::string> selection_;
};

class SendTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(src_.ok()); }
  void TearDown() override {
    if (send_) {
      send_->Stop();
      send_.reset();
    }
  }

  std::filesystem::path Native(const std::string& relative) const { return src_.Native(relative); }
  void Write(const std::string& relative, const std::string& content) const {
    src_.Write(relative, content);
  }
  void Folder(const std::string& relative) const { src_.Folder(relative); }
  void Select(const std::vector<std::string>& relatives) { src_.Select(relatives); }
  // A fresh selection and a fresh record for the next row of a table.
  void Reset() {
    src_.ClearSelection();
    events_.Clear();
    send_.reset();
  }

  // The request a send of the selection to 127.0.0.1:port makes.
  transfer::SendRequest Request(std::uint16_t port,
                                const transfer::TransferTimeouts& timeouts = {}) const {
    transfer::SendRequest request;
    request.selection = src_.selection();
    request.address = address_;
    request.port = port;
    request.timeouts = timeouts;
    request.plainFileBodies = plainBodies_;
    request.readAheadThreads = readAheadThreads_;
    return request;
  }
  // Sends the selection; the thread routine's result. The send stays in send_ (its plan and
  // tally) and its outcome in outcome_.
  int RunSend(std::uint16_t port, const std::function<bool()>& during = {},
              const transfer::TransferTimeouts& timeouts = {}) {
    send_ = std::make_unique<transfer::Send>(events_, Request(port, timeouts));
    const int result = hptest::RunSend(*send_, during);
    outcome_ = send_->outcome().value_or(outcome_);
    // The end told is the one the send came to.
    EXPECT_FALSE(events_.ends().empty());
    if (!events_.ends().empty()) {
      EXPECT_EQ(events_.lastEnd().side, transfer::Side::kSend);
      EXPECT_EQ(events_.lastEnd().peer, address_);
      EXPECT_EQ(events_.lastEnd().outcome, outcome_);
    }
    return result;
  }
  const transfer::SendPlan& plan() const { return send_->plan(); }
  // The view is idle again: every Busy(true) was followed by Busy(false).
  bool Idle() const { return hptest::Idle(events_); }
  std::vector<std::string> Errors() const { return events_.errors(); }
  std::string Status() const { return events_.status(); }

  SourceTree src_;
  HookedEvents events_;
  std::string address_ = "127.0.0.1";
  bool plainBodies_ = false;
  int readAheadThreads_ = -1;
  std::unique_ptr<transfer::Send> send_;
  transfer::TransferOutcome outcome_{transfer::TransferEnd::kAddress,
                                     transfer::TransferReason::kNone};  // none yet
};

}  // namespace hptest
