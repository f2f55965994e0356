#include "transfer/receiver.h"

#include "transfer/receiver_seams.h"

int ServerThread(std::uint16_t port) { return RunServer(port, nullptr); }

int ConnectionThread(int socket) { return ReceiveConnection(socket, nullptr); }
