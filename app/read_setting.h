#pragma once
// One value of the program's settings key read as text, for the parts that keep a setting of
// their own (the advertising server).
#include <cstddef>
#include <string>

// The one settings key; every value of the program lives under it.
inline constexpr const wchar_t* kSettingsKeyPath = L"Software\\Quillmere\\Halcyonparcels";

// The value's text up to its first NUL, at most limitBytes / 2 - 1 characters. False (and
// `text` empty) when the key or the value is missing or the value holds more than limitBytes
// bytes.
bool ReadSetting(const std::wstring& name, std::size_t limitBytes, std::wstring& text);
