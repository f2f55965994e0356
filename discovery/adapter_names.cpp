/*
 * Compares two names character by character with both lowered, so "ETH0" equals "eth0".
 */
#include "discovery/adapter_names.h"

#include <cwctype>

bool SameAdapterName(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  }
  return true;
}
