#pragma once
#include <string>

// Stores one value of the settings key with exactly `bytes` bytes (UTF-16 units x 2).
void WriteSetting(const std::wstring& name, const std::wstring& text, std::size_t bytes);
// Directory into field 123, IP into field 122, LastFile into browseDirectory when not empty.
void LoadSettings();
