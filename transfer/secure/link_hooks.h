#pragma once
// Where the plain sender and receiver hand a connection to the secure link: one call each, so
// that they stay as they are for every other peer.
#include <optional>
#include <stop_token>
#include <string>

#include "transfer/analysis.h"
#include "transfer/events.h"
#include "transfer/message.h"
#include "transfer/outcome.h"
#include "transfer/secure/link.h"
#include "transfer/secure/link_receiver.h"
#include "transfer/secure/link_sender.h"
#include "transfer/timeouts.h"

namespace transfer::secure {

// Receiving, after the opening header: with the offer (and nothing behind it read yet) answers
// it and runs the link; without it refuses a plain peer that is paired or when secure peers
// only are taken. None: the plain stream goes on as for any peer.
std::optional<TransferOutcome> TakeLinkOffer(int socket, const OpeningHeader& opening,
                                             bool streamBuffered, const LinkReception& reception);

// Sending, before the plain stream: offers the link and runs the send over it when the peer
// answers. None: the plain stream follows (`openingWritten` tells whether the opening header
// already went). `endedInOrder` is set for a link that closed in order.
std::optional<TransferOutcome> OfferLinkedSend(int socket, SecureLink& link, Events& events,
                                               const std::string& address,
                                               const SendPlan& plan,
                                               const TransferTimeouts& timeouts,
                                               const std::stop_token& stop, bool& openingWritten,
                                               bool& endedInOrder, LinkSendTally& tally);

}  // namespace transfer::secure
