#pragma once
// Pairing from the side that asks: connects to a copy, offers the link with a pairing request
// instead of a transfer, and, when both users confirm the code (this side through
// Events::AskPairing, the peer through its own), pins the peer in the trust store under the
// name given. Runs on the calling thread; a view runs it on a thread of its own.
#include <cstdint>
#include <stop_token>
#include <string>

#include "transfer/events.h"
#include "transfer/port.h"
#include "transfer/secure/link.h"
#include "transfer/timeouts.h"

namespace transfer::secure {

enum class PairingEnd {
  kPaired,
  kDeclinedHere,   // the user here said no
  kDeclinedThere,  // the peer's user said no (or nobody could answer there)
  kPlainPeer,      // the peer does not speak the secure link
  kFailed,         // no connection, or it broke; the error was told
  kCancelled,      // `stop`
};

struct PairingOutcome {
  PairingEnd end = PairingEnd::kFailed;
  TrustedPeer peer;  // when paired: as pinned
  std::string code;  // the code both sides showed (empty before the handshake)
};

PairingOutcome PairWith(SecureLink& link, Events& events, const std::string& address,
                        std::uint16_t port = kTransferPort, const TransferTimeouts& timeouts = {},
                        std::stop_token stop = {});

}  // namespace transfer::secure
