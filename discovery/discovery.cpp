#include "discovery/discovery.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/state.h"
#include "discovery/address_text.h"
#include "platform/multicast.h"
#include "resources/ids.h"

namespace discovery {

using app::AppState;

namespace {

// Each message is a whole line, flushed so that it shows at once.
void PrintLine(const char* format, int error, const std::string& address) {
  std::printf(format, error, address.c_str());
  std::printf("\n");
  std::fflush(stdout);
}

const char* StepMessage(platform::MulticastStep step) {
  switch (step) {
    case platform::MulticastStep::kSocket:
      return "Socket error (%d) on %s";
    case platform::MulticastStep::kReuseAddress:
      return "Reuse address error (%d) on %s";
    case platform::MulticastStep::kBind:
      return "Bind error (%d) on %s";
    case platform::MulticastStep::kAddMembership:
      return "Add membership error (%d) on %s";
    case platform::MulticastStep::kTimeToLive:
    case platform::MulticastStep::kNone:
      break;
  }
  return "Multicast error (%d) on %s";
}

sockaddr_in SocketAddress(in_addr address, std::uint16_t port) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_port = htons(port);
  result.sin_addr = address;
  return result;
}

DiscoverySetup::AdapterFailure Failed(const std::string& text, platform::MulticastStep step,
                                     int error) {
  PrintLine(StepMessage(step), error, text);
  return {text, step, error};
}

// Sets up the socket and listener of one adapter address; the failed step (printed) otherwise.
std::optional<DiscoverySetup::AdapterFailure> JoinOnAdapter(const std::string& text,
                                                            in_addr group,
                                                            const DiscoveryConfig& config) {
  in_addr adapter{};
  if (::inet_pton(AF_INET, text.c_str(), &adapter) != 1)
    return Failed(text, platform::MulticastStep::kBind, EINVAL);
  const platform::MulticastSocket opened =
      platform::OpenMulticastSocket(adapter, group, config.port, kDiscoveryTimeToLive);
  if (opened.socket < 0) return Failed(text, opened.failed, opened.error);
  const int listenerSocket = platform::SecondDescriptor(opened.socket);
  if (listenerSocket < 0) {
    const int error = errno;
    ::close(opened.socket);
    return Failed(text, platform::MulticastStep::kSocket, error);
  }
  AppState& s = app::State();
  s.discoverySockets.push_back(opened.socket);
  s.discoveryGroupAddresses.push_back(SocketAddress(group, opened.port));
  s.discoveryLocalAddresses.push_back(SocketAddress(adapter, opened.port));
  // The listener gets its own descriptor rather than an index into lists that keep growing.
  std::thread([listenerSocket, hooks = config.listener, ended = config.listenerEnded] {
    const int result = DiscoveryListener(listenerSocket, hooks);
    if (ended) ended(result);
  }).detach();
  return std::nullopt;
}

}  // namespace

void StartDiscovery() { StartDiscovery(DiscoveryConfig{}); }

DiscoverySetup StartDiscovery(const DiscoveryConfig& config) {
  DiscoverySetup setup;
  AppState& s = app::State();
  if (!s.discoverySockets.empty()) {
    setup.alreadyRunning = true;
    return setup;
  }
  s.discoveryGroupAddresses.clear();
  s.discoveryLocalAddresses.clear();
  in_addr group{};
  if (::inet_pton(AF_INET, config.group.c_str(), &group) != 1) return setup;

  std::vector<platform::AdapterRecord> adapters;
  const int error = platform::ListAdaptersWith(config.listAdapters, adapters);
  if (error != 0) {
    std::printf("GetAdaptersInfo failed with error: %d\n", error);
    std::fflush(stdout);
    setup.adapterListError = error;
    return setup;
  }
  // Only each adapter's first address counts, and one address gets one socket even when several
  // adapters report it. An address stays handled when its set-up fails.
  std::vector<std::string> handled;
  for (const platform::AdapterRecord& adapter : adapters) {
    const std::string text = adapter.address.substr(0, ids::kAddressChars);
    if (!IsUsableAddress(text)) continue;
    if (std::find(handled.begin(), handled.end(), text) != handled.end()) continue;
    handled.push_back(text);
    if (auto failure = JoinOnAdapter(text, group, config)) {
      setup.failures.push_back(std::move(*failure));
    } else {
      ++setup.sockets;
    }
  }
  return setup;
}

void SendDiscovery(const char* type) {
  AppState& s = app::State();
  const std::string datagram = FormatDiscoveryDatagram(type, s.instanceId.load());
  const std::size_t count = std::min(s.discoverySockets.size(), s.discoveryGroupAddresses.size());
  for (std::size_t i = 0; i < count; ++i) {
    const sockaddr_in& destination = s.discoveryGroupAddresses[i];
    if (::sendto(s.discoverySockets[i], datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr*>(&destination), sizeof destination) < 0) {
      PrintLine("Sending error (%d) on %s", errno, Dotted(destination));
    }
  }
}

void StopDiscovery() {
  AppState& s = app::State();
  const std::size_t count = std::min({s.discoverySockets.size(), s.discoveryGroupAddresses.size(),
                                      s.discoveryLocalAddresses.size()});
  for (std::size_t i = 0; i < count; ++i) {
    int& socket = s.discoverySockets[i];
    if (socket < 0) continue;
    // The shutdown wakes the listener's receive; the listener closes its own descriptor.
    platform::LeaveAndShutDown(socket, s.discoveryGroupAddresses[i].sin_addr,
                               s.discoveryLocalAddresses[i].sin_addr);
    ::close(socket);
    socket = -1;
  }
  s.discoverySockets.clear();
}

}  // namespace discovery
