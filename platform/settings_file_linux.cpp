#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/user_dirs.h"

namespace platform {
namespace {

constexpr std::string_view kMagic = "Halcyonparcels settings 1";
constexpr const char* kFileName = "settings";
// Written and renamed under the lock, so one fixed name suffices; one left by a crash is
// simply overwritten by the next write.
constexpr const char* kNewFileName = "settings.new";
constexpr const char* kLockFileName = "settings.lock";

bool PlainByte(unsigned char c) {
  return c > 0x20 && c < 0x7F && c != '%' && c != '=' && c != '[' && c != ']' && c != ':';
}

std::string Encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (PlainByte(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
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

// name="text" as a person writes it: a UTF-16 text with its NUL, as the program would store it.
bool ParseQuotedText(std::string_view quoted, SettingsValue& value) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  const std::string_view text = quoted.substr(1, quoted.size() - 2);
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  std::wstring wide;
  if (!Utf8ToWide(text, wide)) return false;
  value.type = "sz";
  value.bytes.clear();
  auto unit = [&](std::uint32_t u) {
    value.bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
    value.bytes.push_back(static_cast<std::uint8_t>(u >> 8));
  };
  for (const wchar_t ch : wide) {
    const auto c = static_cast<std::uint32_t>(ch);
    if (c > 0xFFFF) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
  }
  unit(0);
  return true;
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

bool ReadFile(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info{};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  text.clear();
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
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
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

}  // namespace

std::string SettingsDirectory() { return UserConfigHome() + "/" + kProgramDirName; }

std::string FormatSettings(const std::vector<SettingsKey>& keys) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(kMagic);
  text += '\n';
  for (const SettingsKey& key : keys) {
    text += "[" + Encode(key.path) + "]\n";
    for (const SettingsValue& v : key.values) {
      text += Encode(v.name) + "=" + Encode(v.type) + ":" + std::to_string(v.bytes.size()) + ":";
      for (const std::uint8_t b : v.bytes) {
        text += kHex[b >> 4];
        text += kHex[b & 0xF];
      }
      text += '\n';
    }
  }
  return text;
}

std::vector<SettingsKey> ParseSettings(std::string_view text) {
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
      // Not our file at all: nothing in it is trusted.
      if (line != kMagic) return {};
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

bool ReadSettingsKey(const std::string& directory, const std::string& keyPath,
                     std::vector<SettingsValue>& values) {
  std::string text;
  if (!ReadFile(directory + "/" + kFileName, text)) return false;
  std::vector<SettingsKey> keys = ParseSettings(text);
  SettingsKey* key = FindKey(keys, keyPath);
  if (!key) return false;
  values = std::move(key->values);
  return true;
}

bool WriteSettingsValue(const std::string& directory, const std::string& keyPath,
                        const SettingsValue& value) {
  if (!MakeDirectories(directory, 0700)) return false;
  const WriteLock lock(directory + "/" + kLockFileName);
  if (!lock.ok()) return false;

  const std::string path = directory + "/" + kFileName;
  const std::string newPath = directory + "/" + kNewFileName;
  std::string text;
  std::vector<SettingsKey> keys;
  if (ReadFile(path, text)) keys = ParseSettings(text);
  SettingsKey* key = FindKey(keys, keyPath);
  if (!key) {
    keys.push_back(SettingsKey{keyPath, {}});
    key = &keys.back();
  }
  PutValue(*key, value);
  text = FormatSettings(keys);

  const int fd = ::open(newPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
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

}  // namespace platform
