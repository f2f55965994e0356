#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <glib.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/user_dirs.h"

namespace platform {
namespace {

// The first line of the former format, which is read once and then rewritten as a keyfile.
constexpr std::string_view kMagic = "Halcyonparcels settings 1";
constexpr const char* kFileName = "settings";
// Written and renamed under the lock, so one fixed name suffices; one left by a crash is
// simply overwritten by the next write.
constexpr const char* kNewFileName = "settings.new";
constexpr const char* kLockFileName = "settings.lock";
// A settings file that cannot be read is kept under this name (then ".2", ".3", ... when it is
// taken) before a write puts a new one in its place.
constexpr const char* kBrokenFileName = "settings.broken";
constexpr int kBrokenFileNames = 99;

bool PlainByte(unsigned char c) {
  return c > 0x20 && c < 0x7F && c != '%' && c != '=' && c != '[' && c != ']' && c != ':';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decode(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      if (!PlainByte(static_cast<unsigned char>(text[i]))) return false;
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

SettingsKey* FindKey(std::vector<SettingsKey>& keys, std::string_view path) {
  for (SettingsKey& key : keys)
    if (SameAsciiNoCase(key.path, path)) return &key;
  return nullptr;
}

void PutValue(SettingsKey& key, SettingsValue value) {
  for (SettingsValue& v : key.values)
    if (SameAsciiNoCase(v.name, value.name)) {
      v = std::move(value);
      return;
    }
  key.values.push_back(std::move(value));
}

bool TextToBytes(std::string_view text, std::vector<std::uint8_t>& bytes);

// name="text" as a person writes it: a UTF-16 text with its NUL, as the program would store it.
bool ParseQuotedText(std::string_view quoted, SettingsValue& value) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  const std::string_view text = quoted.substr(1, quoted.size() - 2);
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  value.type = "sz";
  return TextToBytes(text, value.bytes);
}

// name=type:count:hex, or name="text"
bool ParseValue(std::string_view line, SettingsValue& value) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || equals == 0) return false;
  if (!Decode(line.substr(0, equals), value.name)) return false;
  std::string_view rest = line.substr(equals + 1);
  if (!rest.empty() && rest.front() == '"') return ParseQuotedText(rest, value);
  const std::size_t colon1 = rest.find(':');
  if (colon1 == std::string_view::npos) return false;
  if (!Decode(rest.substr(0, colon1), value.type)) return false;
  rest = rest.substr(colon1 + 1);
  const std::size_t colon2 = rest.find(':');
  if (colon2 == std::string_view::npos || colon2 == 0 || colon2 > 7) return false;
  std::size_t count = 0;
  for (const char c : rest.substr(0, colon2)) {
    if (c < '0' || c > '9') return false;
    count = count * 10 + static_cast<std::size_t>(c - '0');
  }
  const std::string_view hex = rest.substr(colon2 + 1);
  // A count that disagrees with the data means a damaged line: better no value than a wrong one.
  if (hex.size() != count * 2) return false;
  value.bytes.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    value.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return true;
}

// The former format: name=type:count:hex, or name="text", under [key path] lines after the
// first line; a line that does not parse is skipped.
std::vector<SettingsKey> ParseOldSettings(std::string_view text) {
  std::vector<SettingsKey> keys;
  std::size_t start = 0;
  bool first = true;
  SettingsKey* current = nullptr;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      first = false;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[') {
      std::string path;
      current = nullptr;
      if (line.back() != ']' || !Decode(line.substr(1, line.size() - 2), path)) continue;
      current = FindKey(keys, path);
      if (!current) {
        keys.push_back(SettingsKey{path, {}});
        current = &keys.back();
      }
      continue;
    }
    SettingsValue value;
    if (current && ParseValue(line, value)) PutValue(*current, std::move(value));
  }
  return keys;
}

bool IsOldFormat(std::string_view text) {
  const std::string_view first = text.substr(0, text.find('\n'));
  return first == kMagic || (first.size() == kMagic.size() + 1 && first.back() == '\r' &&
                             first.substr(0, kMagic.size()) == kMagic);
}

// A stored value as the text a person reads: UTF-16LE up to the first NUL unit, a lone
// surrogate as U+FFFD.
std::string BytesToText(const std::vector<std::uint8_t>& bytes) {
  return WideToUtf8(Utf16LeToWide(bytes));
}

// The text back as callers see a value: UTF-16LE and one NUL unit.
bool TextToBytes(std::string_view text, std::vector<std::uint8_t>& bytes) {
  std::wstring wide;
  if (!Utf8ToWide(text, wide)) return false;
  bytes = WideToUtf16Le(wide);
  return true;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// What GKeyFile accepts as a group name, and as a key name that reads back the same.
bool KeyfileGroupName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (c == '[' || c == ']' || IsControl(static_cast<unsigned char>(c))) return false;
  return g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr);
}

bool KeyfileValueName(std::string_view name) {
  if (name.empty() || name.front() == '#' || name.front() == ' ' || name.back() == ' ')
    return false;
  for (const char c : name)
    if (c == '=' || c == '[' || c == ']' || IsControl(static_cast<unsigned char>(c))) return false;
  return g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr);
}

struct KeyFileFree {
  void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

struct StrvFree {
  void operator()(gchar** list) const { g_strfreev(list); }
};
using Strv = std::unique_ptr<gchar*, StrvFree>;

// The spelling under which the file holds a name, compared without regard to ASCII case.
std::string Spelling(gchar** names, std::string_view wanted) {
  for (gchar** n = names; n && *n; ++n)
    if (SameAsciiNoCase(*n, wanted)) return *n;
  return std::string(wanted);
}

bool Loads(const std::string& text) {
  KeyFile probe(g_key_file_new());
  return g_key_file_load_from_data(probe.get(), text.data(), text.size(), G_KEY_FILE_NONE,
                                   nullptr);
}

// The lines of a keyfile that GKeyFile refused as a whole which it takes one by one: blanks
// and comments, each group line that parses alone, and each value line that parses below a
// group (one below a group line that did not parse would land in the group before it, so it
// goes too). How many lines were left out is added to `dropped`.
std::string ReadableLines(std::string_view text, int& dropped) {
  std::string kept;
  bool inGroup = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line(text.substr(start, end - start));
    start = end + 1;
    std::size_t first = line.find_first_not_of(" \t\r");
    bool keep = first == std::string::npos || line[first] == '#';
    if (!keep && line[first] == '[') {
      inGroup = Loads(line + "\n");
      keep = inGroup;
    } else if (!keep) {
      keep = inGroup && Loads("[K]\n" + line + "\n");
    }
    if (keep)
      kept += line + "\n";
    else
      ++dropped;
  }
  return kept;
}

// Loads a keyfile, or the former format turned into one; none for anything else. A keyfile
// with lines GKeyFile refuses loads every line it takes; `dropped` (when given) counts the rest.
KeyFile LoadKeyFile(std::string_view text, int* dropped = nullptr) {
  if (dropped) *dropped = 0;
  KeyFile file(g_key_file_new());
  if (IsOldFormat(text)) {
    for (const SettingsKey& key : ParseOldSettings(text)) {
      if (!KeyfileGroupName(key.path)) continue;
      for (const SettingsValue& value : key.values) {
        if (!KeyfileValueName(value.name)) continue;
        const std::string body = BytesToText(value.bytes);
        g_key_file_set_string(file.get(), key.path.c_str(), value.name.c_str(), body.c_str());
      }
    }
    return file;
  }
  if (g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_KEEP_COMMENTS,
                                nullptr))
    return file;
  // One stray line must not cost the person every other setting.
  int left = 0;
  const std::string readable = ReadableLines(text, left);
  if (dropped) *dropped = left;
  file.reset(g_key_file_new());
  if (!g_key_file_load_from_data(file.get(), readable.data(), readable.size(),
                                 G_KEY_FILE_KEEP_COMMENTS, nullptr))
    return nullptr;
  return file;
}

std::vector<SettingsKey> KeysOf(GKeyFile* file) {
  std::vector<SettingsKey> keys;
  gsize groupCount = 0;
  const Strv groups(g_key_file_get_groups(file, &groupCount));
  for (gchar** group = groups.get(); group && *group; ++group) {
    const Strv names(g_key_file_get_keys(file, *group, nullptr, nullptr));
    SettingsKey* key = FindKey(keys, *group);
    if (!key) {
      keys.push_back(SettingsKey{*group, {}});
      key = &keys.back();
    }
    for (gchar** name = names.get(); name && *name; ++name) {
      // A value that is not UTF-8, or whose escapes do not parse, is skipped alone.
      gchar* text = g_key_file_get_string(file, *group, *name, nullptr);
      if (!text) continue;
      SettingsValue value{*name, "sz", {}};
      const bool ok = TextToBytes(text, value.bytes);
      g_free(text);
      if (ok) PutValue(*key, std::move(value));
    }
  }
  return keys;
}

std::string TextOf(GKeyFile* file) {
  gsize length = 0;
  gchar* data = g_key_file_to_data(file, &length, nullptr);
  std::string text = data ? std::string(data, length) : std::string();
  g_free(data);
  return text;
}

// Only a regular file is read. Something else under the name (a FIFO, a device, a folder) would
// hold start-up in open() or read() for good, so it is not opened at all when a look tells what
// it is, and opened without blocking and looked at again in case it was swapped in between (for
// a regular file O_NONBLOCK changes nothing). A link to a regular file is followed, as people
// keep their settings elsewhere that way.
bool ReadFile(const std::string& path, std::string& text) {
  text.clear();
  struct stat info{};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  char buffer[8192];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxSettingsFileBytes) ok = false;
  }
  ::close(fd);
  if (!ok) text.clear();
  return ok;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Holds the directory's lock file locked for as long as it lives.
class WriteLock {
 public:
  explicit WriteLock(const std::string& path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600)) {
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~WriteLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Puts `text` in place of the settings file: written beside it, flushed to disk and renamed
// over it. The caller holds the lock. False when the file could not be replaced; the old one is
// then unchanged.
bool ReplaceFile(const std::string& directory, const std::string& text) {
  const std::string path = directory + "/" + kFileName;
  const std::string newPath = directory + "/" + kNewFileName;
  // Whatever holds the name is a crashed writer's leftover (the lock is held): it goes, and the
  // new file is made afresh, so that a FIFO or a link there can neither block nor redirect it.
  ::unlink(newPath.c_str());
  const int fd = ::open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(newPath.c_str(), path.c_str()) != 0) {
    ::unlink(newPath.c_str());
    return false;
  }
  // The rename itself lasts only once the directory is on disk too.
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

// True when something is at `path`, or when that cannot be told: only a name that is surely
// free may be written over without a look.
bool Occupied(const std::string& path) {
  struct stat info{};
  return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Moves `from` to `to` unless `to` is taken; false with errno EEXIST when it is.
bool MoveToFreeName(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link is never made over a taken name.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// Puts the settings file that could not be read out of the way of the next write, as
// settings.broken (or settings.broken.2, ...): a single line that GKeyFile refuses, a cut or
// an oversized file would otherwise take every other value of the person's with it. The caller
// holds the lock. False when it stays where it is; nothing may be written over it then.
bool KeepUnreadableFile(const std::string& directory, std::string* keptAs = nullptr) {
  const std::string path = directory + "/" + kFileName;
  for (int n = 1; n <= kBrokenFileNames; ++n) {
    std::string aside = directory + "/" + kBrokenFileName;
    if (n > 1) aside += "." + std::to_string(n);
    if (MoveToFreeName(path, aside)) {
      if (keptAs) *keptAs = aside;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// A file in the former format becomes a keyfile with the same keys and texts, once: a writer
// that got there first has already done it. When it cannot be replaced it stays as it is and is
// still read.
void RewriteOldFile(const std::string& directory) {
  const WriteLock lock(directory + "/" + kLockFileName);
  if (!lock.ok()) return;
  std::string text;
  if (!ReadFile(directory + "/" + kFileName, text) || !IsOldFormat(text)) return;
  const KeyFile file = LoadKeyFile(text);
  if (file) ReplaceFile(directory, TextOf(file.get()));
}

}  // namespace

std::string SettingsDirectory() { return UserConfigHome() + "/" + kProgramDirName; }

std::string FormatSettings(const std::vector<SettingsKey>& keys) {
  KeyFile file(g_key_file_new());
  for (const SettingsKey& key : keys) {
    if (!KeyfileGroupName(key.path)) continue;
    for (const SettingsValue& value : key.values) {
      if (!KeyfileValueName(value.name)) continue;
      const std::string text = BytesToText(value.bytes);
      g_key_file_set_string(file.get(), key.path.c_str(), value.name.c_str(), text.c_str());
    }
  }
  return TextOf(file.get());
}

std::vector<SettingsKey> ParseSettings(std::string_view text) {
  const KeyFile file = LoadKeyFile(text);
  return file ? KeysOf(file.get()) : std::vector<SettingsKey>{};
}

bool ReadSettingsKey(const std::string& directory, const std::string& keyPath,
                     std::vector<SettingsValue>& values) {
  std::string text;
  if (!ReadFile(directory + "/" + kFileName, text)) return false;
  if (IsOldFormat(text)) RewriteOldFile(directory);
  std::vector<SettingsKey> keys = ParseSettings(text);
  SettingsKey* key = FindKey(keys, keyPath);
  if (!key) return false;
  values = std::move(key->values);
  return true;
}

bool WriteSettingsValue(const std::string& directory, const std::string& keyPath,
                        const SettingsValue& value) {
  if (!KeyfileGroupName(keyPath) || !KeyfileValueName(value.name)) return false;
  if (!MakeDirectories(directory, 0700)) return false;
  const WriteLock lock(directory + "/" + kLockFileName);
  if (!lock.ok()) return false;

  std::string text;
  KeyFile file;
  int dropped = 0;
  const std::string path = directory + "/" + kFileName;
  if (ReadFile(path, text)) file = LoadKeyFile(text, &dropped);
  // A file read only in part is kept whole too: the lines left out may still be worth a look.
  if (!file || dropped > 0) {
    if (Occupied(path) && !KeepUnreadableFile(directory)) return false;
    if (!file) file.reset(g_key_file_new());
  }
  // A name the file already holds in another letter case is the same value: names compare
  // without regard to ASCII case.
  const Strv groups(g_key_file_get_groups(file.get(), nullptr));
  const std::string group = Spelling(groups.get(), keyPath);
  const Strv names(g_key_file_get_keys(file.get(), group.c_str(), nullptr, nullptr));
  const std::string name = Spelling(names.get(), value.name);
  g_key_file_set_string(file.get(), group.c_str(), name.c_str(), BytesToText(value.bytes).c_str());
  return ReplaceFile(directory, TextOf(file.get()));
}

SettingsFileCheck CheckSettingsFile(const std::string& directory) {
  SettingsFileCheck check;
  const std::string path = directory + "/" + kFileName;
  if (!Occupied(path)) return check;
  const WriteLock lock(directory + "/" + kLockFileName);
  if (!lock.ok()) return check;
  std::string text;
  KeyFile file;
  if (ReadFile(path, text)) {
    file = LoadKeyFile(text, &check.droppedLines);
    if (file && check.droppedLines == 0) return check;
  } else if (!Occupied(path)) {
    return check;  // gone since the first look
  }
  check.unreadable = !file;
  if (!KeepUnreadableFile(directory, &check.keptAs)) return check;
  // What could be read goes back in place at once, so that the next start has nothing to say.
  if (file) ReplaceFile(directory, TextOf(file.get()));
  return check;
}

bool SwitchIsOn(const std::vector<SettingsValue>& values, std::string_view name,
                std::size_t limitBytes) {
  for (const SettingsValue& value : values) {
    if (!SameAsciiNoCase(value.name, name)) continue;
    if (value.bytes.size() > limitBytes) return false;
    const std::string text =
        WideToUtf8(Utf16LeToWide(value.bytes, limitBytes / 2 == 0 ? 0 : limitBytes / 2 - 1));
    for (const char* on : {"true", "yes", "on", "1"})
      if (SameAsciiNoCase(text, on)) return true;
    return false;
  }
  return false;
}

}  // namespace platform
