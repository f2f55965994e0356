/*
 * Stores the drawn instance id in the shared state first, so that it is set before discovery opens
 * its sockets.
 */
#include "view/console/console_discovery.h"

#include "app/startup.h"
#include "app/state.h"
#include "discovery/discovery.h"

namespace console {

using app::DrawInstanceId;
using discovery::DiscoveryConfig;
using discovery::StartDiscovery;

std::size_t StartConsoleDiscovery() {
  app::State().instanceId.store(DrawInstanceId());
  return StartDiscovery(DiscoveryConfig{}).sockets;
}

}  // namespace console
