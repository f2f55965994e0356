/*
 * Runs a blocking IPv4 stream socket whose connecting and receiving can still be cut short. Both
 * go through one wait that polls in short slices and looks at the interrupt flag and the deadline
 * between them. The resolver's address goes into Connect unchanged, already in network byte order.
 * Sending does not use that wait and blocks in the system call.
 */
#include "platform/http_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {

bool ResolveIpv4(const std::string& host, std::uint32_t& address, int& error) {
  if (host.empty()) {
    error = EAI_NONAME;
    return false;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  error = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (error != 0 || !found) {
    // Success without an entry still has to give the caller a nonzero error code.
    if (error == 0) error = EAI_NONAME;
    return false;
  }
  address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  ::freeaddrinfo(found);
  return true;
}

HttpConnection::HttpConnection() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}

HttpConnection::~HttpConnection() {
  if (socket_ >= 0) ::close(socket_);
}

namespace {

// How long a wait looks before it checks whether it was interrupted.
constexpr int kSliceMilliseconds = 100;

}  // namespace

// Poll also reports errors and hang-ups, which were not asked for, so true means only that the
// next call on the socket will not wait; that call finds out what happened.
bool HttpConnection::WaitFor(short events) {
  for (;;) {
    if (interrupted_.load()) return false;
    int slice = kSliceMilliseconds;
    if (deadline_ != std::chrono::steady_clock::time_point::max()) {
      // Rounded up, so that 0.4 ms left still polls for 1 ms instead of counting as expired.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(
          deadline_ - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        timedOut_ = true;
        return false;
      }
      // With 30 ms left the poll lasts 30 ms, not a full slice, so the deadline is not overrun by
      // the rest of it.
      if (left.count() < slice) slice = static_cast<int>(left.count());
    }
    pollfd ready{socket_, events, 0};
    const int polled = ::poll(&ready, 1, slice);
    if (polled < 0 && errno != EINTR) return false;
    if (polled > 0) return true;
  }
}

bool HttpConnection::Connect(std::uint32_t address, std::uint16_t port) {
  if (socket_ < 0 || interrupted_.load()) return false;
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  peer.sin_addr.s_addr = address;
  // Connected without blocking, so that the wait for the server can be interrupted; the socket
  // blocks again afterwards.
  const int flags = ::fcntl(socket_, F_GETFL);
  if (flags < 0 || ::fcntl(socket_, F_SETFL, flags | O_NONBLOCK) != 0) return false;
  bool connected =
      ::connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
  // Writable means the attempt has ended, not that it succeeded; SO_ERROR holds its outcome.
  if (!connected && (errno == EINPROGRESS || errno == EINTR) && WaitFor(POLLOUT)) {
    int error = 0;
    socklen_t length = sizeof error;
    connected = ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
  // The old flags go back after a failed attempt too, and a socket that cannot be restored counts
  // as not connected.
  return ::fcntl(socket_, F_SETFL, flags) == 0 && connected;
}

bool HttpConnection::Send(const std::string& text) {
  if (socket_ < 0) return false;
  std::size_t done = 0;
  // The system may take only part of the text, so each round continues after the bytes already
  // accepted.
  while (done < text.size()) {
    const ssize_t n = ::send(socket_, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

long HttpConnection::Receive(char* buffer, std::size_t size) {
  if (socket_ < 0) return -1;
  for (;;) {
    if (!WaitFor(POLLIN)) return -1;
    const ssize_t n = ::recv(socket_, buffer, size, 0);
    if (n < 0 && errno == EINTR) continue;
    return n < 0 ? -1 : static_cast<long>(n);
  }
}

}  // namespace platform
