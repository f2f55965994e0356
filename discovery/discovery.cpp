#include "discovery/discovery.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "discovery/address_text.h"
#include "platform/multicast.h"
#include "platform/translation.h"
#include "transfer/peer.h"

namespace discovery {

namespace {

// Each message is a whole line, flushed so that it shows at once. `format` is the English
// pattern; its translation keeps the two fields in their order.
void PrintLine(const char* format, int error, const std::string& address) {
  std::printf(i18n::Tr("Discovery", format).c_str(), error, address.c_str());
  std::printf("\n");
  std::fflush(stdout);
}

const char* StepMessage(platform::MulticastStep step) {
  switch (step) {
    case platform::MulticastStep::kSocket:
      return QT_TRANSLATE_NOOP("Discovery", "Socket error (%d) on %s");
    case platform::MulticastStep::kReuseAddress:
      return QT_TRANSLATE_NOOP("Discovery", "Reuse address error (%d) on %s");
    case platform::MulticastStep::kBind:
      return QT_TRANSLATE_NOOP("Discovery", "Bind error (%d) on %s");
    case platform::MulticastStep::kAddMembership:
      return QT_TRANSLATE_NOOP("Discovery", "Add membership error (%d) on %s");
    case platform::MulticastStep::kTimeToLive:
    case platform::MulticastStep::kNone:
      break;
  }
  return QT_TRANSLATE_NOOP("Discovery", "Multicast error (%d) on %s");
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

}  // namespace

Discovery::Discovery(transfer::Events& events, DiscoveryConfig config)
    : events_(events),
      config_(std::move(config)),
      limiter_(config_.listener.limits, config_.listener.now),
      instanceId_(config_.instanceId > 0 ? config_.instanceId : DrawInstanceId()),
      heard_(events, config_.lookup) {}

Discovery::~Discovery() { Stop(); }

// Sets up the socket and listener of one adapter address; the failed step (printed) otherwise.
bool Discovery::Join(const std::string& text, in_addr group, DiscoverySetup& setup) {
  in_addr adapter{};
  if (::inet_pton(AF_INET, text.c_str(), &adapter) != 1) {
    setup.failures.push_back(Failed(text, platform::MulticastStep::kBind, EINVAL));
    return false;
  }
  const platform::MulticastSocket opened =
      platform::OpenMulticastSocket(adapter, group, config_.port, kDiscoveryTimeToLive);
  if (opened.socket < 0) {
    setup.failures.push_back(Failed(text, opened.failed, opened.error));
    return false;
  }
  // The listener gets a descriptor of its own, which it closes when it ends; Stop shuts the
  // shared socket down to wake it.
  const int listenerSocket = platform::SecondDescriptor(opened.socket);
  if (listenerSocket < 0) {
    const int error = errno;
    ::close(opened.socket);
    setup.failures.push_back(Failed(text, platform::MulticastStep::kSocket, error));
    return false;
  }
  auto joined = std::make_unique<Adapter>();
  joined->socket = opened.socket;
  joined->group = SocketAddress(group, opened.port);
  joined->local = SocketAddress(adapter, opened.port);
  const ListenerContext context{&events_, &heard_, instanceId_, config_.listener, &limiter_};
  joined->listener =
      std::jthread([listenerSocket, context, ended = config_.listenerEnded] {
        const int result = DiscoveryListener(listenerSocket, context);
        if (ended) ended(result);
      });
  adapters_.push_back(std::move(joined));
  return true;
}

DiscoverySetup Discovery::Start() {
  DiscoverySetup setup;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!adapters_.empty()) {
    setup.alreadyRunning = true;
    return setup;
  }
  in_addr group{};
  if (::inet_pton(AF_INET, config_.group.c_str(), &group) != 1) return setup;

  std::vector<platform::AdapterRecord> adapters;
  const int error = platform::ListAdaptersWith(config_.listAdapters, adapters);
  if (error != 0) {
    std::printf(i18n::Tr("Discovery", "GetAdaptersInfo failed with error: %d\n").c_str(),
                error);
    std::fflush(stdout);
    setup.adapterListError = error;
    return setup;
  }
  // Only each adapter's first address counts, and one address gets one socket even when several
  // adapters report it. An address stays handled when its set-up fails.
  std::vector<std::string> handled;
  for (const platform::AdapterRecord& adapter : adapters) {
    const std::string text = adapter.address.substr(0, transfer::kAddressChars);
    if (!IsUsableAddress(text)) continue;
    if (std::find(handled.begin(), handled.end(), text) != handled.end()) continue;
    handled.push_back(text);
    if (Join(text, group, setup)) ++setup.sockets;
  }
  return setup;
}

void Discovery::Send(const char* type) {
  const std::string datagram = FormatDiscoveryDatagram(type, instanceId_);
  std::lock_guard<std::mutex> lock(mutex_);
  for (const std::unique_ptr<Adapter>& adapter : adapters_) {
    if (::sendto(adapter->socket, datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr*>(&adapter->group), sizeof adapter->group) < 0) {
      PrintLine(QT_TRANSLATE_NOOP("Discovery", "Sending error (%d) on %s"), errno,
                Dotted(adapter->group));
    }
  }
}

void Discovery::Stop() {
  std::vector<std::unique_ptr<Adapter>> stopping;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping.swap(adapters_);
  }
  for (const std::unique_ptr<Adapter>& adapter : stopping) {
    // The shutdown wakes the listener's receive; the listener closes its own descriptor.
    platform::LeaveAndShutDown(adapter->socket, adapter->group.sin_addr, adapter->local.sin_addr);
    ::close(adapter->socket);
  }
  // Each listener is joined as its adapter goes.
}

std::size_t Discovery::sockets() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return adapters_.size();
}

}  // namespace discovery
