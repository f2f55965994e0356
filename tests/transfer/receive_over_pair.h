#pragma once
// One connection received on the calling thread from a peer thread over a socket pair: the
// receiving connection with no listening socket and no accept thread.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>

#include "transfer/events.h"
#include "transfer/message_writer.h"
#include "transfer/receiver.h"
#include "transfer/text.h"

namespace hptest {

// `stream` from a peer that writes it in pieces of `piece` bytes and closes, received on this
// thread by a receiver with `options` that tells `events`.
inline transfer::TransferOutcome ReceiveOverPair(const std::string& stream, std::size_t piece,
                                                 transfer::Events& events,
                                                 transfer::ReceiverOptions options = {}) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    return {transfer::TransferEnd::kFailed, transfer::TransferReason::kConnectionLost};
  std::thread peer([&] {
    for (std::size_t at = 0; at < stream.size(); at += piece)
      if (!transfer::SendBytes(ends[0], stream.data() + at,
                               std::min(piece, stream.size() - at)))
        break;
    close(ends[0]);
  });
  transfer::Receiver receiver(events, std::move(options));
  const transfer::TransferOutcome outcome = receiver.Receive(ends[1]);
  peer.join();
  return outcome;
}

}  // namespace hptest
