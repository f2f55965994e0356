/*
 * Chooses the one address that stands for this computer. Wireless adapters are tried first, then
 * the interfaces of the default routes, then any adapter that is up and has a usable address. Each
 * step returns true once it has settled the address, and false passes the choice to the next.
 */
#include "discovery/local_address.h"

#include <cstdio>
#include <vector>

#include "discovery/address_text.h"
#include "discovery/wifi_peek.h"
#include "platform/codepage.h"
#include "platform/translation.h"
#include "transfer/peer.h"

namespace discovery {

namespace {

bool OnWirelessList(const std::wstring& name, const std::vector<std::wstring>& wireless) {
  for (const std::wstring& entry : wireless) {
    if (SameAdapterName(name, entry)) return true;
  }
  return false;
}

std::wstring WideName(const platform::AdapterRecord& adapter) {
  std::wstring name;
  platform::MultiByteToWide(adapter.name, name);
  return name;
}

// The adapter's first address as the own-address field holds it.
std::string AddressText(const platform::AdapterRecord& adapter) {
  return adapter.address.substr(0, transfer::kAddressChars);
}

// Asked by the route and first-adapter steps. The wireless step checks only the address, so an
// adapter that is not up can still be chosen there.
bool Serves(const platform::AdapterRecord& adapter) {
  return adapter.up && IsUsableAddress(AddressText(adapter));
}

// Several wireless adapters: the first one in adapter order that has an address speaks for the
// computer. One that has none yet leaves its "0.0.0.0" only when no other one has an address.
bool TakeWireless(const std::vector<platform::AdapterRecord>& adapters,
                  const std::vector<std::wstring>& wireless, std::string& address) {
  for (const platform::AdapterRecord& adapter : adapters) {
    if (!OnWirelessList(WideName(adapter), wireless)) continue;
    const std::string text = AddressText(adapter);
    if (IsUsableAddress(text)) {
      address = text;
      return true;
    }
    if (address.empty()) address = text;
  }
  return false;
}

bool TakeDefaultRoute(const std::vector<platform::AdapterRecord>& adapters,
                      const std::string& routeTable, std::string& address) {
  // The route names form the outer loop, so their order decides before the adapter order does. A
  // route whose adapter is down or has no usable address is passed over for the next.
  for (const std::string& routeName : platform::DefaultRouteInterfaces(routeTable)) {
    std::wstring wide;
    platform::MultiByteToWide(routeName, wide);
    for (const platform::AdapterRecord& adapter : adapters) {
      if (!SameAdapterName(WideName(adapter), wide) || !Serves(adapter)) continue;
      address = AddressText(adapter);
      return true;
    }
  }
  return false;
}

bool TakeFirstServing(const std::vector<platform::AdapterRecord>& adapters,
                      std::string& address) {
  for (const platform::AdapterRecord& adapter : adapters) {
    if (!Serves(adapter)) continue;
    address = AddressText(adapter);
    return true;
  }
  return false;
}

}  // namespace

bool GetLocalAddress(std::string& address) {
  return GetLocalAddress(address, LocalAddressSources{});
}

bool GetLocalAddress(std::string& address, const LocalAddressSources& sources) {
  // TakeWireless stores its fallback only into an empty string, so text left by the caller would
  // block it. It also means that a failed adapter listing returns with no address.
  address.clear();
  CWifiPeek peek(sources.sysfsRoot);
  std::vector<std::wstring> wireless;
  peek.GetAdapterList(wireless);

  std::vector<platform::AdapterRecord> adapters;
  const int error = platform::ListAdaptersWith(sources.listAdapters, adapters);
  if (error != 0) {
    std::printf(i18n::Tr("Discovery", "GetAdaptersInfo failed with error: %d\n").c_str(),
                error);
    std::fflush(stdout);
    return false;
  }
  if (!wireless.empty() && TakeWireless(adapters, wireless, address)) return true;
  return TakeDefaultRoute(adapters, sources.routeTable, address) ||
         TakeFirstServing(adapters, address);
}

}  // namespace discovery
