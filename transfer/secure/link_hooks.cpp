/*
 * Decides, for a receiving and a sending connection, whether the secure link takes it over, the
 * transfer is refused, or the plain stream goes on. An outcome means the transfer ended here and
 * the caller must not run the plain stream; an empty optional means it still has to.
 */
#include "transfer/secure/link_hooks.h"

#include "platform/trace.h"
#include "platform/translation.h"
#include "transfer/secure/offer.h"

namespace transfer::secure {

std::optional<TransferOutcome> TakeLinkOffer(int socket, const OpeningHeader& opening,
                                             bool streamBuffered, const LinkReception& r) {
  // The answer comes last, so nothing is answered unless the other conditions hold. Bytes already
  // read into the plain stream's buffer would be lost to the TLS handshake. If answering fails,
  // the connection is judged below like one without an offer.
  if (!opening.link.empty() && opening.link == kOfferValue && !streamBuffered && r.link.Ready() &&
      AnswerOffer(socket, r.timeouts.idle))
    return ReceiveOverLink(socket, r);
  const std::optional<TrustedPeer> paired = r.link.trust().ByAddress(r.peer);
  if (paired) {
    r.events.Status("");
    r.events.Error(platform::FillIn(
        i18n::Tr("Transfer",
                 "Refused a transfer from %1 (%2): it is paired with this computer "
                 "but sent without encryption."),
        {paired->name, r.peer}));
    return TransferOutcome{TransferEnd::kFailed, TransferReason::kPeerDowngraded};
  }
  // Tested after the pairing, so a paired peer gets kPeerDowngraded even when this setting would
  // refuse it too.
  if (r.link.secureOnly() || r.link.pairedOnly()) {
    r.events.Status("");
    r.events.Error(
        platform::FillIn(i18n::Tr("Transfer",
                                  "Refused a transfer from %1: it speaks only the plain protocol, "
                                  "and this computer takes secure peers only."),
                         {r.peer}));
    return TransferOutcome{TransferEnd::kFailed, TransferReason::kPlainRefused};
  }
  return std::nullopt;
}

std::optional<TransferOutcome> OfferLinkedSend(int socket, SecureLink& link, Events& events,
                                               const std::string& address,
                                               const SendPlan& plan,
                                               const TransferTimeouts& timeouts,
                                               const std::stop_token& stop, bool& openingWritten,
                                               bool& endedInOrder, LinkSendTally& tally) {
  // This return leaves `openingWritten` and `endedInOrder` untouched, so the caller must have
  // initialised both.
  if (!link.Ready()) return std::nullopt;
  const Offer offer = OfferLink(socket, link, address, plan.totalBytes, stop);
  // Set before the switch because the plain fallback needs it too: a header already sent must not
  // go twice.
  openingWritten = offer.openingWritten;
  if (offer.openingWritten)
    Trace("Secure link offered to " + address + ": answer waited for " +
          std::to_string(offer.waited.count()) + " ms");
  switch (offer.end) {
    case OfferEnd::kPlain:
      events.LinkStarted(Side::kSend, address, LinkInfo{});
      return std::nullopt;
    case OfferEnd::kRefused:
      // The status takes just the first line: "A\nB" shows "A". Without a newline, find gives npos
      // and the whole text is kept.
      events.Status(offer.error.substr(0, offer.error.find('\n')));
      events.Error(offer.error);
      return TransferOutcome{TransferEnd::kFailed, offer.reason};
    case OfferEnd::kFailed:
      // Checked first, so that a requested stop is told as cancelled, not as a lost connection.
      if (stop.stop_requested()) return TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped};
      events.FailureStatus(i18n::Tr("Transfer", "Some files may not sent."));
      return TransferOutcome{TransferEnd::kPartial, TransferReason::kConnectionLost};
    case OfferEnd::kSecure:
      break;
  }
  TransferOutcome outcome = SendOverLink(socket, link, events, address, plan, timeouts, stop, tally);
  endedInOrder = outcome.end == TransferEnd::kComplete || outcome.end == TransferEnd::kPartial;
  return outcome;
}

}  // namespace transfer::secure
