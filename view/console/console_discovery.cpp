#include "view/console/console_discovery.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/state.h"
#include "discovery/discovery.h"
#include "discovery/address_text.h"
#include "platform/adapters.h"
#include "resources/ids.h"

namespace {

// The addresses the set-up tries to join: each adapter's first usable address, each text once.
std::size_t AddressesToJoin() {
  std::vector<platform::AdapterRecord> adapters;
  if (platform::ListAdapters(adapters) != 0) return 0;
  std::vector<std::string> addresses;
  for (const platform::AdapterRecord& adapter : adapters) {
    const std::string text = adapter.address.substr(0, ids::kAddressChars);
    if (IsUsableAddress(text) &&
        std::find(addresses.begin(), addresses.end(), text) == addresses.end())
      addresses.push_back(text);
  }
  return addresses.size();
}

}  // namespace

std::size_t StartConsoleDiscovery() {
  app().instanceId.store(DrawInstanceId());
  StartDiscovery();
  const std::size_t sockets = app().discoverySockets.size();
  // Each address that got no socket left one message open.
  if (sockets < AddressesToJoin()) {
    std::printf("\n");
    std::fflush(stdout);
  }
  return sockets;
}
