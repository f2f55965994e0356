#pragma once
// The rows the programs record, made from the engine's objects once a transfer has ended, and
// their writing into the store at its usual place. Both programs record through these.
#include <cstdint>
#include <string>
#include <vector>

#include "history/history.h"
#include "transfer/events.h"
#include "transfer/outcome.h"
#include "transfer/sender.h"

namespace history {

// A send's row once it has ended: its recipient, the selection it was given, what its plan
// held (folders) and what went over (files, bytes).
Entry SentEntry(const transfer::SendRequest& request, const transfer::Send& send,
                const transfer::TransferOutcome& outcome, std::int64_t startedMs);

// A received connection's row, with what the receiver told it brought (none: a connection
// refused before it brought anything).
Entry ReceivedEntry(const std::string& peer, const transfer::TransferOutcome& outcome,
                    const std::string& storeRoot, std::int64_t startedMs,
                    const transfer::ReceivedTally& tally = {});

// Adds the row to the store at DefaultPath(), opened for this one write so that the path follows
// the environment of the moment; the row's id, 0 when it could not be written (the trace then
// says why). Address announcements are no transfers and are not recorded.
std::int64_t Record(const Entry& entry);

// Whether an outcome is worth a row: every transfer, not an address announcement.
bool IsTransfer(const transfer::TransferOutcome& outcome);

}  // namespace history
