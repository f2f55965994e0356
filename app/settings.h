#pragma once
// The settings store: texts kept between runs as UTF-16 values of fixed size under one key of
// the per-user settings file. Each setting's saver and reader owns its byte counts; WriteSetting
// and ReadSetting are the general forms beneath them.
#include <cstddef>
#include <string>

namespace app {

// The one settings key; every value of the program lives under it.
inline constexpr const wchar_t* kSettingsKeyPath = L"Software\\Quillmere\\Halcyonparcels";

// Stores one value of the settings key with exactly `bytes` bytes (UTF-16 units x 2).
void WriteSetting(const std::wstring& name, const std::wstring& text, std::size_t bytes);
// The value's text up to its first NUL, at most limitBytes / 2 - 1 characters. False (and
// `text` empty) when the key or the value is missing or the value holds more than limitBytes
// bytes.
bool ReadSetting(const std::wstring& name, std::size_t limitBytes, std::wstring& text);

// "IP": the recipient text of at most 15 characters, in 66 bytes.
void SaveIpSetting(const std::wstring& address);
// "Directory": the store directory the picker confirmed, in 520 bytes.
void SaveDirectorySetting(const std::wstring& path);
// "LastFile": the file browser's directory, in 520 bytes.
void SaveLastFileSetting(const std::wstring& directory);
// "WindowGeometry": where the main window was, as app/window_geometry.h writes it, in 64 bytes.
void SaveWindowGeometrySetting(const std::wstring& text);
bool ReadWindowGeometrySetting(std::wstring& text);
// "AdServer": the advertising server as host or host:port, read with a limit of 520 bytes.
bool ReadAdServerSetting(std::wstring& text);

// "AskBeforeReceiving": whether an incoming transfer waits for the user's yes; off unless the
// value is "true", "yes", "on" or "1" (any letter case).
bool ReadAskBeforeReceivingSetting();

// "KeepBothNames": whether a received file whose name is taken goes beside what holds it
// ("NAME (1).EXT") rather than replace it; read as AskBeforeReceiving is, and written as "true"
// or "false".
bool ReadKeepBothNamesSetting();
void SaveKeepBothNamesSetting(bool keepBoth);
// "SecurePeersOnly": refuse peers that speak only the plain protocol, both ways; off unless set
// as a switch is. Saved as "true" or "false".
bool ReadSecurePeersOnlySetting();
void SaveSecurePeersOnlySetting(bool on);

// Directory into field 123 (the default store folder when there is no Directory value; an empty
// one stays empty), IP into field 122, LastFile into browseDirectory when not empty. A settings
// file that could be read only in part, or not at all, is first kept aside (and traced): the
// text for the status line that says so is returned, else an empty one.
std::wstring LoadSettings();

}  // namespace app
