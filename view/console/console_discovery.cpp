#include "view/console/console_discovery.h"

#include "app/startup.h"
#include "app/state.h"
#include "discovery/discovery.h"

std::size_t StartConsoleDiscovery() {
  app().instanceId.store(DrawInstanceId());
  return StartDiscovery(DiscoveryConfig{}).sockets;
}
