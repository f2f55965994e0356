#include "discovery/heard_peers.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"

namespace discovery {

using app::OfferMainFieldChoice;
using app::RelabelMainFieldChoice;

namespace {

// At most this many lookups wait on name servers at once; an address heard while they are all
// busy is listed without its name.
constexpr int kLookupsAtOnce = 4;

std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

}  // namespace

std::wstring HeardPeerLabel(const std::string& address, const std::string& host) {
  return host.empty() ? Wide(address) : Wide(address) + L" (" + Wide(host) + L")";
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

void NoteHeardPeer(const std::string& address) {
  in_addr parsed{};
  if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) return;
  const std::wstring value = Wide(address);
  if (!OfferMainFieldChoice(ids::kIdcRecipientIp, value, value, kHeardPeersKept)) return;
  const auto lookup = app::State().peerNameLookup.load();
  if (!lookup) return;
  std::atomic<int>& lookups = app::State().peerLookups;
  if (lookups.fetch_add(1) >= kLookupsAtOnce) {
    lookups.fetch_sub(1);
    return;
  }
  std::thread([address, value, lookup] {
    const std::string host = lookup(address);
    if (!host.empty())
      RelabelMainFieldChoice(ids::kIdcRecipientIp, value, HeardPeerLabel(address, host));
    app::State().peerLookups.fetch_sub(1);
  }).detach();
}

}  // namespace discovery
