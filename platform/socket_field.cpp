/*
 * Interrupt takes the descriptor out and resets it but leaves the number open, while Close and
 * Abort also give the number up, all three under closing_.
 */
#include "platform/socket_field.h"

#include <sys/socket.h>
#include <unistd.h>

#include "platform/tcp_options.h"

namespace platform {

void SocketField::Hold(int socket) { socket_.store(socket); }

void SocketField::Interrupt() {
  std::lock_guard<std::mutex> lock(closing_);
  const int taken = socket_.exchange(kNoSocket);
  if (taken != kNoSocket) ResetConnection(taken);
}

void SocketField::Close(int socket) {
  std::lock_guard<std::mutex> lock(closing_);
  int expected = socket;
  // Changes nothing when Interrupt has already emptied the field; the close below goes by the
  // argument, not by this result.
  socket_.compare_exchange_strong(expected, kNoSocket);
  if (socket != kNoSocket) ::close(socket);
}

void SocketField::Abort(int socket) {
  std::lock_guard<std::mutex> lock(closing_);
  int expected = socket;
  socket_.compare_exchange_strong(expected, kNoSocket);
  ResetAndClose(socket);
}

}  // namespace platform
