#pragma once
// A received connection over the secure link, once this end has answered the offer and the
// sender has begun its handshake: the peer's certificate checked against the trust store, then
// either a pairing request or a transfer, whose files are each checked against the sender's
// content hash before they take their names.
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "platform/store_files.h"
#include "transfer/events.h"
#include "transfer/outcome.h"
#include "transfer/secure/link.h"
#include "transfer/timeouts.h"

namespace transfer::secure {

struct LinkReception {
  Events& events;
  SecureLink& link;
  std::string peer;       // dotted address
  std::string storeRoot;  // native path
  std::function<std::unique_ptr<platform::StoreDirectory>(const std::string&)> openStore;
  std::stop_token stop;
  TransferTimeouts timeouts;
};

// Runs the connection on `socket` (not owned). A pairing request ends as kAddress (no transfer
// to report on).
TransferOutcome ReceiveOverLink(int socket, const LinkReception& reception);

// Both ends of a pairing after the hellos: the code from both certificates, the question to this
// end's user, the two answers exchanged. The pinned peer when both said yes.
struct PairingResult {
  bool hereSaid = false;
  bool thereSaid = false;
  std::string code;
  TrustedPeer peer;
};
class FrameChannel;
PairingResult RunPairing(FrameChannel& channel, SecureLink& link, Events& events,
                         const std::string& address, const std::string& peerName,
                         const std::string& peerFingerprint, int socket,
                         const std::stop_token& stop);

}  // namespace transfer::secure
