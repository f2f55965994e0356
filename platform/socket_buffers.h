#pragma once
// The socket buffers of a connection that carries a transfer.
//
// Linux grows a TCP buffer by itself (autotuning, up to the maximum of net.ipv4.tcp_rmem or
// tcp_wmem) as long as nobody sets SO_RCVBUF or SO_SNDBUF; setting one fixes its size for good,
// at most net.core.rmem_max or wmem_max. So a buffer is set only where that limit lies above
// what autotuning reaches; elsewhere autotuning already gives the most the system allows.
#include <cstdint>
#include <optional>

namespace platform {

// The size to ask for given the two limits (bytes), or nothing when autotuning reaches as far.
std::optional<int> ReceiveBufferToSet(std::int64_t rmemMax, std::int64_t autotuneMax);

// Makes the socket's receive buffer as large as the system allows, by the rule above. A refusal,
// or limits that cannot be read, leave the socket as it was.
void WidenReceiveBuffer(int socket);

// The same for the send buffer (net.core.wmem_max against tcp_wmem's maximum).
void EnlargeSendBuffer(int socket);

}  // namespace platform
