#pragma once
// The per-user settings file, below the user's configuration home.
//
// It is a plain UTF-8 keyfile (INI) that a person reads and edits with any text editor or INI
// tool, one group per settings key ("\" between the levels of its path) and one line per value:
//
//   [Software\Quillmere\Halcyonparcels]
//   Directory=/home/u/Downloads/Halcyonparcels/
//   IP=192.168.1.20
//
// GLib's GKeyFile reads and writes it (escapes as GLib writes them: \\ for a backslash, \n,
// \s for a leading blank), and keeps a person's comments across the program's writes. Every
// value is a text; callers see it as UTF-16LE with its NUL, the form in which the program counts
// a value's bytes and sets its read limits. A file in the former format (its first line
// "Halcyonparcels settings 1", values as hex bytes) is read once and rewritten as a keyfile. A
// keyfile with lines GKeyFile cannot parse (it refuses the whole file for one of them) loads
// every line it can parse on its own. A file that cannot be read (anything but a regular file,
// such as a FIFO or a folder, is not even opened for reading) loads nothing. Either is kept
// whole as "settings.broken" beside the new file ("settings.broken.2" and on when that name is
// taken) by CheckSettingsFile or the next write, whichever comes first, so that no line of it
// is lost.
// Writing replaces the file in one rename, so readers and crashes only ever see a whole file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SettingsValue {
  std::string name;  // UTF-8
  std::string type;  // "sz": a NUL-terminated UTF-16 text; readers may ignore it
  // UTF-16LE. On writing, the text up to its first NUL is stored (NUL filler is not kept); on
  // reading, the stored text with one NUL.
  std::vector<std::uint8_t> bytes;
};

struct SettingsKey {
  std::string path;  // UTF-8, "\" between levels
  std::vector<SettingsValue> values;
};

// Largest settings file that is read; a longer one counts as damaged and loads nothing.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// Whether the switch value `name` (any ASCII case) among `values` is on: its text, UTF-16 with
// its NUL in at most `limitBytes` bytes, is "true", "yes", "on" or "1" in any letter case. Off
// when missing or longer.
bool SwitchIsOn(const std::vector<SettingsValue>& values, std::string_view name,
                std::size_t limitBytes);

// $XDG_CONFIG_HOME/Halcyonparcels (see platform/user_dirs.h).
std::string SettingsDirectory();

// The values of the key in the settings file of `directory`. False when the file or the key is
// missing (the key "does not open"); key paths compare without regard to ASCII case.
bool ReadSettingsKey(const std::string& directory, const std::string& keyPath,
                     std::vector<SettingsValue>& values);

// Stores one value under the key, creating the directory, the file and the key as needed and
// keeping every other key and value. The new file is written beside the old one, flushed to
// disk and renamed over it, under a lock file so that two writers never lose each other's
// values. An old file that could not be read is kept aside first (see above). False when the
// file could not be replaced; the old file is then unchanged.
bool WriteSettingsValue(const std::string& directory, const std::string& keyPath,
                        const SettingsValue& value);

// What CheckSettingsFile found and did.
struct SettingsFileCheck {
  int droppedLines = 0;     // lines of the file that did not parse and were left out
  bool unreadable = false;  // nothing of the file could be read
  std::string keptAs;       // where the whole file was kept aside; empty when it was not
};

// Keeps a settings file that could be read only in part, or not at all, aside as
// settings.broken (see above) and puts what could be read of it back in its place, so that the
// program can tell the person once. Nothing is done (and nothing found) for a whole file, or
// none at all.
SettingsFileCheck CheckSettingsFile(const std::string& directory);

// The file's text and back, for the reader and writer above (and their tests). Formatting
// leaves out a key or a value whose name a keyfile cannot hold (a "[" or "]" in a key path; an
// "=", "[", "]", a leading "#" or blank, or a control character in a value name). Parsing reads
// a keyfile or the former format; anything else holds nothing.
std::string FormatSettings(const std::vector<SettingsKey>& keys);
std::vector<SettingsKey> ParseSettings(std::string_view text);

}  // namespace platform
