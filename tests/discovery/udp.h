#pragma once
// Loopback sockets for the discovery tests: UDP sockets bound to one 127.x address, and TCP
// listeners at a chosen address and port that take address announcements.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace hptest {

inline sockaddr_in Ipv4(const char* address, std::uint16_t port) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_port = htons(port);
  inet_pton(AF_INET, address, &result.sin_addr);
  return result;
}

inline std::uint16_t PortOf(int socket) {
  sockaddr_in bound{};
  socklen_t length = sizeof bound;
  if (getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return 0;
  return ntohs(bound.sin_port);
}

// A UDP socket bound to address:port (port 0: one the system chooses); -1 on failure.
inline int BoundUdp(const char* address, std::uint16_t port = 0) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_in at = Ipv4(address, port);
  if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0) return fd;
  if (fd >= 0) close(fd);
  return -1;
}

inline bool SendTo(int fd, const std::string& bytes, const sockaddr_in& to) {
  return sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                sizeof to) == static_cast<ssize_t>(bytes.size());
}

// A TCP listener at address:port; the test accepts from it on its own thread.
class TcpListener {
 public:
  TcpListener(const char* address, std::uint16_t port) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    const sockaddr_in at = Ipv4(address, port);
    if (fd_ < 0 || setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        bind(fd_, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 || listen(fd_, 16) != 0) {
      if (fd_ >= 0) close(fd_);
      fd_ = -1;
      return;
    }
    port_ = PortOf(fd_);
  }
  ~TcpListener() {
    if (fd_ >= 0) close(fd_);
  }
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  std::uint16_t port() const { return port_; }

  // A connection's bytes, up to its close; false when none came within the time.
  bool Next(std::string& bytes, int timeoutMs = 20000) const {
    pollfd wait{fd_, POLLIN, 0};
    if (poll(&wait, 1, timeoutMs) != 1) return false;
    const int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return false;
    bytes.clear();
    char block[4096];
    for (;;) {
      const ssize_t got = recv(c, block, sizeof block, 0);
      if (got <= 0) break;
      bytes.append(block, static_cast<std::size_t>(got));
    }
    close(c);
    return true;
  }
  // True when a connection has been made and not yet accepted.
  bool Pending() const {
    pollfd wait{fd_, POLLIN, 0};
    return poll(&wait, 1, 0) == 1;
  }

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace hptest
