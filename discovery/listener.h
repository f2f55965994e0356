#pragma once
// The thread that hears the discovery datagrams arriving on one adapter and answers them.
#include <sys/types.h>

#include <cstdint>
#include <functional>

#include "transfer/port.h"

namespace discovery {

struct ListenerHooks {
  // The port the answering announcement goes to; the program's peers listen on kTransferPort.
  std::uint16_t announcePort = transfer::kTransferPort;
  // Called after every receive returns, with what it returned (tests count them).
  std::function<void(ssize_t result)> received;
};

// Receives datagrams on `socket`, which it owns and closes when it ends. "notify" from another
// copy puts the sender's address into an empty recipient field, "request" puts it there in any
// case; both are answered with an address announcement to the sender (overwrite false). Ends
// with 0 once the socket has been shut down (discovery teardown), with -1 when a receive fails.
int DiscoveryListener(int socket);
int DiscoveryListener(int socket, const ListenerHooks& hooks);

}  // namespace discovery
