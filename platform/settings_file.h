#pragma once
// The per-user settings file: the stand-in for the registry keys of the current user.
//
// It keeps keys by their registry path ("Software\Quillmere\Halcyonparcels") and, in each, named
// values as raw bytes with a type tag, so a value keeps exactly the byte count it was written
// with. The file is text, one value to a line:
//
//   Halcyonparcels settings 1
//   [Software\Quillmere\Halcyonparcels]
//   IP=sz:66:310039003200...
//
// that is name=type:byte count:the bytes in hex. A person may also write a text value as
// name="text" (UTF-8, no escapes): it reads as the program would have stored that text, UTF-16
// with its NUL, and the next write stores it in the first form. Names and key paths are UTF-8; a byte that
// would be ambiguous in a line ("%", "=", "[", "]", ":", blanks, controls, non-ASCII) is written
// as %XX. Reading is forgiving: a line that does not parse, or whose hex does not match its byte
// count, is skipped and the rest still loads. Writing replaces the file in one rename, so
// readers and crashes only ever see a whole file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SettingsValue {
  std::string name;  // UTF-8
  std::string type;  // "sz" for a NUL-terminated UTF-16 text; readers may ignore it
  std::vector<std::uint8_t> bytes;
};

struct SettingsKey {
  std::string path;  // UTF-8, "\" between levels
  std::vector<SettingsValue> values;
};

// Largest settings file that is read; a longer one counts as damaged and loads nothing.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// $XDG_CONFIG_HOME/Halcyonparcels (see platform/user_dirs.h).
std::string SettingsDirectory();

// The values of the key in the settings file of `directory`. False when the file or the key is
// missing (the key "does not open"); key paths compare without regard to ASCII case.
bool ReadSettingsKey(const std::string& directory, const std::string& keyPath,
                     std::vector<SettingsValue>& values);

// Stores one value under the key, creating the directory, the file and the key as needed and
// keeping every other key and value. The new file is written beside the old one, flushed to
// disk and renamed over it, under a lock file so that two writers never lose each other's
// values. False when the file could not be replaced; the old file is then unchanged.
bool WriteSettingsValue(const std::string& directory, const std::string& keyPath,
                        const SettingsValue& value);

// The file's text and back, for the reader and writer above (and their tests).
std::string FormatSettings(const std::vector<SettingsKey>& keys);
std::vector<SettingsKey> ParseSettings(std::string_view text);

}  // namespace platform
