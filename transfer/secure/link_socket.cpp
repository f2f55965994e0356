#include "transfer/secure/link_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

namespace transfer::secure {

void ApplyLinkOptions(int socket, const TransferTimeouts& timeouts) {
  // Every write of the link is gathered already (frames into one buffer, records into 256 KiB
  // ones), so Nagle's algorithm only holds back the short ones the other end waits for (a hello,
  // an answer, the holds' end), until the peer's delayed acknowledgement: 40 ms each time.
  const int on = 1;
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const auto ms = timeouts.idle.count();
  timeval limit{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>((ms % 1000) * 1000)};
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

void AwaitPeerClose(int socket, std::chrono::milliseconds limit, bool shutDownFirst) {
  if (shutDownFirst && ::shutdown(socket, SHUT_WR) != 0) return;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char drain[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{socket, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    if (::recv(socket, drain, sizeof drain, MSG_DONTWAIT) <= 0) return;
  }
}

}  // namespace transfer::secure
