#pragma once
// Adapter names are compared without regard to letter case, as the driver layer treats them.
#include <string>

bool SameAdapterName(const std::wstring& a, const std::wstring& b);
