#pragma once
// A connected pair of TCP sockets on 127.0.0.1, on a port the system chooses.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hptest {

struct SocketPair {
  int writer = -1;  // the connecting side
  int reader = -1;  // the accepted side
  SocketPair() = default;
  SocketPair(const SocketPair&) = delete;
  SocketPair& operator=(const SocketPair&) = delete;
  ~SocketPair() {
    CloseWriter();
    CloseReader();
  }
  void CloseWriter() {
    if (writer >= 0) close(writer);
    writer = -1;
  }
  void CloseReader() {
    if (reader >= 0) close(reader);
    reader = -1;
  }
  bool ok() const { return writer >= 0 && reader >= 0; }
};

// Fills `pair` with a connected pair; false when any step fails.
inline bool ConnectLoopback(SocketPair& pair) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  if (listener < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  bool ok = bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            listen(listener, 1) == 0 &&
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  if (ok) {
    pair.writer = socket(AF_INET, SOCK_STREAM, 0);
    ok = pair.writer >= 0 &&
         connect(pair.writer, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  if (ok) {
    pair.reader = accept(listener, nullptr, nullptr);
    ok = pair.reader >= 0;
  }
  close(listener);
  return ok;
}

}  // namespace hptest
