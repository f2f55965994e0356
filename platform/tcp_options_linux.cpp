#include "platform/tcp_options.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

void LingerZero(int socket) {
  const linger none{1, 0};
  ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &none, sizeof none);
}

}  // namespace

bool SetKeepAlive(int socket, const KeepAlive& k) {
  const int on = 1;
  return ::setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) == 0 &&
         ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPIDLE, &k.idleSeconds, sizeof k.idleSeconds) ==
             0 &&
         ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPINTVL, &k.intervalSeconds,
                      sizeof k.intervalSeconds) == 0 &&
         ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPCNT, &k.count, sizeof k.count) == 0;
}

bool SetUserTimeout(int socket, int milliseconds) {
  const unsigned value = milliseconds > 0 ? static_cast<unsigned>(milliseconds) : 0u;
  return ::setsockopt(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, &value, sizeof value) == 0;
}

void ResetAndClose(int socket) {
  if (socket < 0) return;
  LingerZero(socket);
  ::close(socket);
}

void ResetConnection(int socket) {
  if (socket < 0) return;
  LingerZero(socket);
  // connect() with AF_UNSPEC disconnects a TCP socket: a reset goes to the peer, and calls
  // blocked on the socket in other threads fail at once. The shutdown after it wakes a socket
  // that was not connected yet; on a disconnected one it does nothing.
  sockaddr unspecified{};
  unspecified.sa_family = AF_UNSPEC;
  ::connect(socket, &unspecified, sizeof unspecified);
  ::shutdown(socket, SHUT_RDWR);
}

}  // namespace platform
