#pragma once
// One send: the walk of its selection, the connection to its recipient and the transfer stream,
// owned by one object with its own thread, socket and stop.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket_field.h"
#include "transfer/analysis.h"
#include "transfer/events.h"
#include "transfer/outcome.h"
#include "transfer/port.h"
#include "transfer/send_entry.h"
#include "transfer/timeouts.h"

namespace transfer {

namespace secure {
class SecureLink;
}

// What a send is asked to do, as a plain value.
struct SendRequest {
  // The files and folders to send (backslash paths), in the order chosen.
  std::vector<std::string> selection;
  // The recipient: dotted address or host name.
  std::string address;
  std::uint16_t port = kTransferPort;
  TransferTimeouts timeouts;
  // What the caller has already left out of the selection (paths without a backslash form); it
  // is put into the plan's skippedList and counts the same.
  std::vector<SkippedEntry> leftOut;
  // File bodies go out by read and send instead of sendfile, as on a kernel that cannot send
  // from the file; what reaches the peer is the same.
  bool plainFileBodies = false;
  // Threads that read small files ahead of the sending thread; -1: as many as suit the machine,
  // 0: the sending thread reads every file itself. The stream is the same either way.
  int readAheadThreads = -1;
  // The secure link to other copies; null: the plain protocol only. With it the opening header
  // offers the link, and a copy that answers gets the transfer over TLS.
  std::shared_ptr<secure::SecureLink> link;
};

// What went over: the files whose every byte went out, the file bytes handed to the connection,
// and how long the sending took from "Sending" on.
struct SendTally {
  std::int32_t files = 0;
  std::int64_t bytes = 0;
  std::int64_t milliseconds = 0;
  // File bytes that went over the connection: `bytes` on the plain protocol; over the secure
  // link `bytes` also counts what the receiver held already (whole files, the start of a part)
  // and this does not.
  std::int64_t bodyBytesSent = 0;
};

// Expands the selection (events: AnalysisStarted, AnalysisProgress, AnalysisEnded), connects to
// the recipient and writes the transfer, showing progress and speed, until it ends with
// "Transfer complete.", "Some files may not sent." or Stop. Complete means that the receiver
// closed the connection in order after the last byte, which it does only when it stored
// everything; a send that fails or is stopped ends with a reset. What the walk left out, and
// every file passed over during the send because it could not be read then, goes to the trace
// and stays in plan().skippedList after the end.
class Send {
 public:
  Send(Events& events, SendRequest request);
  // Stops the send and waits for its thread.
  ~Send();
  Send(const Send&) = delete;
  Send& operator=(const Send&) = delete;

  // Runs the send on a thread of its own.
  void Start();
  // Runs the send on the calling thread and returns what it came to.
  TransferOutcome Run();
  // Stops this send alone: during the walk it ends as cancelled in the analysis, later as
  // stopped, with the connection reset. From any thread.
  void Stop();
  // Started and not yet ended.
  bool Running() const { return running_.load(); }
  // Waits up to `wait` for the send to end; true when it has (or never started).
  bool WaitForEnd(std::chrono::milliseconds wait) const;

  // The plan: read it once the send has ended.
  const SendPlan& plan() const { return plan_; }
  SendTally tally() const;
  // What the send came to; none while it runs.
  std::optional<TransferOutcome> outcome() const;

 private:
  TransferOutcome Transmit();
  // The walk of the selection into plan_; false when it was stopped.
  bool Plan(const std::stop_token& stop);
  // Writes the transfer on the connected `socket` and waits for the receiver's verdict;
  // `endedInOrder` tells whether the connection may be closed rather than reset.
  TransferOutcome Stream(int socket, const std::stop_token& stop, bool& endedInOrder);
  void Fail(const std::string& text);

  Events& events_;
  const SendRequest request_;
  SendPlan plan_;
  platform::SocketField socket_;
  std::stop_source stop_;
  std::atomic<bool> running_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable ended_;
  SendTally tally_;
  std::optional<TransferOutcome> outcome_;
  std::jthread thread_;
};

// -1 when the send failed, else 0 (finished, cut short, stopped or cancelled in the analysis).
constexpr int SendingThreadResult(const TransferOutcome& outcome) {
  return outcome.end == TransferEnd::kFailed ? -1 : 0;
}

}  // namespace transfer
