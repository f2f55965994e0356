/*
 * Judges an address by length and one excluded value, without parsing it, so "abcdefg" passes too.
 */
#include "discovery/usable_address.h"

namespace {
constexpr std::size_t kShortestAddress = 7;
}  // namespace

bool IsUsableAddress(std::string_view address) {
  return address.size() >= kShortestAddress && address != "0.0.0.0";
}

bool IsUsableAddress(std::wstring_view address) {
  return address.size() >= kShortestAddress && address != L"0.0.0.0";
}
