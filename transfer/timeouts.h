#pragma once
// How long the ends of a transfer wait before they give a peer up. The defaults are the
// program's; tests pass shorter ones so that they need not wait a minute.
#include <chrono>

#include "platform/tcp_options.h"

namespace transfer {

struct TransferTimeouts {
  // A connect that has not been answered by then fails with ETIMEDOUT.
  std::chrono::milliseconds connect{15000};
  // A receiving connection on which nothing arrives for this long ends as not received.
  std::chrono::milliseconds idle{120000};
  // How long the sender, its last byte out, waits for the receiver to close the connection.
  std::chrono::milliseconds confirm{120000};
  // Keepalive on every transfer socket: a vanished peer is noticed within 30 + 3 x 10 s.
  platform::KeepAlive keepAlive{30, 10, 3};
  // On the sender: data unacknowledged for this long end the connection.
  std::chrono::milliseconds userTimeout{60000};
};

}  // namespace transfer
