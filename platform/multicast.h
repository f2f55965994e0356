#pragma once
// UDP sockets that hear one multicast group on one adapter and send to it through that adapter.
//
// A Linux socket bound to a unicast address receives no multicast. So the socket is bound to the
// group address and port (SO_REUSEADDR lets the sockets of every adapter and of other programs
// share them), joins the group on the adapter, hears only the memberships it made itself
// (IP_MULTICAST_ALL off, or it would hear the group on every adapter that any socket joined), and
// sends through the adapter (IP_MULTICAST_IF), so its datagrams leave with the adapter's address
// as their source. Multicast loop-back stays at the system's default: a copy's own datagrams may
// come back to it, and it knows them by their InstanceId.
#include <netinet/in.h>

#include <cstdint>

namespace platform {

// The set-up steps, in their order; a failure names the step that failed.
enum class MulticastStep { kNone, kSocket, kReuseAddress, kBind, kAddMembership, kTimeToLive };

struct MulticastSocket {
  int socket = -1;                                // -1 after a failure
  MulticastStep failed = MulticastStep::kNone;
  int error = 0;                                  // errno of the failed step
  std::uint16_t port = 0;                         // the bound port, host order
};

// Opens the socket of `adapter` for `group`:`port` (port 0: one the system chooses, for tests).
MulticastSocket OpenMulticastSocket(in_addr adapter, in_addr group, std::uint16_t port,
                                    int timeToLive);

// Leaves the group on the adapter and shuts the socket down, which wakes a receive blocked on any
// descriptor of it; the results are not looked at. The caller still closes its descriptor.
void LeaveAndShutDown(int socket, in_addr group, in_addr adapter);

// True once the socket has been shut down. After a shutdown a receive on a UDP socket returns 0 at
// once instead of failing; so does a datagram of no bytes, and this tells the two apart.
bool IsShutDown(int socket);

}  // namespace platform

namespace platform {

// A second descriptor of the socket, for the thread that receives on it. Each side closes only
// its own descriptor: a descriptor number that one thread closes may be handed out again at
// once, and must not still be in use by another thread then. -1 on failure.
int SecondDescriptor(int socket);

}  // namespace platform
