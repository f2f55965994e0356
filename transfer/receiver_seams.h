#pragma once
// The receiving server with a handle for whoever runs it itself: the tests run it on a port the
// system chooses, learn that port, wait for their connections to be done with, end the accept
// loop, put a failing file in the receiver's way and hear what each connection came to; the
// console's `receive` runs it without a handle to learn how its start went. ServerThread and
// ConnectionThread run the same code with no handle. This is not a user option: the program
// always listens on 2904.
#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/store_files.h"
#include "transfer/outcome.h"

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
  // Called on a connection's thread with what it came to, before it counts as finished.
  std::function<void(const TransferOutcome&)> ended;
};

// ServerThread's work; port 0 lets the system choose. `settled` is called with the start's
// result once it listens or has failed to start, before any error box. Returns that result:
// not listening after the error box and "Cannot start server"; listening once the accept loop
// has ended.
ServerStart RunServer(std::uint16_t port, ReceiverSeams* seams,
                      const std::function<void(const ServerStart&)>& settled = {});
// ConnectionThread's work on one accepted socket, which it owns and closes: what the connection
// came to.
TransferOutcome ReceiveConnection(int socket, ReceiverSeams* seams);
