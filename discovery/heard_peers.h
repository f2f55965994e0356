#pragma once
// The peers heard in this run: every address that announced itself to this copy (a "notify" or
// "request" datagram, an address announcement over the transfer port) is offered, newest first,
// in the recipient field's drop-down, with the host name a reverse lookup finds for it.
#include <cstddef>
#include <string>

namespace discovery {

// How many heard peers the drop-down keeps.
inline constexpr std::size_t kHeardPeersKept = 32;

// `address`: dotted IPv4 text; anything else is passed over. Returns at once: the lookup of a
// newly heard address (app::State().peerNameLookup, when set) runs on a thread of its own, since a
// name server may take seconds.
void NoteHeardPeer(const std::string& address);

// The entry's label: "ADDRESS (HOST)", or the address alone when no name was found.
std::wstring HeardPeerLabel(const std::string& address, const std::string& host);

// The host name that a reverse lookup gives for the dotted address; empty when none does
// (NI_NAMEREQD: a numeric answer is no name).
std::string ReverseLookup(const std::string& address);

}  // namespace discovery
