/*
 * Settles on a fresh connection whether both ends go on with TLS or with the plain stream. The
 * connecting end writes its opening header with the offer and collects the answer bytes; the
 * accepting end sends those bytes and then peeks at what follows. Both wait through Readable and
 * write through SendAll. What the connecting end learns goes into the link's memory of plain
 * addresses, which a later call consults before it offers.
 */
#include "transfer/secure/offer.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/translation.h"
#include "transfer/message_writer.h"

namespace transfer::secure {

namespace {

// Waits up to `wait` for `socket` to be readable; false when the time ran out or `stop` came.
bool Readable(int socket, std::chrono::milliseconds wait, const std::stop_token& stop) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (stop.stop_requested()) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd p{socket, POLLIN, 0};
    // Slices of at most 100 ms let a stop be noticed soon: a silent wait of 300 ms takes about
    // three polls, with the stop checked before each.
    const int ready = poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 100)));
    // A connection that was closed or broke counts as readable too; the recv that follows tells
    // the caller.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // With MSG_NOSIGNAL a peer that has closed comes back as an error instead of SIGPIPE, which by
    // default ends the process.
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace

std::string OfferingOpeningHeader(std::int64_t total, bool withTotal) {
  std::string text = withTotal ? OpeningHeaderText(total) : std::string("Version:3.0");
  text += "\n";
  text += kOfferKey;
  text += ":";
  text += kOfferValue;
  text += "\n\n";
  return text;
}

Offer OfferLink(int socket, SecureLink& link, const std::string& address, std::int64_t total,
                const std::stop_token& stop, bool withTotal) {
  Offer offer;
  const std::optional<TrustedPeer> paired = link.trust().ByAddress(address);
  const auto refusePlain = [&](Offer o) {
    o.end = OfferEnd::kRefused;
    if (paired) {
      o.reason = TransferReason::kPeerDowngraded;
      o.error =
          platform::FillIn(i18n::Tr("Transfer",
                                    "Refused: %1 (%2) answers only without encryption, but it is "
                                    "paired with this computer. Unpair it to send to it anyway."),
                           {paired->name, address});
    } else {
      o.reason = TransferReason::kPlainRefused;
      o.error = platform::FillIn(i18n::Tr("Transfer",
                                          "Refused: %1 speaks only the plain "
                                          "protocol, and this computer sends to "
                                          "secure peers only."),
                                 {address});
    }
    return o;
  };
  // A paired address skips this shortcut even when it was noted as plain, so the link is offered
  // to it each time. The plain return here leaves `openingWritten` false: the caller still has its
  // header to write.
  if (!paired && link.KnownPlain(address)) {
    if (link.secureOnly()) return refusePlain(offer);
    return offer;
  }
  if (!SendAll(socket, OfferingOpeningHeader(total, withTotal))) {
    offer.end = OfferEnd::kFailed;
    return offer;
  }
  offer.openingWritten = true;
  const auto started = std::chrono::steady_clock::now();
  const std::chrono::milliseconds wait = paired ? kPairedPeerWait : kFirstContactWait;
  std::string answer;
  while (answer.size() < kOfferAnswer.size() && Readable(socket, wait, stop)) {
    char bytes[8];
    // Asks just for the bytes still missing, five once three have come, so that whatever follows
    // the answer stays in the socket for the next reader.
    const ssize_t got = ::recv(socket, bytes, kOfferAnswer.size() - answer.size(), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      offer.end = OfferEnd::kFailed;
      return offer;
    }
    answer.append(bytes, static_cast<std::size_t>(got));
    if (std::chrono::steady_clock::now() - started > wait) break;
  }
  offer.waited = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  if (answer == kOfferAnswer) {
    offer.end = OfferEnd::kSecure;
    return offer;
  }
  // Has to come before NotePlain: a wait cut short by a stop says nothing about the peer, and a
  // note would make later sends to an unpaired address skip the offer.
  if (stop.stop_requested()) {
    offer.end = OfferEnd::kFailed;
    return offer;
  }
  // Bytes that are no answer come from no copy of this program: it is plain all the same.
  link.NotePlain(address);
  if (paired || link.secureOnly()) return refusePlain(offer);
  return offer;
}

bool AnswerOffer(int socket, std::chrono::milliseconds wait) {
  if (!SendAll(socket, kOfferAnswer)) return false;
  if (!Readable(socket, wait, {})) return false;
  char first = 0;
  // Peeked, not read: the byte stays in the stream for the TLS handshake or the plain reader,
  // whichever takes over.
  const ssize_t got = ::recv(socket, &first, 1, MSG_PEEK);
  return got == 1 && first == kTlsHandshakeRecord;
}

}  // namespace transfer::secure
