#pragma once
// Finding the copies on the network from a program without a main window (the console's
// "discover"): multicast "request" and gather the address announcements that answer it.
#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "transfer/port.h"

namespace discovery {

class Discovery;

// Listens on `transferPort`, multicasts "request" on the discovery sockets, and collects for
// `wait` the address of every copy that answers with an address announcement: the address the
// announcement carries when that is a dotted IPv4 address, else the one the connection came
// from. Each address once, in the order of the answers. The request goes out on the sockets of
// `discovery`, which the caller has started. False when the port cannot be
// listened on, for instance because a copy of the program runs on this computer.
// `found`, when given, is called with each new address as it arrives (to print it at once);
// returning false ends the wait early.
// When no connection can be taken for want of descriptors or memory, the wait backs off instead
// of trying again at once; an error that says the listener itself is broken ends the wait.
bool DiscoverPeers(Discovery& discovery, std::chrono::milliseconds wait,
                   std::vector<std::string>& peers,
                   std::uint16_t transferPort = transfer::kTransferPort,
                   const std::function<bool(const std::string& peer)>& found = {});

// Takes the next connection off `listener` as accept4 does: the connection's socket with `from`
// filled in, or -1 with errno set.
using AcceptConnection = std::function<int(int listener, sockaddr_in& from)>;
// DiscoverPeers taking its connections through `accept` (tests put failures in its way).
bool DiscoverPeers(Discovery& discovery, std::chrono::milliseconds wait,
                   std::vector<std::string>& peers, std::uint16_t transferPort,
                   const std::function<bool(const std::string& peer)>& found,
                   const AcceptConnection& accept);

}  // namespace discovery
