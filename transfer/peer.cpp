#include "transfer/peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/error_text.h"
#include "platform/http_socket.h"
#include "platform/tcp_options.h"
#include "platform/translation.h"
#include "transfer/message_writer.h"
#include "transfer/text.h"

namespace transfer {

namespace {

// How long a connect waits between two looks at its holder. Stop's shutdown wakes the wait at
// once; the slice only bounds how long a missed wake-up could keep a stopped connect going.
constexpr int kConnectSliceMs = 200;

// The C library's texts are in the locale's encoding; the engine's are UTF-8.
std::string Utf8(std::string text) {
  AnsiToUtf8(text);
  return text;
}

// Text that the C library would read as an IPv4 address in one of inet_aton's shorter forms
// ("10.77.1", "167772161", "0x0a.1.2.3", "010.1.2.3"), or that holds nothing but digits and dots:
// no host name is made of digits alone, as no top-level domain is. Such text is a mistyped
// address, not a name: the resolver would read the short forms as some other address.
bool LooksNumeric(const std::string& address) {
  in_addr ignored{};
  if (inet_aton(address.c_str(), &ignored) != 0) return true;
  return !address.empty() &&
         address.find_first_not_of("0123456789.") == std::string::npos;
}

bool SetBlocking(int socket, bool blocking) {
  const int flags = fcntl(socket, F_GETFL);
  if (flags < 0) return false;
  return fcntl(socket, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

int PendingError(int socket) {
  int error = 0;
  socklen_t length = sizeof error;
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
  return error;
}

// Connects without blocking in connect() itself, so that Stop, which takes the socket out of the
// holder and shuts it down, ends the wait promptly: a blocked connect() is not reliably woken by
// that. A peer that does not answer within `limit` (an address that drops packets) gives
// ETIMEDOUT. 0 when connected, else the error number.
int Connect(int socket, const sockaddr_in& destination, const platform::SocketField& holder,
            std::chrono::milliseconds limit, const std::stop_token& stop) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  if (socket < 0) return errno;
  if (!SetBlocking(socket, false)) return errno;
  int error = 0;
  if (connect(socket, reinterpret_cast<const sockaddr*>(&destination), sizeof destination) != 0) {
    error = errno;
  }
  while (error == EINPROGRESS || error == EINTR) {
    if (holder.Get() != socket || stop.stop_requested()) {
      const int pending = PendingError(socket);
      return pending != 0 ? pending : ECONNABORTED;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return ETIMEDOUT;
    pollfd wait{socket, POLLOUT, 0};
    const int ready =
        poll(&wait, 1, static_cast<int>(std::min<std::int64_t>(left.count(), kConnectSliceMs)));
    if (ready < 0) {
      if (errno != EINTR) return errno;
      continue;
    }
    if (ready == 0) continue;
    error = PendingError(socket);
    // A reset can come only once the handshake is done (a refused one reads ECONNREFUSED): the
    // peer took the connection and then dropped it, as a busy receiver does. That is a send the
    // receiver did not take, told by the writes that follow, and not a connect that failed; which
    // of the two the sender saw must not depend on how fast the reset came.
    if (error == ECONNRESET) error = 0;
    if (error == 0 && (holder.Get() != socket || stop.stop_requested())) error = ECONNABORTED;
    if (error == 0 && !(wait.revents & POLLOUT)) error = ECONNABORTED;
  }
  if (error != 0) return error;
  // Everything after the connect (SendText and the file data) expects a blocking socket.
  if (!SetBlocking(socket, true)) return errno;
  return 0;
}

}  // namespace

std::string InvalidAddressText(const std::string& address, int resolverError) {
  return platform::FillIn(Utf8(i18n::Tr("Transfer", "Invalid address %1 (%2)")),
                          {address, Utf8(platform::ResolverErrorReason(resolverError))}) +
         "\n";
}

bool ResolvePeerAddress(const std::string& address, std::uint32_t& resolved,
                        std::string* errorText) {
  in_addr dotted{};
  if (inet_pton(AF_INET, address.c_str(), &dotted) == 1) {
    resolved = dotted.s_addr;
    return true;
  }
  if (LooksNumeric(address)) {
    if (errorText)
      *errorText = platform::FillIn(Utf8(i18n::Tr("Transfer", "Invalid address %1 (%2)")),
                                    {address, Utf8(i18n::Tr("Transfer", kNotDottedReason))}) +
                   "\n";
    return false;
  }
  int error = 0;
  if (platform::ResolveIpv4(address, resolved, error)) return true;
  if (errorText) *errorText = InvalidAddressText(address, error);
  return false;
}

std::string ConnectErrorText(int error) {
  return platform::FillIn(Utf8(i18n::Tr("Transfer", "Connect error %1 (%2)")),
                          {std::to_string(error), Utf8(platform::SystemErrorReason(error))}) +
         "\n";
}

bool ConnectToPeer(const std::string& address, platform::SocketField& holder, std::uint16_t port,
                   int* connected, const TransferTimeouts& timeouts, std::string* errorText,
                   std::stop_token stop) {
  const auto fail = [errorText](const std::string& text) {
    if (errorText) *errorText = text;
  };
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int socketError = errno;
  if (socket >= 0) holder.Hold(socket);
  sockaddr_in destination{};
  destination.sin_family = AF_INET;
  destination.sin_port = htons(port);
  std::uint32_t resolved = 0;
  std::string invalid;
  if (!ResolvePeerAddress(address, resolved, &invalid)) {
    holder.Close(socket);
    fail(invalid);
    return false;
  }
  destination.sin_addr.s_addr = resolved;
  const int error =
      socket < 0 ? socketError : Connect(socket, destination, holder, timeouts.connect, stop);
  if (error != 0) {
    holder.Close(socket);
    fail(ConnectErrorText(error));
    return false;
  }
  // A peer that vanishes is noticed: by keepalive while the connection is quiet (waiting for the
  // receiver's close), by the user timeout while data wait to be acknowledged.
  platform::SetKeepAlive(socket, timeouts.keepAlive);
  platform::SetUserTimeout(socket, static_cast<int>(timeouts.userTimeout.count()));
  if (connected) *connected = socket;
  return true;
}

int AnnounceAddress(const std::string& peer, const std::string& ownAddress, bool overwrite,
                    std::uint16_t port, std::string* errorText) {
  const std::string own = ownAddress.substr(0, kAddressChars);
  platform::SocketField holder;
  int socket = platform::kNoSocket;
  if (!ConnectToPeer(peer, holder, port, &socket, {}, errorText)) return -1;
  // One write for the whole message; the peer gets the same bytes as from one send per piece.
  // A failed send is not reported: the peer simply gets less.
  SendText(socket, AddressAnnouncementText(own, overwrite));
  holder.Close(socket);
  return 0;
}

}  // namespace transfer
