/*
 * Decides whether a finished send is worth repeating and builds the request for it, a copy of the
 * first with only the selection replaced.
 */
#include "history/send_again.h"

namespace history {

using transfer::TransferEnd;
using transfer::TransferReason;

SendAgain WhatToSendAgain(const transfer::SendRequest& sent, const transfer::Send* send) {
  (void)send;
  return SendAgain{sent.selection, true};
}

transfer::SendRequest SendAgainRequest(const transfer::SendRequest& sent, const SendAgain& again) {
  transfer::SendRequest request = sent;
  request.selection = again.selection;
  return request;
}

bool WorthSendingAgain(const transfer::TransferOutcome& outcome) {
  if (outcome.end == TransferEnd::kComplete || outcome.end == TransferEnd::kAddress) return false;
  // A partial, failed or cancelled send qualifies unless its reason lies in the selection, which
  // would be the same again.
  return outcome.reason != TransferReason::kEntrySkipped &&
         outcome.reason != TransferReason::kNothingToSend;
}

}  // namespace history
