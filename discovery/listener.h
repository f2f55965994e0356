#pragma once
// The thread that hears the discovery datagrams arriving on one adapter and answers them.
#include <sys/types.h>

#include <cstdint>
#include <functional>

#include "discovery/answer_limiter.h"
#include "transfer/events.h"
#include "transfer/port.h"

namespace discovery {

class HeardPeers;

struct ListenerHooks {
  // The port the answering announcement goes to; the program's peers listen on kTransferPort.
  std::uint16_t announcePort = transfer::kTransferPort;
  // Called after every receive returns, with what it returned (tests count them).
  std::function<void(ssize_t result)> received;
  // How often datagrams are answered, and the clock those budgets run on (empty: the steady
  // clock), for a listener that has no limiter handed to it and for Discovery's shared one.
  AnswerLimits limits;
  AnswerLimiter::Clock now;
};

// What a listener answers with and to whom it tells what it heard.
struct ListenerContext {
  transfer::Events* events = nullptr;
  // Where the senders are noted; none: nowhere.
  HeardPeers* heard = nullptr;
  // This copy's own InstanceId: its own datagrams are not answered.
  std::int32_t instanceId = 0;
  ListenerHooks hooks;
  // The budget that all listeners of one discovery share; none: the listener keeps its own, made
  // from hooks.
  AnswerLimiter* limiter = nullptr;
};

// Receives datagrams on `socket`, which it owns and closes when it ends. "notify" from another
// copy offers the sender as the recipient when the user has none, "request" offers it in any
// case (events: RecipientOffered); both note the sender among the peers heard and are answered
// with an address announcement to the sender (overwrite false). A datagram beyond the answer
// budget (AnswerLimiter) is dropped whole. An answer that cannot be made goes to the status line
// (its first line) and the trace, never to an error box: anybody can ask for one, so a failure
// is nothing for the user to click away; the listener goes on at once. Ends with 0 once the
// socket has been shut down (discovery teardown), with -1 when a receive fails.
int DiscoveryListener(int socket, const ListenerContext& context);

}  // namespace discovery
