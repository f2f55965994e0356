#pragma once
// The list of network adapters with their addresses, as the local address selection and the
// discovery set-up read it.
//
// Each adapter comes with the name that the wireless test (platform/net_devices.h) uses for it
// and the first IPv4 address of its address list as dotted text, "0.0.0.0" when it has none yet.
// The loopback interface is no network adapter and is not listed.
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct AdapterRecord {
  std::string name;
  std::string address;
  // The interface is up (IFF_UP): configured for use, though its link may still be down.
  bool up = true;
};

// 0 and the adapters in interface index order, or the error number.
int ListAdapters(std::vector<AdapterRecord>& adapters);

// Where a caller takes its adapter list from; an empty one means ListAdapters. Tests hand in lists
// of their own.
using AdapterLister = std::function<int(std::vector<AdapterRecord>& adapters)>;

inline int ListAdaptersWith(const AdapterLister& lister, std::vector<AdapterRecord>& adapters) {
  return lister ? lister(adapters) : ListAdapters(adapters);
}

}  // namespace platform
