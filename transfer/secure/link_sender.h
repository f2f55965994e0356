#pragma once
// A send over the secure link, once the peer has answered the offer: the TLS handshake, the
// check of the peer's certificate against the trust store, the list of what is to come, the
// receiver's answer and what it already holds, then each file that it lacks (or the rest of
// one it holds in part), hashed as it goes, and the receiver's acknowledgement of each.
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "transfer/analysis.h"
#include "transfer/events.h"
#include "transfer/outcome.h"
#include "transfer/secure/link.h"
#include "transfer/timeouts.h"

namespace transfer::secure {

struct LinkSendTally {
  std::int32_t files = 0;     // acknowledged as stored (sent, or held already)
  std::int64_t bodyBytes = 0; // file bytes that went over the connection
  std::int64_t accounted = 0; // those and the bytes the receiver held already
};

// Runs the send on the connected `socket` (the offer answered); owns nothing of it. What the
// send came to, with TransferOutcome::link and notArrived filled.
TransferOutcome SendOverLink(int socket, SecureLink& link, Events& events,
                             const std::string& address, const SendPlan& plan,
                             const TransferTimeouts& timeouts, const std::stop_token& stop,
                             LinkSendTally& tally);

// The text a sender shows when a paired peer shows another certificate.
std::string MismatchText(const std::string& name, const std::string& address);

}  // namespace transfer::secure
