#pragma once
// What a send that did not complete sends again. A plain peer confirms a transfer only as a
// whole (it closes in order once everything is stored), never a single file, so the whole
// selection goes again; a peer that acknowledges files one by one would let the list leave out
// what it already holds, and this is where that would be decided.
#include <string>
#include <vector>

#include "transfer/outcome.h"
#include "transfer/sender.h"

namespace history {

struct SendAgain {
  // The entries to send again (the send's paths).
  std::vector<std::string> selection;
  // Everything goes again: no part of it was confirmed.
  bool whole = true;
};

// What goes again after `send` (null: only its row in the history is known) of `sent`.
SendAgain WhatToSendAgain(const transfer::SendRequest& sent, const transfer::Send* send);

// The request that sends `again` to the same recipient as `sent`.
transfer::SendRequest SendAgainRequest(const transfer::SendRequest& sent, const SendAgain& again);

// Whether sending again can bring a send that ended so to an end that is complete: not when
// what kept it from completing was the selection itself (entries that cannot be sent, nothing to
// send), nor when it did complete.
bool WorthSendingAgain(const transfer::TransferOutcome& outcome);

}  // namespace history
