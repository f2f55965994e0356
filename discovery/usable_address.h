#pragma once
// An adapter address worth using: at least 7 characters ("1.2.3.4") and not "0.0.0.0", the
// address of an adapter that has none yet.
#include <string>
#include <string_view>

bool IsUsableAddress(std::string_view address);
bool IsUsableAddress(std::wstring_view address);
