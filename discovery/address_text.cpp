/*
 * Turns IPv4 addresses into dotted text, filters address texts by length and value, and compares
 * adapter names.
 */
#include "discovery/address_text.h"

#include <arpa/inet.h>

#include <cwctype>

namespace discovery {

namespace {
constexpr std::size_t kShortestAddress = 7;
}  // namespace

std::string Dotted(in_addr address) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address, text, sizeof text);
  return text;
}

bool IsUsableAddress(std::string_view address) {
  return address.size() >= kShortestAddress && address != "0.0.0.0";
}

bool IsUsableAddress(std::wstring_view address) {
  return address.size() >= kShortestAddress && address != L"0.0.0.0";
}

bool SameAdapterName(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  }
  return true;
}

}  // namespace discovery
