#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "discovery/datagram.h"
#include "discovery/listener.h"
#include "platform/adapters.h"

// One multicast socket and listener per usable adapter address; set up at start, torn down at exit.
void StartDiscovery();
void StopDiscovery();
// Multicasts "notify" or "request" on every discovery socket.
void SendDiscovery(const char* type);

// What a discovery set-up uses; the program takes the defaults. Tests choose the port (0: one
// the system picks for each socket), the adapter list, where announcements go, and learn when a
// listener ends.
struct DiscoveryConfig {
  std::string group = kDiscoveryGroup;
  std::uint16_t port = kDiscoveryPort;
  platform::AdapterLister listAdapters;  // empty: platform::ListAdapters
  ListenerHooks listener;
  // Called on a listener's thread when it ends, with its result.
  std::function<void(int result)> listenerEnded;
};

// StartDiscovery with these settings. It does nothing while an earlier set-up still runs; after
// a teardown it starts afresh.
void StartDiscovery(const DiscoveryConfig& config);
