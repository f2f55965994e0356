#pragma once
// A tiny HTTP server on 127.0.0.1, on a port of its own, for the banner's tests. Each accepted
// connection gets the next scripted reply: its request is read up to the empty line and kept,
// then the reply's parts are written one after another. Before a further part is written the
// server waits until the client has read everything sent so far, so that the client's receives
// really see the reply in pieces.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/wait.h"

namespace hptest {

struct ScriptedReply {
  std::vector<std::string> parts;
  // Keep the connection open after the reply until the client closes it (or 10 s pass), to
  // show that the client stopped reading by itself.
  bool holdOpen = false;
  // After the parts, bytes of filler sent as fast as the client takes them, until this many
  // have gone or the client has closed: a body with no end in sight.
  std::size_t endlessBytes = 0;
};

class FakeHttpServer {
 public:
  explicit FakeHttpServer(std::vector<ScriptedReply> replies) : replies_(std::move(replies)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listen_, 8) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~FakeHttpServer() {
    // Wakes a blocked accept when fewer connections came than were scripted.
    ::shutdown(listen_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listen_);
  }
  FakeHttpServer(const FakeHttpServer&) = delete;
  FakeHttpServer& operator=(const FakeHttpServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  int Connections() const { return connections_.load(); }
  std::vector<std::string> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  // For replies with holdOpen: whether the client closed before the server gave up waiting.
  bool ClientClosedFirst() const { return clientClosedFirst_.load(); }
  // Waits until every scripted reply has been served.
  bool WaitServed() const {
    return WaitFor([&] { return served_.load() == static_cast<int>(replies_.size()); });
  }

 private:
  void Run() {
    for (const ScriptedReply& reply : replies_) {
      const int connection = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) return;
      ++connections_;
      Serve(connection, reply);
      ::close(connection);
      ++served_;
    }
  }

  void Serve(int connection, const ScriptedReply& reply) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
    }
    for (std::size_t i = 0; i < reply.parts.size(); ++i) {
      if (i > 0) WaitUntilClientHasRead(connection);
      const std::string& part = reply.parts[i];
      std::size_t done = 0;
      while (done < part.size()) {
        const ssize_t n = ::send(connection, part.data() + done, part.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
      }
    }
    if (reply.endlessBytes > 0) {
      const std::string filler(64 * 1024, 'z');
      for (std::size_t sent = 0; sent < reply.endlessBytes;) {
        const ssize_t n = ::send(connection, filler.data(), filler.size(), MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      endlessSent_ = true;
    }
    if (reply.holdOpen) {
      pollfd p{connection, POLLIN, 0};
      if (::poll(&p, 1, 10000) == 1 && ::recv(connection, buffer, sizeof buffer, 0) == 0)
        clientClosedFirst_ = true;
    }
  }

  // Loopback delivers at once; the client's socket shows in /proc/net/tcp with the bytes it has
  // not read yet. Gives up after a while (the test then only runs less strictly).
  static void WaitUntilClientHasRead(int connection) {
    sockaddr_in peer{}, self{};
    socklen_t size = sizeof peer;
    ::getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size);
    size = sizeof self;
    ::getsockname(connection, reinterpret_cast<sockaddr*>(&self), &size);
    char local[16], remote[16];
    std::snprintf(local, sizeof local, ":%04X", ntohs(peer.sin_port));
    std::snprintf(remote, sizeof remote, ":%04X", ntohs(self.sin_port));
    // A socket no longer listed has been closed: nothing more will be read.
    WaitFor([&] { return UnreadBytes(local, remote) <= 0; }, std::chrono::seconds(5));
  }

  static long UnreadBytes(const std::string& local, const std::string& remote) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // headings
    while (std::getline(table, line)) {
      std::istringstream fields(line);
      std::string slot, localAddress, remoteAddress, state, queues;
      fields >> slot >> localAddress >> remoteAddress >> state >> queues;
      if (localAddress.size() < 5 || remoteAddress.size() < 5) continue;
      if (localAddress.substr(localAddress.size() - 5) != local ||
          remoteAddress.substr(remoteAddress.size() - 5) != remote)
        continue;
      const std::size_t colon = queues.find(':');
      if (colon == std::string::npos) return -1;
      return std::stol(queues.substr(colon + 1), nullptr, 16);
    }
    return -1;
  }

  std::vector<ScriptedReply> replies_;
  int listen_ = -1;
  std::uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::atomic<int> connections_{0};
  std::atomic<int> served_{0};
  std::atomic<bool> clientClosedFirst_{false};
  std::atomic<bool> endlessSent_{false};
  std::thread thread_;
};

// A port on which nothing listens: bound once, then closed.
inline std::uint16_t ClosedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(s, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(s);
  return ntohs(address.sin_port);
}

}  // namespace hptest
