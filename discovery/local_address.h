#pragma once
#include <string>

#include "platform/adapters.h"
#include "platform/net_devices.h"

namespace discovery {

// This computer's own wireless IPv4 address as dotted text; false when there is none.
bool GetLocalAddress(std::wstring& address);

// Where GetLocalAddress looks; the program uses the defaults, tests their own tree and list.
struct LocalAddressSources {
  std::string sysfsRoot = platform::kSystemSysfsRoot;
  platform::AdapterLister listAdapters;  // empty: platform::ListAdapters
};

// The address of the first wireless adapter, in adapter order, that has a usable one (at least
// 7 characters and not "0.0.0.0"); true when there is one. On false `address` is empty, or holds
// the unusable address of a wireless adapter that has none yet.
bool GetLocalAddress(std::wstring& address, const LocalAddressSources& sources);

}  // namespace discovery
