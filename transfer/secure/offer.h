#pragma once
// How two copies find out, on the transfer connection itself, that both speak the secure link,
// without a plain peer seeing anything the plain protocol does not allow.
//
// The connecting side writes its opening header with one key more, "HalcyonLink:1", and closes
// that header with its own empty line ("\n\n"). A plain reader ignores the unknown key, and the
// "\n\n" that begins the first message then reaches it as a header without lines, which it
// passes over. A copy answers at once on the same connection with the eight bytes "HPLINK1\n";
// a plain receiver never writes. With the answer both run a TLS 1.3 handshake on the socket
// (the connecting side as client), and everything after travels inside TLS as link frames.
// Without an answer within the wait the sender goes on with the plain stream and remembers the
// address as plain for the run; a later send to it offers nothing and waits for nothing.
#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

#include "transfer/message.h"
#include "transfer/outcome.h"
#include "transfer/secure/link.h"

namespace transfer::secure {

inline constexpr std::string_view kOfferKey = kLinkOfferKey;
inline constexpr std::string_view kOfferValue = "1";
inline constexpr std::string_view kOfferAnswer = "HPLINK1\n";
// How long a sender waits for the answer from an address it knows nothing about.
inline constexpr std::chrono::milliseconds kFirstContactWait{300};
// From a paired peer the answer must come: it gets this long before it counts as plain.
inline constexpr std::chrono::milliseconds kPairedPeerWait{5000};
// The first byte of a TLS handshake record; a stream that goes on plain begins with "\n".
inline constexpr char kTlsHandshakeRecord = 0x16;

// The opening header that offers the link: "Version:3.0\nTotal:N\nHalcyonLink:1\n\n"; without
// `withTotal` the "Total" line is left out (a pairing request, which is no transfer).
std::string OfferingOpeningHeader(std::int64_t total, bool withTotal = true);

enum class OfferEnd {
  kSecure,     // the peer answered: run the handshake
  kPlain,      // go on with the plain stream (the opening header is already written when
               // `openingWritten`)
  kRefused,    // no transfer: a paired peer that did not answer, or secure peers only
  kFailed,     // the connection failed while offering
};

struct Offer {
  OfferEnd end = OfferEnd::kPlain;
  bool openingWritten = false;
  TransferReason reason = TransferReason::kNone;  // for kRefused
  std::string error;                              // for kRefused, the text to show
  std::chrono::milliseconds waited{0};            // how long the answer was waited for
};

// Offers the link on the connected `socket` to `address`, or leaves it out for an address known
// to speak only plain. `withTotal` as for OfferingOpeningHeader.
Offer OfferLink(int socket, SecureLink& link, const std::string& address, std::int64_t total,
                const std::stop_token& stop, bool withTotal = true);

// Receiving side, after an opening header that carried the offer, with nothing of the stream
// behind it received yet: writes the answer and looks at the first byte that follows. True when
// the sender goes on with TLS; false when it went on plain (it did not wait long enough), so
// the plain stream follows.
bool AnswerOffer(int socket, std::chrono::milliseconds wait);

}  // namespace transfer::secure
