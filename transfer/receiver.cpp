/*
 * Runs the server and one connection without a handle, reducing their results to int codes.
 */
#include "transfer/receiver.h"

#include "transfer/receiver_seams.h"

int ServerThread(std::uint16_t port, std::function<void(const ServerStart&)> settled) {
  return RunServer(port, nullptr, settled).listening ? 0 : -1;
}

int ConnectionThread(int socket) {
  ReceiveConnection(socket, nullptr);
  return 0;
}
