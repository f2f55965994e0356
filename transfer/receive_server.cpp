// The accept loop of the receiving end: one listening socket on every local address, one
// connection thread per accepted connection, and the threads' owner.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "platform/error_text.h"
#include "platform/socket_library.h"
#include "platform/store_files.h"
#include "platform/trace.h"
#include "platform/translation.h"
#include "transfer/receiver.h"
#include "transfer/text.h"

namespace transfer {

namespace {

constexpr int kBacklog = 256;
// How long the accept loop waits before it looks whether it is to end; Close's shutdown wakes
// it at once, the slice only bounds a missed wake-up.
constexpr int kAcceptSliceMs = 500;

// "Error bind 98 (Address already in use)\n": the step, the number and the system's reason.
std::string ErrorText(ServerStartStep step, int code) {
  std::string reason = platform::SystemErrorReason(code);
  AnsiToUtf8(reason);
  std::string pattern = step == ServerStartStep::kListen
                            ? i18n::Tr("Transfer", "Error listen %1 (%2)")
                            : i18n::Tr("Transfer", "Error bind %1 (%2)");
  AnsiToUtf8(pattern);
  return platform::FillIn(pattern, {std::to_string(code), reason}) + "\n";
}

}  // namespace

std::string PeerAddressOf(int socket) {
  sockaddr_in from{};
  socklen_t length = sizeof from;
  char text[INET_ADDRSTRLEN] = {};
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&from), &length) != 0 ||
      from.sin_family != AF_INET || !inet_ntop(AF_INET, &from.sin_addr, text, sizeof text))
    return {};
  return text;
}

Receiver::Receiver(Events& events, ReceiverOptions options)
    : events_(events), options_(std::move(options)) {}

Receiver::~Receiver() { Close(); }

ServerStart Receiver::FailToStart(ServerStartStep step, int code, int socket) {
  if (socket >= 0) close(socket);
  // A socket that could not be made shows up as a failed bind.
  events_.Error(ErrorText(step, code));
  events_.FailureStatus(i18n::Tr("Transfer", "Cannot start server"));
  return ServerStart{false, step, code, 0};
}

ServerStart Receiver::Start() {
  events_.Status(i18n::Tr("Transfer", "Server starting"));
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return FailToStart(ServerStartStep::kSocket, errno, listener);
  // A restart right after a run must not wait for the old connections' TIME_WAIT to pass.
  const int on = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(options_.port);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return FailToStart(ServerStartStep::kBind, errno, listener);
  if (listen(listener, kBacklog) != 0)
    return FailToStart(ServerStartStep::kListen, errno, listener);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const ServerStart start{true, ServerStartStep::kNone, 0, ntohs(address.sin_port)};
  listener_.store(listener);
  port_.store(start.port);
  events_.Status(i18n::Tr("Transfer", "Server running"));
  // The store as it is now; a folder chosen later holds no file of an earlier run of ours.
  acceptor_ = std::jthread([this, root = events_.StoreRoot()] { AcceptLoop(root); });
  return start;
}

// Files a receiver that ended without closing them left in the store. Only after the port is
// ours: no other receiver of this program then writes there, and those of this one begin later.
// Only files last changed before this process started are touched either way.
void Receiver::KeepLeftovers(const std::string& storeRoot) {
  if (storeRoot.empty()) return;
  const std::vector<platform::Leftover> kept = platform::KeepLeftovers(
      storeRoot, platform::ProcessStartTime(), [this] { return closing_.load(); });
  for (const platform::Leftover& leftover : kept) {
    if (leftover.keptAs.empty())
      Trace("Removed an empty file an earlier run left in the store: " + leftover.relative);
    else
      Trace("Kept a file an earlier run left in the store: " + leftover.relative + " as " +
            leftover.keptAs);
  }
}

void Receiver::AcceptLoop(const std::string& storeRoot) {
  KeepLeftovers(storeRoot);
  leftoversChecked_.store(true);
  const int listener = listener_.load();
  while (!closing_.load()) {
    pollfd wait{listener, POLLIN, 0};
    if (poll(&wait, 1, kAcceptSliceMs) <= 0) continue;
    if (closing_.load()) break;
    const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) {
      Reap(false);
      StartConnection(connection);
      continue;
    }
    const platform::AcceptFailure failure = platform::ClassifyAcceptError(errno);
    // A peer that resets its connection before it is taken must not end the server for the rest
    // of the run.
    if (failure == platform::AcceptFailure::kBroken) break;
    // Out of descriptors or memory: wait a little for connections to end instead of spinning.
    if (failure == platform::AcceptFailure::kShortage) {
      Reap(false);
      poll(nullptr, 0, 100);
    }
  }
}

void Receiver::StartConnection(int socket) {
  ++accepted_;
  auto connection = std::make_unique<Connection>();
  Connection* c = connection.get();
  try {
    std::lock_guard<std::mutex> lock(mutex_);
    connections_.push_back(std::move(connection));
    c->thread = std::jthread([this, socket, c] {
      ReceiveOn(socket, *c);
      ++finished_;
      c->done.store(true);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the connection is refused like one that arrives while busy.
    close(socket);
    ++finished_;
    std::lock_guard<std::mutex> lock(mutex_);
    connections_.remove_if([c](const std::unique_ptr<Connection>& x) { return x.get() == c; });
  }
}

// Joins the connection threads that have ended (all of them: waits for every one).
void Receiver::Reap(bool all) {
  std::list<std::unique_ptr<Connection>> ended;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = connections_.begin(); it != connections_.end();) {
      if (all || (*it)->done.load()) {
        ended.push_back(std::move(*it));
        it = connections_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Joined outside the lock: an ending connection takes it on its way out.
  for (auto& connection : ended)
    if (connection->thread.joinable()) connection->thread.join();
}

void Receiver::StopTransfer() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!active_) return;
  active_->stop.request_stop();
  active_->socket.Interrupt();
}

bool Receiver::StopReceiving(std::chrono::milliseconds wait) {
  StopTransfer();
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, wait, [this] { return !receiving_.load(); });
}

void Receiver::Close() {
  if (closing_.exchange(true)) {
    if (acceptor_.joinable()) acceptor_.join();
    return;
  }
  const int listener = listener_.load();
  if (listener >= 0) shutdown(listener, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& connection : connections_) {
      connection->stop.request_stop();
      connection->socket.Interrupt();
    }
  }
  Reap(true);
  if (listener >= 0) close(listener);
  listener_.store(-1);
}

TransferOutcome Receiver::Receive(int socket) {
  Connection connection;
  return ReceiveOn(socket, connection);
}

}  // namespace transfer
