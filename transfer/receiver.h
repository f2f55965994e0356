#pragma once
// The receiving server: one listening socket for the whole run, one thread per connection.
// The program runs it on 2904 with no seams; the tests pass seams to run it on a port the system
// chooses, learn that port, wait for their connections to be done with, end the accept loop and
// put a failing file in the receiver's way.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/store_files.h"
#include "transfer/outcome.h"
#include "transfer/port.h"
#include "transfer/timeouts.h"

namespace transfer {

struct ReceiverSeams {
  // Opens each received file below the store; empty: StoreDirectory::CreateFile.
  platform::OutputFileOpener openFile;
  // Opens the store directory of each connection; empty: StoreDirectory::Open.
  std::function<std::unique_ptr<platform::StoreDirectory>(const std::string& nativeRoot)> openStore;
  // File bodies only through a buffer (receive and write), as where splice is not supported.
  bool plainBodies = false;
  // Threads that store small files beside the reading one; -1: as many as suit the machine, 0:
  // none, every file stored by the reading thread in turn.
  int writerThreads = -1;
  // How long a connection may stay silent, and the keepalive of each one.
  TransferTimeouts timeouts;
  // Set once the server listens: the port it bound and its listening socket. Shutting that
  // socket down (shutdown(), not close()) ends the accept loop; the caller closes it afterwards.
  std::atomic<std::uint16_t> port{0};
  std::atomic<int> listenSocket{-1};
  // Connections handed to a connection thread, and connection threads that have ended.
  std::atomic<int> accepted{0};
  std::atomic<int> finished{0};
  // Called on a connection's thread with what it came to, before it counts as finished.
  std::function<void(const TransferOutcome&)> ended;
  // The same, with the dotted address the connection came from (empty when it cannot be had),
  // for a front end that tells each transfer's peer.
  std::function<void(const std::string& peer, const TransferOutcome&)> peerEnded;
};

// The thread routines: ServerThread listens on the port for the whole run and takes each
// connection on a thread of its own; it returns -1 when the server cannot start, 0 when
// accepting ends. `settled`, when given, is called with the start's result once the server
// listens or has failed to start (before its error box), so that the caller can wait for it
// before peers are invited to connect. ConnectionThread reads one connection's stream and
// carries it out; it owns and closes the socket and returns 0.
int ServerThread(std::uint16_t port = kTransferPort,
                 const std::function<void(const ServerStart&)>& settled = {});
int ConnectionThread(int socket);

// The same work with a handle for whoever runs it itself, and what it came to as a value. Port
// 0 lets the system choose. RunServer returns the start's result: not listening after the error
// box and "Cannot start server"; listening once the accept loop has ended.
ServerStart RunServer(std::uint16_t port, ReceiverSeams* seams,
                      const std::function<void(const ServerStart&)>& settled = {});
TransferOutcome ReceiveConnection(int socket, ReceiverSeams* seams);

// Breaks off a transfer that is still being received, as Stop does, and waits up to `wait` for
// its connection to let go, so that what arrived is kept as NAME.part before the program ends.
// True when no transfer is being received any more.
bool StopReceiving(std::chrono::milliseconds wait);

}  // namespace transfer
