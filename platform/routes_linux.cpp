/*
 * Reads the routing table line by line, keeps the default routes that pass its filters as metric
 * and name pairs, then sorts them and returns the names alone.
 */
#include "platform/routes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace platform {
namespace {

// Route flags of the kernel's table (RTF_UP, RTF_REJECT).
constexpr std::uint32_t kRouteUp = 0x0001;
constexpr std::uint32_t kRouteReject = 0x0200;

bool ParseNumber(const std::string& text, int base, unsigned long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtoul(text.c_str(), &end, base);
  // strtoul stops at the first character it cannot use, so a leftover such as the x in 10x rejects
  // the field.
  return end && *end == '\0';
}

}  // namespace

std::vector<std::string> DefaultRouteInterfaces(const std::string& routeTable) {
  std::ifstream table(routeTable);
  std::vector<std::pair<unsigned long, std::string>> routes;
  std::string line;
  // The heading names the columns.
  if (!std::getline(table, line)) return {};
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway, flags, refCount, use, metric, mask;
    // A line with fewer than eight fields is skipped; columns after the mask are ignored.
    if (!(fields >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask))
      continue;
    unsigned long destinationValue = 0, flagValue = 0, metricValue = 0, maskValue = 0;
    if (!ParseNumber(destination, 16, destinationValue) || !ParseNumber(flags, 16, flagValue) ||
        !ParseNumber(metric, 10, metricValue) || !ParseNumber(mask, 16, maskValue))
      continue;
    if (destinationValue != 0 || maskValue != 0) continue;
    // Flags 0003 pass; 0201 is up but rejects traffic, so it is dropped.
    if (!(flagValue & kRouteUp) || (flagValue & kRouteReject)) continue;
    routes.emplace_back(metricValue, name);
  }
  std::stable_sort(routes.begin(), routes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // An interface with two default routes is listed twice.
  std::vector<std::string> names;
  for (auto& [metric, name] : routes) names.push_back(std::move(name));
  return names;
}

}  // namespace platform
