#pragma once
// The peers heard in this run: every address that announced itself to this copy (a "notify" or
// "request" datagram, an address announcement over the transfer port), newest first, with the
// host name a reverse lookup finds for it. The program offers them in the recipient field's
// drop-down.
#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "transfer/events.h"

namespace discovery {

// How many heard peers are kept.
inline constexpr std::size_t kHeardPeersKept = 32;

// The host name for a dotted address; empty when there is none. May wait on a name server.
using NameLookup = std::function<std::string(const std::string& address)>;

class HeardPeers {
 public:
  // `lookup` empty: no names are looked up.
  explicit HeardPeers(transfer::Events& events, NameLookup lookup = {});
  // Waits for the lookups still running (a name server may keep one for its timeout).
  ~HeardPeers();
  HeardPeers(const HeardPeers&) = delete;
  HeardPeers& operator=(const HeardPeers&) = delete;

  // `address`: dotted IPv4 text; anything else is passed over. The address moves to the front
  // (events: PeerHeard, with the name known so far). A newly heard one is looked up on a thread
  // of this object (PeerNamed when a name comes); at most kLookupsAtOnce wait at once, and an
  // address heard while they are all busy is listed without its name. Returns at once.
  void Note(const std::string& address);

  // The addresses, newest first.
  std::vector<std::string> Addresses() const;

  static constexpr int kLookupsAtOnce = 4;

 private:
  struct Peer {
    std::string address;
    std::string host;
  };
  struct Lookup {
    std::atomic<bool> done{false};
    std::jthread thread;
  };
  void Named(const std::string& address, const std::string& host);
  void ReapLookups();

  transfer::Events& events_;
  const NameLookup lookup_;
  // Held while a change of the list is made and told, so that the events come in the order of
  // the changes: a drop-down that follows them keeps the peers the list keeps, in its order,
  // though several listeners and the receiver hear peers at once. Taken before mutex_.
  std::mutex telling_;
  mutable std::mutex mutex_;
  std::vector<Peer> peers_;                       // newest first; guarded by mutex_
  std::list<std::unique_ptr<Lookup>> lookups_;    // guarded by mutex_
};

// The entry's label: "ADDRESS (HOST)", or the address alone when no name was found.
std::string HeardPeerLabel(const std::string& address, const std::string& host);

// The host name that a reverse lookup gives for the dotted address; empty when none does
// (NI_NAMEREQD: a numeric answer is no name).
std::string ReverseLookup(const std::string& address);

}  // namespace discovery
