#pragma once
// The discovery datagram: 45 bytes of ASCII, three right-aligned fields of 15 characters with
// blanks on the left: the product tag, the command ("notify" or "request"), and the sender's
// InstanceId in decimal filled with zeros. No terminator, no line break.
#include <cstddef>
#include <cstdint>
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

}  // namespace discovery
