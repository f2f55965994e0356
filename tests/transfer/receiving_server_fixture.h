#pragma once
// The receiving end on a loopback port of its own, its events recorded, with a fresh store
// directory: tests connect, write a stream and look at the files and at what the user was told.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"
#include "transfer/message_writer.h"
#include "transfer/receiver.h"
#include "transfer/text.h"

namespace hptest {

// Everything below `root`, relative, with "/" after each directory.
inline std::set<std::string> Tree(const std::filesystem::path& root) {
  std::set<std::string> entries;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    std::string relative = std::filesystem::relative(it->path(), root).string();
    if (it->is_directory()) relative += '/';
    entries.insert(relative);
  }
  return entries;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The size of the file `name` in `folder` while it arrives, under its hidden temporary name;
// -1 while there is none.
inline std::intmax_t ArrivingSize(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().rfind("." + name + ".hp-", 0) != 0) continue;
    const auto size = std::filesystem::file_size(entry.path(), error);
    return error ? -1 : static_cast<std::intmax_t>(size);
  }
  return -1;
}

// Bytes that differ from position to position, so that a misplaced block shows.
inline std::string Pattern(size_t size, unsigned seed = 7) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 17 + i / 251) & 0xFF);
  return bytes;
}

// A plain blocking connection to 127.0.0.1:port; -1 on failure.
inline int ConnectToLoopback(std::uint16_t port) {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(s);
    return -1;
  }
  return s;
}

// The receiving ends of the transfers recorded in `events`, in the order they ended.
inline std::vector<transfer::TransferOutcome> ReceiveOutcomes(const RecordingEvents& events) {
  std::vector<transfer::TransferOutcome> outcomes;
  for (const RecordingEvents::End& end : events.ends())
    if (end.side == transfer::Side::kReceive) outcomes.push_back(end.outcome);
  return outcomes;
}

// No transfer holds the view busy: none began, or the last one has ended.
inline bool Idle(const RecordingEvents& events) {
  const std::vector<bool> busy = events.busy();
  return busy.empty() || !busy.back();
}

// The statuses without the speed texts, whose number depends on how long a transfer takes.
inline std::vector<std::string> Steps(const RecordingEvents& events) {
  std::vector<std::string> steps;
  for (const std::string& s : events.statuses())
    if (s.rfind("Sending (", 0) != 0 && s.rfind("Receiving (", 0) != 0) steps.push_back(s);
  return steps;
}

// The last position of the bar; -1 when it was not moved.
inline int LastProgress(const RecordingEvents& events) {
  const std::vector<int> progress = events.progress();
  return progress.empty() ? -1 : progress.back();
}

// The recorded events, and a test's own hands on the status line and the bar: `onStatus` and
// `onProgress` run on the thread that told them (a send's or a connection's), after the record.
class HookedEvents : public RecordingEvents {
 public:
  void OnStatus(std::function<void(const std::string&)> hook) {
    std::lock_guard<std::mutex> lock(hookMutex_);
    onStatus_ = std::move(hook);
  }
  void OnProgress(std::function<void(int)> hook) {
    std::lock_guard<std::mutex> lock(hookMutex_);
    onProgress_ = std::move(hook);
  }

  void Status(const std::string& text) override {
    RecordingEvents::Status(text);
    Tell(onStatus_, text);
  }
  void FailureStatus(const std::string& text) override {
    RecordingEvents::FailureStatus(text);
    Tell(onStatus_, text);
  }
  void Progress(int percent) override {
    RecordingEvents::Progress(percent);
    Tell(onProgress_, percent);
  }

  // The statuses without the speed texts, whose number depends on how long a transfer takes.
  std::vector<std::string> Steps() const { return hptest::Steps(*this); }
  std::size_t Count(const std::string& status) const {
    std::size_t count = 0;
    for (const std::string& s : statuses()) count += s == status;
    return count;
  }

 private:
  // The hook is called outside the lock, so that it may set hooks itself.
  template <class Hook, class Value>
  void Tell(const Hook& hook, const Value& value) {
    Hook copy;
    {
      std::lock_guard<std::mutex> lock(hookMutex_);
      copy = hook;
    }
    if (copy) copy(value);
  }

  std::mutex hookMutex_;
  std::function<void(const std::string&)> onStatus_;
  std::function<void(int)> onProgress_;
};

}  // namespace hptest

class ReceivingServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    store_ = temp_.path() / "store";
    std::filesystem::create_directory(store_);
    events_.SetStoreRoot(store_.string());
    transfer::ReceiverOptions options;
    options.port = 0;
    ConfigureOptions(options);
    receiver_ = std::make_unique<transfer::Receiver>(events_, std::move(options));
    const transfer::ServerStart start = receiver_->Start();
    ASSERT_TRUE(start.listening);
    ASSERT_NE(receiver_->port(), 0);
    ASSERT_EQ(start.port, receiver_->port());
    ASSERT_EQ(events_.statuses(), (std::vector<std::string>{"Server starting", "Server running"}));
  }

  void TearDown() override {
    if (!receiver_) return;
    EXPECT_TRUE(Until([&] { return receiver_->finished() == receiver_->accepted(); }));
    receiver_->Close();
    EXPECT_FALSE(receiver_->Receiving());
  }

  // Called before the receiver is made, so that its threads see what is set here.
  virtual void ConfigureOptions(transfer::ReceiverOptions&) {}

  bool Until(const std::function<bool()>& done) { return WaitFor(done); }

  int Connect() const { return hptest::ConnectToLoopback(receiver_->port()); }

  // One connection that writes `stream` and closes; returns once the receiver is done with it.
  void Deliver(const std::string& stream) {
    const int before = receiver_->finished();
    const int s = Connect();
    ASSERT_GE(s, 0);
    transfer::SendBytes(s, stream.data(), stream.size());
    close(s);
    ASSERT_TRUE(Until([&] { return receiver_->finished() > before; }));
  }

  // True when the peer's end of `s` shows that the receiver closed it (end or reset).
  static bool ClosedByReceiver(int s) {
    return WaitFor([&] {
      pollfd p{s, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return false;
      char byte;
      return recv(s, &byte, 1, MSG_DONTWAIT) <= 0;
    });
  }

  // The status line as the user would read it now.
  std::string Status() const { return events_.status(); }
  bool Idle() const { return hptest::Idle(events_); }
  int Progress() const { return hptest::LastProgress(events_); }
  // The errors the view was told to show, in order.
  std::vector<std::string> Errors() const { return events_.errors(); }
  // What each finished connection came to, in the order they finished.
  std::vector<transfer::TransferOutcome> Outcomes() const { return hptest::ReceiveOutcomes(events_); }
  transfer::TransferOutcome LastOutcome() const {
    const std::vector<transfer::TransferOutcome> all = Outcomes();
    return all.empty() ? transfer::TransferOutcome{transfer::TransferEnd::kComplete,
                                                   transfer::TransferReason::kAlreadySending}
                       : all.back();
  }

  hptest::TempDir temp_;
  std::filesystem::path store_;
  hptest::HookedEvents events_;
  std::unique_ptr<transfer::Receiver> receiver_;
};
