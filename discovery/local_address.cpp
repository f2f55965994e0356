#include "discovery/local_address.h"

#include <cstdio>
#include <vector>

#include "discovery/address_text.h"
#include "discovery/wifi_peek.h"
#include "platform/codepage.h"
#include "resources/ids.h"

namespace discovery {

namespace {

bool OnWirelessList(const std::wstring& name, const std::vector<std::wstring>& wireless) {
  for (const std::wstring& entry : wireless) {
    if (SameAdapterName(name, entry)) return true;
  }
  return false;
}

}  // namespace

bool GetLocalAddress(std::wstring& address) {
  return GetLocalAddress(address, LocalAddressSources{});
}

bool GetLocalAddress(std::wstring& address, const LocalAddressSources& sources) {
  address.clear();
  CWifiPeek peek(sources.sysfsRoot);
  std::vector<std::wstring> wireless;
  peek.GetAdapterList(wireless);
  if (wireless.empty()) return false;

  std::vector<platform::AdapterRecord> adapters;
  const int error = platform::ListAdaptersWith(sources.listAdapters, adapters);
  if (error != 0) {
    std::printf("GetAdaptersInfo failed with error: %d\n", error);
    std::fflush(stdout);
    return false;
  }
  // Several wireless adapters: the first one in adapter order that has an address speaks for the
  // computer. One that has none yet leaves its "0.0.0.0" only when no other one has an address.
  for (const platform::AdapterRecord& adapter : adapters) {
    std::wstring name;
    platform::MultiByteToWide(adapter.name, name);
    if (!OnWirelessList(name, wireless)) continue;
    std::wstring text;
    platform::MultiByteToWide(adapter.address.substr(0, ids::kAddressChars), text);
    if (IsUsableAddress(text)) {
      address = text;
      return true;
    }
    if (address.empty()) address = text;
  }
  return false;
}

}  // namespace discovery
