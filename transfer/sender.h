#pragma once
#include <cstdint>
#include <vector>

#include "transfer/outcome.h"
#include "transfer/port.h"
#include "transfer/send_entry.h"
#include "transfer/timeouts.h"

namespace transfer {

// The sending thread, started by the Send command: expands the selection behind the "Wait..."
// dialog, connects to the address in the recipient field (122) on `port` and writes the transfer,
// showing progress and speed, until it ends with "Transfer complete.", "Some files may not
// sent." or Stop. Only one runs at a time: a second one while the first still runs says so on
// the status line and ends at once, leaving the lists alone.
// What went over: the files whose every byte went out, the file bytes handed to the connection,
// and how long the sending took from "Sending" on.
struct SendTally {
  std::int32_t files = 0;
  std::int64_t bytes = 0;
  std::int64_t milliseconds = 0;
};

// What the send came to: complete, partial (why), failed (refused because a send is running,
// nothing to send, no connection) or cancelled (in the analysis dialog, or by Stop).
// Complete means that the receiver closed the connection in order after the last byte, which it
// does only when it stored everything; a send that fails or is stopped ends with a reset.
// `tally`, when given, gets what went over. What the analysis left out stays in
// app::State().skippedList (and goes to the trace) until the next send; `leftOut`, what the
// caller has already left out of the selection (paths without a device form), is put there too
// and counts the same.
TransferOutcome SendTransfer(std::uint16_t port = kTransferPort,
                             const TransferTimeouts& timeouts = {}, SendTally* tally = nullptr,
                             const std::vector<SkippedEntry>& leftOut = {});
// SendTransfer as the thread routine, whose result is SendingThreadResult of the outcome.
int SendingThread(std::uint16_t port = kTransferPort);
// -1 when the send failed, else 0 (finished, cut short, stopped or cancelled in the analysis).
constexpr int SendingThreadResult(const TransferOutcome& outcome) {
  return outcome.end == TransferEnd::kFailed ? -1 : 0;
}

}  // namespace transfer
