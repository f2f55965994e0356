#pragma once
// The receiving end: one listening socket for as long as the object lives, and one thread per
// connection. One transfer is received at a time; a connection that arrives meanwhile is reset
// unread. Each connection has its own stop, and the destructor stops and joins every thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/socket_field.h"
#include "platform/store_files.h"
#include "transfer/events.h"
#include "transfer/outcome.h"
#include "transfer/port.h"
#include "transfer/timeouts.h"

namespace transfer {

namespace secure {
class SecureLink;
}

struct ReceiverOptions {
  // The port to listen on; 0 lets the system choose (tests).
  std::uint16_t port = kTransferPort;
  // Opens each received file below the store; empty: StoreDirectory::CreateFile.
  platform::OutputFileOpener openFile;
  // Opens the store directory of each connection; empty: StoreDirectory::Open.
  std::function<std::unique_ptr<platform::StoreDirectory>(const std::string& nativeRoot)> openStore;
  // File bodies only through a buffer (receive and write), as where splice is not supported.
  bool plainBodies = false;
  // Threads that store small files beside the reading one; -1: as many as suit the machine, 0:
  // none, every file stored by the reading thread in turn.
  int writerThreads = -1;
  // How long a connection may stay silent or take over a header, how slow it may be, and the
  // keepalive of each one.
  TransferTimeouts timeouts;
  // The secure link to other copies; null: the plain protocol only, as a peer without the link.
  std::shared_ptr<secure::SecureLink> link;
};

class Receiver {
 public:
  Receiver(Events& events, ReceiverOptions options = {});
  // Close().
  ~Receiver();
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  // Binds and listens ("Server starting", then "Server running"), and accepts on a thread of its
  // own from then on. When it cannot: the error ("Error bind 98 (Address already in use)\n") and
  // "Cannot start server", and the result says which step failed. Once it listens, and before
  // it takes the first connection, that thread looks through the store folder StoreRoot() names
  // at this moment for the temporary files a receiver of an earlier run left there: each is kept
  // as NAME.part, or removed when it holds no byte, and told in the trace.
  ServerStart Start();
  // The port it listens on; 0 before Start or when it failed.
  std::uint16_t port() const { return port_.load(); }

  // A transfer is being received.
  bool Receiving() const { return receiving_.load(); }
  // Breaks off the transfer being received, as Stop does: its connection is reset and what
  // arrived of a file cut short is kept as NAME.part. From any thread.
  void StopTransfer();
  // StopTransfer, then waits up to `wait` for that connection to let go. True when no transfer is
  // being received any more.
  bool StopReceiving(std::chrono::milliseconds wait);

  // The look for files an earlier run left in the store has ended (tests wait on it).
  bool leftoversChecked() const { return leftoversChecked_.load(); }

  // Connections taken, and connections whose thread has ended (tests wait on them).
  int accepted() const { return accepted_.load(); }
  int finished() const { return finished_.load(); }

  // Ends accepting and every connection, and joins their threads. Idempotent.
  void Close();

  // Reads one connection's stream on the calling thread and carries it out; owns and closes the
  // socket. What the connection came to (also told as Ended).
  TransferOutcome Receive(int socket);

 private:
  struct Connection {
    platform::SocketField socket;
    std::stop_source stop;
    std::atomic<bool> done{false};
    std::jthread thread;
  };

  void AcceptLoop(const std::string& storeRoot);
  void KeepLeftovers(const std::string& storeRoot);
  void StartConnection(int socket);
  void Reap(bool all);
  TransferOutcome ReceiveOn(int socket, Connection& connection);
  ServerStart FailToStart(ServerStartStep step, int code, int socket);

  Events& events_;
  const ReceiverOptions options_;
  std::atomic<int> listener_{-1};
  std::atomic<std::uint16_t> port_{0};
  std::atomic<bool> closing_{false};
  std::atomic<bool> receiving_{false};
  std::atomic<int> accepted_{0};
  std::atomic<int> finished_{0};
  std::atomic<bool> leftoversChecked_{false};
  std::mutex mutex_;
  std::list<std::unique_ptr<Connection>> connections_;
  // The connection whose transfer is being received; guarded by mutex_.
  Connection* active_ = nullptr;
  std::condition_variable idle_;
  std::jthread acceptor_;
};

// The peer's dotted address; empty when it cannot be had.
std::string PeerAddressOf(int socket);

}  // namespace transfer
