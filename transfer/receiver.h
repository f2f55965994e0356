#pragma once
// The receiving server: one listening socket for the whole run, one thread per connection.
// The program runs it on 2904 with no seams; the tests pass seams to run it on a port the system
// chooses, learn that port, wait for their connections to be done with, end the accept loop and
// put a failing file in the receiver's way.
#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/store_files.h"
#include "transfer/port.h"

struct ReceiverSeams {
  // Opens each received file; empty: platform::CreateOutputFile.
  platform::OutputFileOpener openFile;
  // Set once the server listens: the port it bound and its listening socket. Shutting that
  // socket down (shutdown(), not close()) ends the accept loop; the caller closes it afterwards.
  std::atomic<std::uint16_t> port{0};
  std::atomic<int> listenSocket{-1};
  // Connections handed to a connection thread, and connection threads that have ended.
  std::atomic<int> accepted{0};
  std::atomic<int> finished{0};
};

// Listens on the port (0: the system chooses) and takes each connection on a thread of its own.
// Returns -1 when the server cannot start, 0 when accepting ends.
// `settled`, when given, is called once the server listens or has failed to start (before its
// error box), so that the caller can wait for it before peers are invited to connect.
int ServerThread(std::uint16_t port = kTransferPort, const std::function<void()>& settled = {},
                 ReceiverSeams* seams = nullptr);
// Reads one accepted connection's stream and carries it out; owns and closes the socket.
// Returns 0.
int ConnectionThread(int socket, ReceiverSeams* seams = nullptr);
