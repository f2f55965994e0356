#pragma once
// One connection received on the calling thread from a peer thread over a socket pair, with a
// status sink that keeps the bar's positions and the last status text and answers the store
// path field: the receiving connection with no server and no window.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/status.h"
#include "resources/ids.h"
#include "transfer/message_writer.h"
#include "transfer/receiver.h"
#include "transfer/text.h"

namespace hptest {

// Keeps the bar's positions and the last status text; answers the store path field.
class ProgressRecord final : public app::StatusSink {
 public:
  explicit ProgressRecord(std::wstring store) : store_(std::move(store)) {}
  void Status(const std::wstring& text) override {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = text;
  }
  void Progress(int percent) override {
    std::lock_guard<std::mutex> lock(mutex_);
    progress_.push_back(percent);
  }
  void IdleState(bool) override {}
  void Error(const std::wstring& text) override { Status(L"error " + text); }
  std::wstring Field(int id, std::size_t maxChars) override {
    return id == ids::kIdcStorePath ? store_.substr(0, maxChars) : L"";
  }
  void SetField(int, const std::wstring&) override {}
  std::vector<int> progress() {
    std::lock_guard<std::mutex> lock(mutex_);
    return progress_;
  }
  std::wstring status() {
    std::lock_guard<std::mutex> lock(mutex_);
    return status_;
  }

 private:
  const std::wstring store_;
  std::mutex mutex_;
  std::vector<int> progress_;
  std::wstring status_;
};

// `stream` from a peer that writes it in pieces of `piece` bytes and closes, received on this
// thread.
inline transfer::TransferOutcome ReceiveOverPair(const std::string& stream, std::size_t piece,
                                                 transfer::ReceiverSeams& seams) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return {};
  std::thread peer([&] {
    for (std::size_t at = 0; at < stream.size(); at += piece)
      if (!transfer::SendBytes(ends[0], stream.data() + at,
                               std::min(piece, stream.size() - at)))
        break;
    close(ends[0]);
  });
  const transfer::TransferOutcome outcome = transfer::ReceiveConnection(ends[1], &seams);
  peer.join();
  return outcome;
}

}  // namespace hptest
