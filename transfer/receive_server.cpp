// The accept loop of the receiving server: one listening socket on every local address for the
// whole run, one connection thread per accepted connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cwchar>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

#include "app/status.h"
#include "platform/codepage.h"
#include "platform/error_text.h"
#include "platform/socket_library.h"
#include "transfer/receiver.h"

namespace transfer {

using app::SetFailureStatus;
using app::SetStatus;
using app::ShowError;

namespace {

constexpr int kBacklog = 256;

// "Error bind %d\n" with the system's reason after the number: "Error bind 98 (Address already
// in use)\n".
std::wstring ErrorText(const wchar_t* format, int code) {
  wchar_t text[64];
  std::swprintf(text, 64, format, code);
  std::wstring result = text;
  std::wstring reason;
  platform::MultiByteToWide(platform::SystemErrorReason(code), reason);
  result.insert(result.size() - 1, L" (" + reason + L")");
  return result;
}

ServerStart FailToStart(ServerStartStep step, int code, int socket,
                        const std::function<void(const ServerStart&)>& settled) {
  const ServerStart start{false, step, code, 0};
  if (settled) settled(start);
  // A socket that could not be made shows up as a failed bind, as it does on the device.
  ShowError(ErrorText(step == ServerStartStep::kListen ? L"Error listen %d\n" : L"Error bind %d\n",
                      code));
  SetFailureStatus(L"Cannot start server");
  if (socket >= 0) close(socket);
  return start;
}

std::string PeerAddress(int socket) {
  sockaddr_in from{};
  socklen_t length = sizeof from;
  char text[INET_ADDRSTRLEN] = {};
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&from), &length) != 0 ||
      from.sin_family != AF_INET || !inet_ntop(AF_INET, &from.sin_addr, text, sizeof text))
    return {};
  return text;
}

void StartConnectionThread(int socket, ReceiverSeams* seams) {
  if (seams) ++seams->accepted;
  try {
    std::thread([socket, seams] {
      // Taken first: a refused connection is closed inside ReceiveConnection.
      const std::string peer = seams && seams->peerEnded ? PeerAddress(socket) : std::string();
      const TransferOutcome outcome = ReceiveConnection(socket, seams);
      if (seams && seams->ended) seams->ended(outcome);
      if (seams && seams->peerEnded) seams->peerEnded(peer, outcome);
      if (seams) ++seams->finished;
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the connection is refused like one that arrives while busy.
    close(socket);
    if (seams) ++seams->finished;
  }
}

}  // namespace

int ServerThread(std::uint16_t port, const std::function<void(const ServerStart&)>& settled) {
  return RunServer(port, nullptr, settled).listening ? 0 : -1;
}

ServerStart RunServer(std::uint16_t port, ReceiverSeams* seams,
                      const std::function<void(const ServerStart&)>& settled) {
  SetStatus(L"Server starting");
  // Sockets need no start-up call here, so the library start of the device cannot fail.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return FailToStart(ServerStartStep::kSocket, errno, listener, settled);
  // A restart right after a run must not wait for the old connections' TIME_WAIT to pass.
  const int on = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(port);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return FailToStart(ServerStartStep::kBind, errno, listener, settled);
  if (listen(listener, kBacklog) != 0)
    return FailToStart(ServerStartStep::kListen, errno, listener, settled);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const ServerStart start{true, ServerStartStep::kNone, 0, ntohs(address.sin_port)};
  if (seams) {
    seams->listenSocket.store(listener);
    seams->port.store(start.port);
  }
  SetStatus(L"Server running");
  if (settled) settled(start);
  for (;;) {
    const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) {
      StartConnectionThread(connection, seams);
      continue;
    }
    const int error = errno;
    const platform::AcceptFailure failure = platform::ClassifyAcceptError(error);
    // A peer that resets its connection before it is taken must not end the server for the rest
    // of the run.
    if (failure == platform::AcceptFailure::kBroken) break;
    // Out of descriptors or memory: wait a little for connections to end instead of spinning.
    if (failure == platform::AcceptFailure::kShortage) poll(nullptr, 0, 100);
  }
  // The listening socket stays open: nothing is ever accepted again in this run.
  return start;
}

}  // namespace transfer
