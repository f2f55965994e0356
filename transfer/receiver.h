#pragma once
#include <cstdint>
#include <functional>

#include "transfer/outcome.h"
#include "transfer/port.h"

// Listens on the port for the whole run and takes each connection on a thread of its own.
// Returns -1 when the server cannot start, 0 when accepting ends.
// `settled`, when given, is called with the start's result once the server listens or has
// failed to start (before its error box), so that the caller can wait for it before peers are
// invited to connect.
int ServerThread(std::uint16_t port = kTransferPort,
                 std::function<void(const ServerStart&)> settled = {});
// Reads one connection's stream and carries it out; owns and closes the socket. Returns 0.
int ConnectionThread(int socket);
