/*
 * Sets up, ends and inspects the UDP sockets used for multicast on one adapter. Opening runs
 * through a fixed chain of system calls, and the first failure closes the socket and reports its
 * step and errno. A receiving thread works on a duplicate descriptor of the same socket, so a
 * shutdown through either descriptor reaches both, while a close ends just one.
 */
#include "platform/multicast.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

MulticastSocket Fail(int socket, MulticastStep step) {
  MulticastSocket result;
  result.failed = step;
  // Saved before close, which may overwrite errno.
  result.error = errno;
  if (socket >= 0) ::close(socket);
  return result;
}

}  // namespace

MulticastSocket OpenMulticastSocket(in_addr adapter, in_addr group, std::uint16_t port,
                                    int timeToLive) {
  const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return Fail(s, MulticastStep::kSocket);
  const int one = 1;
  // Has to precede bind, which is where the address sharing is decided.
  if (::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) {
    return Fail(s, MulticastStep::kReuseAddress);
  }
  sockaddr_in bound{};
  bound.sin_family = AF_INET;
  bound.sin_addr = group;
  bound.sin_port = htons(port);
  if (::bind(s, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0) {
    return Fail(s, MulticastStep::kBind);
  }
  socklen_t length = sizeof bound;
  // Reads the address back because port 0 lets the system choose; a failure here is reported as
  // the bind step.
  if (::getsockname(s, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
    return Fail(s, MulticastStep::kBind);
  }
  ip_mreq membership{};
  membership.imr_multiaddr = group;
  membership.imr_interface = adapter;
  if (::setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
    return Fail(s, MulticastStep::kAddMembership);
  }
  const int zero = 0;
  // Has no step of its own and is reported under the membership step, as IP_MULTICAST_IF is under
  // the time-to-live step.
  if (::setsockopt(s, IPPROTO_IP, IP_MULTICAST_ALL, &zero, sizeof zero) != 0) {
    return Fail(s, MulticastStep::kAddMembership);
  }
  if (::setsockopt(s, IPPROTO_IP, IP_MULTICAST_TTL, &timeToLive, sizeof timeToLive) != 0 ||
      ::setsockopt(s, IPPROTO_IP, IP_MULTICAST_IF, &adapter, sizeof adapter) != 0) {
    return Fail(s, MulticastStep::kTimeToLive);
  }
  MulticastSocket result;
  result.socket = s;
  result.port = ntohs(bound.sin_port);
  return result;
}

void LeaveAndShutDown(int socket, in_addr group, in_addr adapter) {
  // Must name the same group and adapter as the join, or the system finds no membership to drop.
  ip_mreq membership{};
  membership.imr_multiaddr = group;
  membership.imr_interface = adapter;
  ::setsockopt(socket, IPPROTO_IP, IP_DROP_MEMBERSHIP, &membership, sizeof membership);
  // An unconnected UDP socket answers ENOTCONN, yet the shutdown takes effect and wakes every
  // receive waiting on it.
  ::shutdown(socket, SHUT_RDWR);
}

bool IsShutDown(int socket) {
  pollfd look{socket, POLLRDHUP, 0};
  // The zero timeout makes this a look without waiting. A poll broken off by a signal says nothing
  // about the socket and gives false; another failure counts as shut down.
  if (::poll(&look, 1, 0) < 0) return errno != EINTR;
  return (look.revents & (POLLRDHUP | POLLHUP | POLLNVAL)) != 0;
}

}  // namespace platform

namespace platform {

int SecondDescriptor(int socket) { return ::fcntl(socket, F_DUPFD_CLOEXEC, 0); }

}  // namespace platform
