#pragma once
// The receive buffer of a connection that takes a transfer.
//
// Linux grows a TCP receive buffer by itself (autotuning, up to net.ipv4.tcp_rmem's maximum) as
// long as nobody sets SO_RCVBUF; setting it fixes the size for good, at most
// net.core.rmem_max. So the buffer is set only where that limit lies above what autotuning
// reaches; elsewhere autotuning already gives the most the system allows.
#include <cstdint>
#include <optional>

namespace platform {

// The size to ask for given the two limits (bytes), or nothing when autotuning reaches as far.
std::optional<int> ReceiveBufferToSet(std::int64_t rmemMax, std::int64_t autotuneMax);

// Makes the socket's receive buffer as large as the system allows, by the rule above. A refusal,
// or limits that cannot be read, leave the socket as it was.
void WidenReceiveBuffer(int socket);

}  // namespace platform
