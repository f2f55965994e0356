#pragma once
// How long the ends of a transfer wait before they give a peer up. The defaults are the
// program's; tests pass shorter ones so that they need not wait a minute.
#include <chrono>
#include <cstdint>

#include "platform/tcp_options.h"

namespace transfer {

struct TransferTimeouts {
  // A connect that has not been answered by then fails with ETIMEDOUT.
  std::chrono::milliseconds connect{15000};
  // A receiving connection on which nothing arrives for this long ends as not received; so does
  // one whose header (the opening one, or a message's) is not whole after this long.
  std::chrono::milliseconds idle{120000};
  // A transfer must also move: after the opening header, each `progressBytes` bytes of the
  // stream must arrive within `progressWindow` of waiting for them, or the connection ends as
  // not received. Only the time the receiver spends waiting on the peer counts, so a slow disk
  // at this end is not held against the sender. The default asks for 64 KiB in 120 s (about
  // 550 bytes a second), far below any real sender and far above one that dribbles to hold the
  // receiver.
  std::chrono::milliseconds progressWindow{120000};
  std::int64_t progressBytes = 64 * 1024;
  // How long the sender, its last byte out, waits for the receiver to close the connection.
  std::chrono::milliseconds confirm{120000};
  // Keepalive on every transfer socket: a vanished peer is noticed within 30 + 3 x 10 s.
  platform::KeepAlive keepAlive{30, 10, 3};
  // On the sender: data unacknowledged for this long end the connection.
  std::chrono::milliseconds userTimeout{60000};
};

}  // namespace transfer
