#include "transfer/receiver.h"

#include "transfer/receiver_seams.h"

int ServerThread(std::uint16_t port, std::function<void()> settled) {
  return RunServer(port, nullptr, settled);
}

int ConnectionThread(int socket) { return ReceiveConnection(socket, nullptr); }
