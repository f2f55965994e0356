#include "discovery/listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "app/state.h"
#include "app/status.h"
#include "discovery/datagram.h"
#include "discovery/heard_peers.h"
#include "platform/multicast.h"
#include "resources/ids.h"
#include "transfer/peer.h"

namespace discovery {

using app::GetMainField;
using app::SetMainField;
using transfer::AnnounceAddress;

namespace {

void Answer(DiscoveryCommand command, const std::string& sender, std::uint16_t announcePort) {
  const std::wstring wide(sender.begin(), sender.end());  // dotted text is ASCII
  // "notify" leaves an address the user already has; "request" means the sender wants this copy.
  if (command == DiscoveryCommand::kRequest ||
      GetMainField(ids::kIdcRecipientIp, 1).empty()) {
    SetMainField(ids::kIdcRecipientIp, wide);
  }
  NoteHeardPeer(sender);
  AnnounceAddress(sender, false, announcePort);
}

int End(int socket, int result) {
  ::close(socket);
  return result;
}

}  // namespace

int DiscoveryListener(int socket) { return DiscoveryListener(socket, ListenerHooks{}); }

int DiscoveryListener(int socket, const ListenerHooks& hooks) {
  char buffer[kDatagramLength + 1];
  for (;;) {
    sockaddr_in sender{};
    socklen_t senderLength = sizeof sender;
    const ssize_t got = ::recvfrom(socket, buffer, kDatagramLength, 0,
                                   reinterpret_cast<sockaddr*>(&sender), &senderLength);
    const int error = errno;
    if (hooks.received) hooks.received(got);
    if (got < 0) {
      if (error == EINTR) continue;
      return End(socket, -1);
    }
    // After teardown's shutdown every receive returns 0 at once; a datagram of no bytes does
    // too, so only the socket's state tells whether to end.
    if (platform::IsShutDown(socket)) return End(socket, 0);
    buffer[got] = '\0';
    const DiscoveryCommand command =
        ParseDiscoveryDatagram(std::string(buffer), app::State().instanceId.load());
    if (command == DiscoveryCommand::kIgnore || sender.sin_family != AF_INET) continue;
    // The answer goes to where the datagram came from, never to anything the datagram says.
    char address[INET_ADDRSTRLEN] = {};
    if (!::inet_ntop(AF_INET, &sender.sin_addr, address, sizeof address)) continue;
    Answer(command, address, hooks.announcePort);
  }
}

}  // namespace discovery
