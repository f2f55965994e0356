#include "discovery/listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "discovery/datagram.h"
#include "discovery/heard_peers.h"
#include "platform/multicast.h"
#include "platform/trace.h"
#include "transfer/peer.h"

namespace discovery {

namespace {

void Answer(DiscoveryCommand command, const std::string& sender, const ListenerContext& context) {
  // "notify" leaves an address the user already has; "request" means the sender wants this copy.
  if (context.events) context.events->RecipientOffered(sender, command == DiscoveryCommand::kRequest);
  if (context.heard) context.heard->Note(sender);
  const std::string own = context.events ? context.events->OwnAddress() : std::string();
  std::string error;
  if (transfer::AnnounceAddress(sender, own, false, context.hooks.announcePort, &error) == 0)
    return;
  Trace("Discovery answer to " + sender + " failed: " + error.substr(0, error.find('\n')));
  if (context.events) context.events->Status(error.substr(0, error.find('\n')));
}

int End(int socket, int result) {
  ::close(socket);
  return result;
}

}  // namespace

int DiscoveryListener(int socket, const ListenerContext& context) {
  std::optional<AnswerLimiter> ownLimiter;
  if (!context.limiter) ownLimiter.emplace(context.hooks.limits, context.hooks.now);
  AnswerLimiter& limiter = context.limiter ? *context.limiter : *ownLimiter;
  char buffer[kDatagramLength + 1];
  for (;;) {
    sockaddr_in sender{};
    socklen_t senderLength = sizeof sender;
    const ssize_t got = ::recvfrom(socket, buffer, kDatagramLength, 0,
                                   reinterpret_cast<sockaddr*>(&sender), &senderLength);
    const int error = errno;
    if (context.hooks.received) context.hooks.received(got);
    if (got < 0) {
      if (error == EINTR) continue;
      return End(socket, -1);
    }
    // After teardown's shutdown every receive returns 0 at once; a datagram of no bytes does
    // too, so only the socket's state tells whether to end.
    if (platform::IsShutDown(socket)) return End(socket, 0);
    buffer[got] = '\0';
    const DiscoveryCommand command = ParseDiscoveryDatagram(std::string(buffer), context.instanceId);
    if (command == DiscoveryCommand::kIgnore || sender.sin_family != AF_INET) continue;
    if (!limiter.Admit(ntohl(sender.sin_addr.s_addr))) continue;
    // The answer goes to where the datagram came from, never to anything the datagram says.
    char address[INET_ADDRSTRLEN] = {};
    if (!::inet_ntop(AF_INET, &sender.sin_addr, address, sizeof address)) continue;
    Answer(command, address, context);
  }
}

}  // namespace discovery
