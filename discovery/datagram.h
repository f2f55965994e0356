#pragma once
// The discovery datagram: 45 bytes of ASCII, three right-aligned fields of 15 characters with
// blanks on the left: the product tag, the command ("notify" or "request"), and the sender's
// InstanceId in decimal filled with zeros. No terminator, no line break.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace discovery {

inline constexpr const char* kDiscoveryGroup = "239.123.126.129";
inline constexpr std::uint16_t kDiscoveryPort = 2904;
inline constexpr int kDiscoveryTimeToLive = 16;
inline constexpr std::size_t kDatagramLength = 45;
inline constexpr const char* kProductTag = "Halcyonparcels";
inline constexpr const char* kCommandNotify = "notify";
inline constexpr const char* kCommandRequest = "request";

std::string FormatDiscoveryDatagram(const char* command, std::int32_t instanceId);

enum class DiscoveryCommand { kIgnore, kNotify, kRequest };

// What a received datagram asks of this copy. `text` is what arrived, up to its first zero byte.
// Ignored: an id that is 0 or less or this copy's own `ownId`, a tag other than exactly the
// product tag, and every command but the two; a datagram cut short leaves its fields short or
// empty and so is ignored too.
DiscoveryCommand ParseDiscoveryDatagram(const std::string& text, std::int32_t ownId);

// lo + (r mod (hi - lo + 1)) for the generator's next value r: an integer in [lo, hi]; lo when
// hi < lo.
std::int32_t RandomInRange(std::int32_t lo, std::int32_t hi,
                           const std::function<std::uint32_t()>& next);

// A fresh InstanceId, 1 to 10000000. The generator is seeded from std::random_device: copies
// started in the same millisecond on two machines must not draw the same id, or each would take
// the other's discovery datagrams for its own.
std::int32_t DrawInstanceId();

}  // namespace discovery
