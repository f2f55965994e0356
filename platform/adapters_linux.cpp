/*
 * Merges the per-address entries of getifaddrs into one record per interface name, then lists the
 * records by interface index. The output is cleared first, so it is empty after a failure.
 */
#include "platform/adapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cerrno>
#include <map>

namespace platform {

int ListAdapters(std::vector<AdapterRecord>& adapters) {
  adapters.clear();
  ifaddrs* list = nullptr;
  // The -1 keeps a failure from being returned as 0, which means success.
  if (::getifaddrs(&list) != 0) return errno != 0 ? errno : -1;
  struct Found {
    unsigned index = 0;
    AdapterRecord record;
    bool hasAddress = false;
  };
  // getifaddrs gives one entry per address (and one per link); an interface's IPv4 addresses
  // come in the kernel's order, its primary address first.
  std::map<std::string, Found> byName;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    auto [it, added] = byName.try_emplace(entry->ifa_name);
    Found& found = it->second;
    if (added) {
      found.index = ::if_nametoindex(entry->ifa_name);
      found.record.name = entry->ifa_name;
      found.record.address = "0.0.0.0";
      found.record.up = (entry->ifa_flags & IFF_UP) != 0;
    }
    // The first IPv4 address wins. An entry without one has still put its name in the map, so an
    // adapter with no IPv4 address is listed too.
    if (found.hasAddress || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) {
      found.record.address = text;
      found.hasAddress = true;
    }
  }
  ::freeifaddrs(list);
  std::vector<Found> ordered;
  for (auto& [name, found] : byName) ordered.push_back(std::move(found));
  // The map yields names in order, and the stable sort keeps that order where indexes are equal,
  // as when the lookup gave 0 for several.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Found& a, const Found& b) { return a.index < b.index; });
  for (Found& found : ordered) adapters.push_back(std::move(found.record));
  return 0;
}

}  // namespace platform
