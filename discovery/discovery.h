#pragma once
// Discovery: one multicast socket and listener thread per usable adapter address, and the peers
// heard. The object owns the sockets and the threads; Stop (and the destructor) tears them down
// and joins the threads.
#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "discovery/datagram.h"
#include "discovery/heard_peers.h"
#include "discovery/listener.h"
#include "platform/adapters.h"
#include "platform/multicast.h"
#include "transfer/events.h"

namespace discovery {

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
  // This run's InstanceId; 0: a fresh one is drawn.
  std::int32_t instanceId = 0;
  // How heard peers get their host names; empty: they get none.
  NameLookup lookup;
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

class Discovery {
 public:
  explicit Discovery(transfer::Events& events, DiscoveryConfig config = {});
  // Stop().
  ~Discovery();
  Discovery(const Discovery&) = delete;
  Discovery& operator=(const Discovery&) = delete;

  // Opens a socket with its listener on every usable adapter address. Does nothing while an
  // earlier set-up still runs; after Stop it starts afresh.
  DiscoverySetup Start();
  // Multicasts "notify" or "request" on every discovery socket.
  void Send(const char* type);
  // Leaves the groups, shuts the sockets down and joins the listeners. Idempotent.
  void Stop();

  // Notes a peer heard another way (an address announcement over the transfer port).
  void NoteHeardPeer(const std::string& address) { heard_.Note(address); }
  HeardPeers& heard() { return heard_; }
  std::int32_t instanceId() const { return instanceId_; }
  // The sockets set up and not yet stopped.
  std::size_t sockets() const;

 private:
  struct Adapter {
    int socket = -1;
    sockaddr_in group{};
    sockaddr_in local{};
    std::jthread listener;
  };
  bool Join(const std::string& text, in_addr group, DiscoverySetup& setup);

  transfer::Events& events_;
  const DiscoveryConfig config_;
  // One answer budget for the listeners of all adapters, so that more adapters do not mean more
  // answers.
  AnswerLimiter limiter_;
  const std::int32_t instanceId_;
  HeardPeers heard_;
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Adapter>> adapters_;  // guarded by mutex_
};

}  // namespace discovery
