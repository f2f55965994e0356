#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "discovery/datagram.h"
#include "discovery/listener.h"
#include "platform/adapters.h"
#include "platform/multicast.h"

namespace discovery {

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

// What one set-up came to. Each failure has also been printed as a line of its own.
struct DiscoverySetup {
  struct AdapterFailure {
    std::string address;            // the adapter's dotted address
    platform::MulticastStep failed;  // the step that failed
    int error = 0;                  // its errno
  };
  bool alreadyRunning = false;  // an earlier set-up still runs; nothing was done
  int adapterListError = 0;     // the adapter list could not be read: no sockets this run
  std::size_t sockets = 0;      // sockets (each with its listener) made by this set-up
  std::vector<AdapterFailure> failures;  // adapters that got no socket, in adapter order
};

// StartDiscovery with these settings, returning what it did. It does nothing while an earlier
// set-up still runs; after a teardown it starts afresh.
DiscoverySetup StartDiscovery(const DiscoveryConfig& config);

}  // namespace discovery
