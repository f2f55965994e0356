/*
 * Keeps a bounded list of peer addresses, the latest heard in front, and reports each change
 * through events. Note lists an address and, for a new one, starts a thread that runs the lookup
 * and hands its result to Named. Both take telling_ first and mutex_ inside it, and call events
 * with mutex_ already released. A handler may therefore read Addresses on the same thread, but
 * calling Note there would lock telling_ twice.
 */
#include "discovery/heard_peers.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace discovery {

std::string HeardPeerLabel(const std::string& address, const std::string& host) {
  return host.empty() ? address : address + " (" + host + ")";
}

std::string ReverseLookup(const std::string& address) {
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  if (::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return {};
  char host[NI_MAXHOST] = {};
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&peer), sizeof peer, host, sizeof host,
                    nullptr, 0, NI_NAMEREQD) != 0)
    return {};
  // A name is shown as it came; one that is not plain printable ASCII is not shown at all.
  for (const char* c = host; *c; ++c)
    if (*c < 0x21 || *c > 0x7e) return {};
  return host;
}

HeardPeers::HeardPeers(transfer::Events& events, NameLookup lookup)
    : events_(events), lookup_(std::move(lookup)) {}

HeardPeers::~HeardPeers() {
  // Swapped out under the lock but joined after it is released: a lookup that is just finishing
  // needs mutex_ in Named, so joining with it held would deadlock.
  std::list<std::unique_ptr<Lookup>> running;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running.swap(lookups_);
  }
  // Each jthread joins as the list goes.
}

// The caller holds mutex_. Erasing an entry joins its thread, which cannot block on that lock
// because done is set only after Named has returned.
void HeardPeers::ReapLookups() {
  lookups_.remove_if([](const std::unique_ptr<Lookup>& lookup) { return lookup->done.load(); });
}

void HeardPeers::Note(const std::string& address) {
  in_addr parsed{};
  if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) return;
  std::string host;
  bool fresh = false;
  std::unique_lock<std::mutex> telling(telling_);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = std::find_if(peers_.begin(), peers_.end(),
                                    [&](const Peer& peer) { return peer.address == address; });
    if (known != peers_.end()) {
      // Copied before the rotate, which leaves `known` pointing at another peer. With A, B, C
      // listed and C heard again, the order becomes C, A, B.
      host = known->host;
      std::rotate(peers_.begin(), known, known + 1);
    } else {
      fresh = true;
      peers_.insert(peers_.begin(), Peer{address, {}});
      if (peers_.size() > kHeardPeersKept) peers_.resize(kHeardPeersKept);
    }
  }
  events_.PeerHeard(address, host);
  telling.unlock();
  if (!fresh || !lookup_) return;
  std::lock_guard<std::mutex> lock(mutex_);
  ReapLookups();
  if (lookups_.size() >= static_cast<std::size_t>(kLookupsAtOnce)) return;
  auto lookup = std::make_unique<Lookup>();
  Lookup& started = *lookup;
  // The entry lives on the heap, so `started` stays valid after the move. mutex_ is held until the
  // thread member is assigned, so a lookup that finishes at once cannot be reaped half set up.
  lookups_.push_back(std::move(lookup));
  started.thread = std::jthread([this, address, &started] {
    Named(address, lookup_(address));
    started.done.store(true);
  });
}

void HeardPeers::Named(const std::string& address, const std::string& host) {
  if (host.empty()) return;
  std::lock_guard<std::mutex> telling(telling_);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = std::find_if(peers_.begin(), peers_.end(),
                                    [&](const Peer& peer) { return peer.address == address; });
    // One that fell off the end in the meantime is no longer offered.
    if (known == peers_.end()) return;
    known->host = host;
  }
  events_.PeerNamed(address, host);
}

std::vector<std::string> HeardPeers::Addresses() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> addresses;
  for (const Peer& peer : peers_) addresses.push_back(peer.address);
  return addresses;
}

}  // namespace discovery
