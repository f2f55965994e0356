#include "discovery/discover_peers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "discovery/address_text.h"
#include "discovery/datagram.h"
#include "discovery/discovery.h"
#include "platform/socket_library.h"
#include "transfer/byte_stream.h"
#include "transfer/message.h"
#include "transfer/message_reader.h"
#include "transfer/peer.h"

namespace discovery {

using transfer::BodyAfter;
using transfer::ByteSource;
using transfer::IsAcceptedVersion;
using transfer::MessageBody;
using transfer::MessageHeader;
using transfer::MessageReader;
using transfer::MessageType;
using transfer::SocketSource;
using transfer::TypeOf;

namespace {

using Clock = std::chrono::steady_clock;

// How long one connection may take to deliver its announcement; an announcement is one write.
constexpr std::chrono::milliseconds kConnectionLimit{2000};
// How long to wait before trying again when no connection could be taken for want of resources:
// the pending connection stays, so the listener reads as ready and a retry at once would spin.
constexpr std::chrono::milliseconds kShortageBackOff{100};

int AcceptFrom(int listener, sockaddr_in& from) {
  socklen_t fromLength = sizeof from;
  return ::accept4(listener, reinterpret_cast<sockaddr*>(&from), &fromLength, SOCK_CLOEXEC);
}

int ListenOn(std::uint16_t port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return -1;
  const int one = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(port);
  if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 16) != 0) {
    ::close(listener);
    return -1;
  }
  return listener;
}

// A connection read against one deadline for all its receives: a peer that dribbles a byte at a
// time cannot stretch the wait, as it could a time limit that each receive starts afresh.
class DeadlineSource : public ByteSource {
 public:
  DeadlineSource(int socket, Clock::time_point deadline) : socket_(socket), deadline_(deadline) {}
  ssize_t Receive(char* buffer, size_t max) override {
    for (;;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
      if (left.count() <= 0) return -1;
      pollfd ready{socket_, POLLIN, 0};
      const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
      if (polled < 0 && errno == EINTR) continue;
      if (polled < 0) return -1;
      if (polled == 0) continue;  // the deadline is looked at again above
      const ssize_t received = ::recv(socket_, buffer, max, MSG_DONTWAIT);
      if (received >= 0) return received;
      if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    }
  }

 private:
  const int socket_;
  const Clock::time_point deadline_;
};

// The address an announcement on `connection` tells; empty when the connection carries none or
// not all of it arrived by `deadline`. `from` is where the connection came from, the answer when
// the announced text is no address.
std::string ReadAnnouncement(int connection, in_addr from, Clock::time_point deadline) {
  DeadlineSource source(connection, deadline);
  MessageReader reader(source);
  if (!IsAcceptedVersion(reader.ReadOpeningHeader())) return {};
  const MessageHeader& header = reader.ReadMessageHeader();
  if (reader.Failed() || TypeOf(header) != MessageType::kIp) return {};
  if (BodyAfter(header) == MessageBody::kAddress) {
    char text[transfer::kAddressChars + 1] = {};
    const std::size_t want = static_cast<std::size_t>(
        std::min<std::int64_t>(header.size, static_cast<std::int64_t>(transfer::kAddressChars)));
    const std::size_t got = reader.ReadBodyFully(text, want);
    if (reader.Failed()) return {};
    text[got] = '\0';
    in_addr announced{};
    if (::inet_pton(AF_INET, text, &announced) == 1) return Dotted(announced);
  }
  return Dotted(from);
}

}  // namespace

bool DiscoverPeers(Discovery& discovery, std::chrono::milliseconds wait,
                   std::vector<std::string>& peers, std::uint16_t transferPort,
                   const std::function<bool(const std::string& peer)>& found) {
  return DiscoverPeers(discovery, wait, peers, transferPort, found, AcceptFrom);
}

bool DiscoverPeers(Discovery& discovery, std::chrono::milliseconds wait,
                   std::vector<std::string>& peers, std::uint16_t transferPort,
                   const std::function<bool(const std::string& peer)>& found,
                   const AcceptConnection& accept) {
  peers.clear();
  const int listener = ListenOn(transferPort);
  if (listener < 0) return false;
  // Listening first: a peer may answer before the request has gone out on every socket.
  discovery.Send(kCommandRequest);
  const Clock::time_point deadline = Clock::now() + wait;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd ready{listener, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    sockaddr_in from{};
    const int connection = accept ? accept(listener, from) : AcceptFrom(listener, from);
    if (connection < 0) {
      const platform::AcceptFailure failure = platform::ClassifyAcceptError(errno);
      if (failure == platform::AcceptFailure::kBroken) break;
      if (failure == platform::AcceptFailure::kShortage)
        ::poll(nullptr, 0, static_cast<int>(std::min(left, kShortageBackOff).count()));
      continue;
    }
    // The wait's deadline holds for the reading too.
    const std::string peer = ReadAnnouncement(
        connection, from.sin_addr, std::min(deadline, Clock::now() + kConnectionLimit));
    ::close(connection);
    if (!peer.empty() && std::find(peers.begin(), peers.end(), peer) == peers.end()) {
      peers.push_back(peer);
      if (found && !found(peer)) break;
    }
  }
  ::close(listener);
  return true;
}

}  // namespace discovery
