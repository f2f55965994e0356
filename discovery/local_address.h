#pragma once
#include <string>

#include "platform/adapters.h"
#include "platform/net_devices.h"
#include "platform/routes.h"

namespace discovery {

// This computer's own IPv4 address as dotted text; false when there is none.
bool GetLocalAddress(std::string& address);

// Where GetLocalAddress looks; the program uses the defaults, tests their own tree, routing
// table and list.
struct LocalAddressSources {
  std::string sysfsRoot = platform::kSystemSysfsRoot;
  std::string routeTable = platform::kSystemRouteTable;
  platform::AdapterLister listAdapters;  // empty: platform::ListAdapters
};

// The own address, in this order of choice:
//  1. the first wireless adapter, in adapter order, that has a usable address (at least 7
//     characters and not "0.0.0.0");
//  2. else the adapter of the default route (the lowest metric first) when it is up and has a
//     usable address: most desktops are wired, and that adapter is the one peers reach;
//  3. else the first adapter in adapter order that is up and has a usable address.
// True when one is found. On false `address` is empty, or holds the unusable address of a
// wireless adapter that has none yet.
bool GetLocalAddress(std::string& address, const LocalAddressSources& sources);

}  // namespace discovery
