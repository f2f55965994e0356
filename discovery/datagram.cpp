/*
 * Writes and reads the fixed-width discovery text and draws the id that marks its sender. Both
 * directions rely on 15-character fields, so a width changed in one must change in the other.
 * Drawn ids start at 1 because the parser ignores ids of 0 or less.
 */
#include "discovery/datagram.h"

#include <cstdio>
#include <random>

#include "transfer/text.h"

namespace discovery {

using transfer::ParseDecimal64;
using transfer::Substring;
using transfer::TrimBlanks;

namespace {
constexpr int kFieldWidth = 15;
}  // namespace

std::string FormatDiscoveryDatagram(const char* command, std::int32_t instanceId) {
  // The width in %15s is a minimum, so a longer command lengthens the text; the doubled buffer
  // leaves room for that.
  char text[kDatagramLength * 2] = {};
  const int written = std::snprintf(text, sizeof text, "%15s%15s%015d", kProductTag, command,
                                    static_cast<int>(instanceId));
  if (written < 0) return {};
  // snprintf returns the length the full text would have had, so a cut text is limited to what the
  // buffer holds.
  return std::string(text, static_cast<std::size_t>(written) < sizeof text
                               ? static_cast<std::size_t>(written)
                               : sizeof text - 1);
}

DiscoveryCommand ParseDiscoveryDatagram(const std::string& text, std::int32_t ownId) {
  const std::string tag = TrimBlanks(Substring(text, 0, kFieldWidth));
  const std::string command = TrimBlanks(Substring(text, kFieldWidth, kFieldWidth));
  // Read as atoi reads it; 15 digits cannot overflow 64 bits.
  const std::int64_t id = ParseDecimal64(Substring(text, 2 * kFieldWidth, kFieldWidth));
  if (id <= 0 || id == ownId || tag != kProductTag) return DiscoveryCommand::kIgnore;
  if (command == kCommandNotify) return DiscoveryCommand::kNotify;
  if (command == kCommandRequest) return DiscoveryCommand::kRequest;
  return DiscoveryCommand::kIgnore;
}

namespace {

constexpr std::int32_t kInstanceIdLow = 1;
constexpr std::int32_t kInstanceIdHigh = 10000000;

}  // namespace

std::int32_t RandomInRange(std::int32_t lo, std::int32_t hi,
                           const std::function<std::uint32_t()>& next) {
  if (hi < lo) return lo;
  // Widened to 64 bits because hi - lo + 1 can exceed 32 bits. For 1 to 10000000 the span is
  // 10000000, so r = 10000000 wraps to 1.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  const std::uint64_t r = next();
  return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(r % span));
}

std::int32_t DrawInstanceId() {
  std::random_device seed;
  std::mt19937 generator(seed());
  return RandomInRange(kInstanceIdLow, kInstanceIdHigh,
                       [&generator] { return static_cast<std::uint32_t>(generator()); });
}

}  // namespace discovery
