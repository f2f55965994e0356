#pragma once
// Listening sockets on 127.0.0.1 at a port the system chooses, and a look at the kernel's table
// of TCP sockets, for tests of the connecting side.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <dirent.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace hptest {

class Listener {
 public:
  explicit Listener(int backlog = 8) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd_, backlog) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      Close();
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { Close(); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  std::uint16_t port() const { return port_; }
  // The next connection, waiting at most `timeoutMs`; -1 when none came.
  int Accept(int timeoutMs = 10000) const {
    pollfd wait{fd_, POLLIN, 0};
    if (poll(&wait, 1, timeoutMs) != 1) return -1;
    return accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  }
  // True when a connection is waiting to be accepted.
  bool Pending() const {
    pollfd wait{fd_, POLLIN, 0};
    return poll(&wait, 1, 0) == 1;
  }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

// A port on 127.0.0.1 where nothing listens: bound for a moment, then released.
inline std::uint16_t UnusedPort() {
  Listener probe(1);
  return probe.port();
}

// A plain blocking connection to 127.0.0.1:port; -1 on failure.
inline int ConnectTo(std::uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  if (fd >= 0) close(fd);
  return -1;
}

// True when some socket is in SYN_SENT towards 127.0.0.1:port: a connect that is waiting for
// an answer that does not come.
inline bool ConnectPendingTo(std::uint16_t port) {
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  char wanted[16];
  std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    if (remote == wanted && state == "02") return true;
  }
  return false;
}

// The local port of a socket; 0 when it has none.
inline std::uint16_t LocalPortOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      address.sin_family != AF_INET)
    return 0;
  return ntohs(address.sin_port);
}

// A socket of this process connected to 127.0.0.1:peerPort (and bound to `localPort` when that
// is not 0): how a test finds the socket an engine object keeps to itself. -1 when there is none.
inline int SocketConnectedTo(std::uint16_t peerPort, std::uint16_t localPort = 0) {
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return -1;
  int found = -1;
  while (const dirent* entry = readdir(fds)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::atoi(entry->d_name);
    if (fd == dirfd(fds)) continue;
    // Told apart by their link in /proc rather than by fstat: the engine's threads may close
    // other descriptors of this process meanwhile, and reading the link touches none of them.
    char target[64] = {};
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    if (readlink(link.c_str(), target, sizeof target - 1) < 0 ||
        std::string_view(target).substr(0, 7) != "socket:")
      continue;
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
        peer.sin_family != AF_INET || peer.sin_addr.s_addr != htonl(INADDR_LOOPBACK) ||
        ntohs(peer.sin_port) != peerPort)
      continue;
    if (localPort != 0 && LocalPortOf(fd) != localPort) continue;
    found = fd;
    break;
  }
  closedir(fds);
  return found;
}

// Everything the peer writes until it closes.
inline std::string ReadToEnd(int fd) {
  std::string bytes;
  char block[65536];
  for (;;) {
    const ssize_t got = recv(fd, block, sizeof block, 0);
    if (got <= 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(got));
  }
}

}  // namespace hptest
