#pragma once
// The TCP client side of the banner's two HTTP exchanges (the advertisement and its picture),
// kept apart from the transfer's sockets. POSIX sockets behind the calls the banner makes:
// create, resolve, connect, send all, receive.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The first IPv4 address of a host name or dotted address, in network byte order. False when
// it does not resolve; `error` then holds the resolver's error code. An empty name never
// reaches the resolver.
bool ResolveIpv4(const std::string& host, std::uint32_t& address, int& error);

// One IPv4 stream socket, closed when the object goes.
class HttpConnection {
 public:
  HttpConnection();
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  // False when no socket could be made; every other call then fails.
  bool ok() const { return socket_ >= 0; }
  bool Connect(std::uint32_t address, std::uint16_t port);
  // Writes every byte of the text; false when the peer or the network fails first. A peer that
  // has gone away gives false, never a SIGPIPE.
  bool Send(const std::string& text);
  // Bytes received (at most `size`), 0 when the peer closed the connection, -1 on failure.
  long Receive(char* buffer, std::size_t size);
  // Makes a Connect or Receive that waits, and every later call, fail soon (within about
  // 100 ms), so that a program can end while a server keeps it waiting. From any thread.
  void Interrupt() { interrupted_.store(true); }
  // Makes every Connect or Receive that would still wait at `at` fail then, and every later one
  // at once: a bound on the whole exchange, however the server doles its bytes out.
  void SetDeadline(std::chrono::steady_clock::time_point at) { deadline_ = at; }
  // A call failed because the deadline had passed.
  bool TimedOut() const { return timedOut_; }

 private:
  // Waits until the socket is ready for `events`; false once interrupted or on failure.
  bool WaitFor(short events);

  int socket_;
  std::atomic<bool> interrupted_{false};
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  bool timedOut_ = false;
};

}  // namespace platform
