#pragma once
// The IPv4 routing table as the local address selection reads it: which adapters carry a
// default route.
//
// On Linux the table is the text of /proc/net/route: a heading line, then one line per route
// with the interface name, the destination, the gateway and the flags in hexadecimal, two
// counters, the metric in decimal and the mask in hexadecimal, separated by blanks. Tests point
// the path at a table of their own.
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kSystemRouteTable = "/proc/net/route";

// The interfaces of the default routes (destination 0.0.0.0, mask 0.0.0.0) that are up and do
// not reject traffic, lowest metric first; equal metrics keep the table's order. Empty when the
// table cannot be read or holds no default route.
std::vector<std::string> DefaultRouteInterfaces(const std::string& routeTable);

}  // namespace platform
