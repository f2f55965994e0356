/*
 * Pairs this computer with a peer, from the connecting side. The connection goes through the
 * offer, a TLS handshake as client and an exchange of hello frames that carry the names, each step
 * running on what the one before set up. RunPairing then yields the two sides' verdicts, which
 * become the outcome. Once connected, every return goes through `finish`, which closes the socket.
 */
#include "transfer/secure/pairing.h"

#include "platform/socket_field.h"
#include "platform/tls.h"
#include "platform/translation.h"
#include "transfer/peer.h"
#include "transfer/secure/identity.h"
#include "transfer/secure/link_frames.h"
#include "transfer/secure/link_receiver.h"
#include "transfer/secure/link_socket.h"
#include "transfer/secure/offer.h"

namespace transfer::secure {

PairingOutcome PairWith(SecureLink& link, Events& events, const std::string& address,
                        std::uint16_t port, const TransferTimeouts& timeouts,
                        std::stop_token stop) {
  PairingOutcome outcome;
  platform::SocketField holder;
  // Declared after `holder` and so destroyed before it: the callback cannot run on a holder that
  // is gone.
  const std::stop_callback cutOff(stop, [&holder] { holder.Interrupt(); });
  int socket = platform::kNoSocket;
  std::string error;
  if (!link.Ready()) {
    events.Error(i18n::Tr("Transfer", "This computer has no key pair for the secure link."));
    return outcome;
  }
  if (!ConnectToPeer(address, holder, port, &socket, timeouts, &error, stop)) {
    if (stop.stop_requested()) outcome.end = PairingEnd::kCancelled;
    else events.Error(error);
    return outcome;
  }
  const auto finish = [&](PairingEnd end) {
    // A stop turns any other end into kCancelled, but not kPaired: by then both sides have said
    // yes, and a late stop must not hide that.
    outcome.end = stop.stop_requested() && end != PairingEnd::kPaired ? PairingEnd::kCancelled
                                                                      : end;
    holder.Close(socket);
    return outcome;
  };
  // A pairing is asked of an address that is not known to be plain: the wait is the first
  // contact's, and a pinned address its own.
  const Offer offer = OfferLink(socket, link, address, 0, stop, false);
  if (offer.end != OfferEnd::kSecure) {
    if (offer.end == OfferEnd::kFailed) {
      events.Error(
          platform::FillIn(i18n::Tr("Transfer", "Connect error: the connection to %1 ended."),
                           {address}) +
          "\n");
      return finish(PairingEnd::kFailed);
    }
    // Both kPlain and kRefused come here. The text in `offer.error` speaks of sending, so the
    // pairing shows its own.
    events.Error(platform::FillIn(
        i18n::Tr("Transfer", "%1 does not speak the secure link: it cannot be paired."),
        {address}));
    return finish(PairingEnd::kPlainPeer);
  }
  // The offer keeps its own time with poll; from here on reads and writes block inside the TLS
  // library, and the socket's idle limit is what ends them when the peer falls silent.
  ApplyLinkOptions(socket, timeouts);
  const std::unique_ptr<platform::TlsSession> tls = platform::TlsSession::Handshake(
      socket, platform::TlsSession::Role::kClient, link.identity().tls(), true, &error);
  if (!tls) {
    events.Error(platform::FillIn(i18n::Tr("Transfer", "Secure connection to %1 failed: %2"),
                                  {address, error}));
    return finish(PairingEnd::kFailed);
  }
  FrameChannel channel(*tls);
  Frame type;
  std::string payload;
  if (!channel.Send(Frame::kHello, PayloadWriter()
                                       .U8(static_cast<std::uint8_t>(Purpose::kPair))
                                       .Text(link.ownName())
                                       .bytes()) ||
      !channel.Receive(type, payload) || type != Frame::kHello) {
    events.Error(platform::FillIn(
        i18n::Tr("Transfer", "The connection to %1 ended during pairing."), {address}));
    return finish(PairingEnd::kFailed);
  }
  PayloadReader hello(payload);
  // Steps over the byte that stands ahead of the name, so that Text starts at the right place.
  hello.U8();
  const std::string peerName = hello.Text();
  const PairingResult result = RunPairing(channel, link, events, address, peerName,
                                          tls->PeerFingerprint(), socket, stop);
  // Closed before AwaitPeerClose, which shuts down the sending direction first: nothing could be
  // written through the session after that.
  tls->Close();
  // Its close comes once the peer has let go of the pairing: a send right after finds it free.
  AwaitPeerClose(socket, timeouts.confirm, true);
  outcome.code = result.code;
  outcome.peer = result.peer;
  // When both sides declined, the end is kDeclinedHere, as this side is looked at first. `code`
  // and `peer` are set already, so a declined outcome carries them too.
  if (!result.hereSaid) return finish(PairingEnd::kDeclinedHere);
  if (!result.thereSaid) return finish(PairingEnd::kDeclinedThere);
  return finish(PairingEnd::kPaired);
}

}  // namespace transfer::secure
