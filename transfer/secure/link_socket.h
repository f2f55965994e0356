#pragma once
// The socket options of a connection that carries the secure link: the library's reads and
// writes block, so a silent peer must still end them, by the idle time of the transfer; and
// short writes go at once (TCP_NODELAY), since the link gathers its writes itself.
#include <chrono>

#include "transfer/timeouts.h"

namespace transfer::secure {

void ApplyLinkOptions(int socket, const TransferTimeouts& timeouts);

// After this end's last frame: waits (up to `limit`) for the peer's close, so that a reset the
// owner sends afterwards cannot throw away frames the peer has not read yet. The sending side
// shuts its direction down first (`shutDownFirst`) and waits for the receiver's final close;
// the receiver only waits, so that its own end of the stream comes when its owner closes, after
// it has let go of the transfer.
void AwaitPeerClose(int socket, std::chrono::milliseconds limit, bool shutDownFirst);

}  // namespace transfer::secure
