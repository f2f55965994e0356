#include "discovery/datagram.h"

#include <cstdio>

#include "transfer/text.h"

namespace {

constexpr int kFieldWidth = 15;

// The id field read as atoi reads it (leading blanks, an optional sign, then digits up to the
// first other character; 0 without digits), except that 15 digits cannot overflow here.
std::int64_t ReadId(const std::string& field) {
  std::size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  std::int64_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

std::string FormatDiscoveryDatagram(const char* command, std::int32_t instanceId) {
  char text[kDatagramLength * 2] = {};
  const int written = std::snprintf(text, sizeof text, "%15s%15s%015d", kProductTag, command,
                                    static_cast<int>(instanceId));
  if (written < 0) return {};
  return std::string(text, static_cast<std::size_t>(written) < sizeof text
                               ? static_cast<std::size_t>(written)
                               : sizeof text - 1);
}

DiscoveryCommand ParseDiscoveryDatagram(const std::string& text, std::int32_t ownId) {
  const std::string tag = TrimBlanks(Substring(text, 0, kFieldWidth));
  const std::string command = TrimBlanks(Substring(text, kFieldWidth, kFieldWidth));
  const std::int64_t id = ReadId(Substring(text, 2 * kFieldWidth, kFieldWidth));
  if (id <= 0 || id == ownId || tag != kProductTag) return DiscoveryCommand::kIgnore;
  if (command == kCommandNotify) return DiscoveryCommand::kNotify;
  if (command == kCommandRequest) return DiscoveryCommand::kRequest;
  return DiscoveryCommand::kIgnore;
}
