#include "platform/socket_buffers.h"

#include <sys/socket.h>

#include <algorithm>
#include <climits>
#include <fstream>

namespace platform {
namespace {

// The last number of a /proc/sys file ("4096 131072 6291456" gives the
// maximum of tcp_rmem); nothing when it cannot be read.
std::optional<std::int64_t> LastNumber(const char* path) {
  std::ifstream in(path);
  std::int64_t value = 0;
  bool any = false;
  for (std::int64_t next; in >> next;) {
    value = next;
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ReceiveBufferToSet(std::int64_t rmemMax, std::int64_t autotuneMax) {
  if (rmemMax <= autotuneMax || rmemMax <= 0) return std::nullopt;
  return static_cast<int>(std::min<std::int64_t>(rmemMax, INT_MAX));
}

void WidenReceiveBuffer(int socket) {
  const std::optional<std::int64_t> rmemMax = LastNumber("/proc/sys/net/core/rmem_max");
  const std::optional<std::int64_t> autotuneMax = LastNumber("/proc/sys/net/ipv4/tcp_rmem");
  if (!rmemMax || !autotuneMax) return;
  if (const std::optional<int> size = ReceiveBufferToSet(*rmemMax, *autotuneMax))
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &*size, sizeof *size);
}

void EnlargeSendBuffer(int socket) {
  const std::optional<std::int64_t> allowed = LastNumber("/proc/sys/net/core/wmem_max");
  const std::optional<std::int64_t> tuned = LastNumber("/proc/sys/net/ipv4/tcp_wmem");
  if (!allowed || *allowed <= 0) return;
  // The kernel doubles what it is given (the other half is its bookkeeping).
  if (tuned && *tuned > 0 && 2 * *allowed <= *tuned) return;
  const int size = static_cast<int>(std::min<std::int64_t>(*allowed, 0x3FFFFFFF));
  ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
}

}  // namespace platform
