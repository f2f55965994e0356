#pragma once
#include <cstdint>

#include "transfer/port.h"

// Listens on the port for the whole run and takes each connection on a thread of its own.
// Returns -1 when the server cannot start, 0 when accepting ends.
int ServerThread(std::uint16_t port = kTransferPort);
// Reads one connection's stream and carries it out; owns and closes the socket. Returns 0.
int ConnectionThread(int socket);
