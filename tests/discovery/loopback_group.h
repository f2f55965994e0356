#pragma once
// Discovery set-ups on this computer's loopback adapter, for tests of two copies' discovery in
// one process: their sockets share one port of the discovery group, and multicast through the
// loopback adapter comes back to every member on this computer. Nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "discovery/datagram.h"
#include "platform/adapters.h"
#include "platform/multicast.h"

namespace hptest {

inline constexpr const char* kLoopback = "127.0.0.1";

// The loopback adapter as the only adapter.
inline platform::AdapterLister LoopbackAdapter() {
  return [](std::vector<platform::AdapterRecord>& adapters) {
    adapters = {{"lo", kLoopback}};
    return 0;
  };
}

// A socket of the discovery group on the loopback adapter at a port the system chooses. Held
// open, it keeps the port for the set-ups of a test (they bind it too, with SO_REUSEADDR).
class GroupPort {
 public:
  GroupPort() {
    in_addr adapter{}, group{};
    inet_pton(AF_INET, kLoopback, &adapter);
    inet_pton(AF_INET, discovery::kDiscoveryGroup, &group);
    const platform::MulticastSocket opened =
        platform::OpenMulticastSocket(adapter, group, 0, discovery::kDiscoveryTimeToLive);
    socket_ = opened.socket;
    port_ = opened.port;
    if (socket_ < 0) problem_ = "no group socket on the loopback adapter: " +
                                std::string(std::strerror(opened.error));
  }
  ~GroupPort() {
    if (socket_ >= 0) close(socket_);
  }
  GroupPort(const GroupPort&) = delete;
  GroupPort& operator=(const GroupPort&) = delete;

  bool ok() const { return socket_ >= 0; }
  int socket() const { return socket_; }
  std::uint16_t port() const { return port_; }
  const std::string& problem() const { return problem_; }

 private:
  int socket_ = -1;
  std::uint16_t port_ = 0;
  std::string problem_;
};

// Why two group sockets on the loopback adapter do not hear each other here; empty when they
// do. Asked once per test program: a datagram that one sends must reach the other (the wait is
// for the skip alone, never for a test's result).
inline const std::string& LoopbackMulticastProblem() {
  static const std::string problem = [] {
    GroupPort first;
    if (!first.ok()) return first.problem();
    in_addr adapter{}, group{};
    inet_pton(AF_INET, kLoopback, &adapter);
    inet_pton(AF_INET, discovery::kDiscoveryGroup, &group);
    const platform::MulticastSocket second = platform::OpenMulticastSocket(
        adapter, group, first.port(), discovery::kDiscoveryTimeToLive);
    if (second.socket < 0)
      return "no second group socket on the loopback adapter: " +
             std::string(std::strerror(second.error));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = group;
    to.sin_port = htons(first.port());
    std::string result;
    const char probe[] = "probe";
    if (sendto(first.socket(), probe, sizeof probe, 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to) < 0) {
      result = "multicast cannot be sent through the loopback adapter: " +
               std::string(std::strerror(errno));
    } else {
      pollfd ready{second.socket, POLLIN, 0};
      if (poll(&ready, 1, 10000) != 1)
        result = "multicast through the loopback adapter does not come back here";
    }
    close(second.socket);
    return result;
  }();
  return problem;
}

}  // namespace hptest
