#pragma once
// The socket options of a connection that carries the secure link: the library's reads and
// writes block, so a silent peer must still end them, by the idle time of the transfer.
#include "transfer/timeouts.h"

namespace transfer::secure {

void ApplyLinkTimeouts(int socket, const TransferTimeouts& timeouts);

}  // namespace transfer::secure
