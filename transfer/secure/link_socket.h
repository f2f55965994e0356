#pragma once
// The socket options of a connection that carries the secure link: the library's reads and
// writes block, so a silent peer must still end them, by the idle time of the transfer.
#include <chrono>

#include "transfer/timeouts.h"

namespace transfer::secure {

void ApplyLinkTimeouts(int socket, const TransferTimeouts& timeouts);

// After this end's last frame: shuts the sending side down and waits (up to `limit`) for the
// peer's close, so that a reset the owner sends afterwards cannot throw away frames the peer
// has not read yet.
void AwaitPeerClose(int socket, std::chrono::milliseconds limit);

}  // namespace transfer::secure
