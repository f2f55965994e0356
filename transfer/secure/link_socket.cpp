#include "transfer/secure/link_socket.h"

#include <sys/socket.h>
#include <sys/time.h>

namespace transfer::secure {

void ApplyLinkTimeouts(int socket, const TransferTimeouts& timeouts) {
  const auto ms = timeouts.idle.count();
  timeval limit{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>((ms % 1000) * 1000)};
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

}  // namespace transfer::secure
