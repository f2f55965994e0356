#pragma once
// The receiving server with a handle for whoever runs it itself: the tests run it on a port the
// system chooses, learn that port, wait for their connections to be done with, end the accept
// loop and put a failing file in the receiver's way. ServerThread and ConnectionThread run the
// same code with no handle. This is not a user option: the program always listens on 2904.
#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/store_files.h"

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

// ServerThread's loop; port 0 lets the system choose.
// `settled` is called once it listens or has failed to start, before any error box.
int RunServer(std::uint16_t port, ReceiverSeams* seams, const std::function<void()>& settled = {});
// ConnectionThread's work on one accepted socket, which it owns and closes.
int ReceiveConnection(int socket, ReceiverSeams* seams);
