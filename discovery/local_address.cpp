#include "discovery/local_address.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "discovery/address_text.h"
#include "discovery/wifi_peek.h"
#include "platform/codepage.h"
#include "resources/ids.h"

namespace {

// The wireless list: up to 120 characters, the terminator included.
constexpr std::size_t kListChars = 120;

std::vector<std::wstring> SplitAtCommas(const std::wstring& text) {
  std::vector<std::wstring> parts;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    const std::size_t comma = text.find(L',', begin);
    const std::size_t end = comma == std::wstring::npos ? text.size() : comma;
    parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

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
  wchar_t list[kListChars] = {};
  std::uint32_t length = kListChars * 2;  // two bytes per character, as GetAdapters counts
  peek.GetAdapters(list, length);
  if (length == 0) return false;
  const std::vector<std::wstring> wireless = SplitAtCommas(std::wstring(list, length / 2));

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
    if (!OnWirelessList(name.substr(0, kListChars), wireless)) continue;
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
