// The settings store: texts kept between runs under one key of the per-user settings file, each
// bounded by the fixed UTF-16 byte count the file keeps for its value.
#include "app/settings.h"

#include <cstdint>
#include <vector>

#include "app/state.h"
#include "app/status.h"
#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/settings_file.h"
#include "platform/trace.h"
#include "platform/user_dirs.h"
#include "resources/ids.h"

namespace app {

namespace {

// Sizes stored: the IP text's 33 UTF-16 units, a path's 260.
constexpr std::size_t kIpBytes = 66;
constexpr std::size_t kPathBytes = 2 * platform::kPathUnits;
// Limits read with: the IP's is larger than its stored size.
constexpr std::size_t kDirectoryLimit = kPathBytes;
constexpr std::size_t kIpLimit = 100;
constexpr std::size_t kLastFileLimit = kPathBytes;
constexpr std::size_t kAdServerLimit = 520;
constexpr std::size_t kGeometryBytes = 64;
// A switch: "false" and its kin with room to spare.
constexpr std::size_t kSwitchLimit = 32;

// One value of an opened key, skipped when missing or longer than its read limit. The limit
// leaves room for the NUL, so the text holds at most limit / 2 - 1 characters.
bool TakeValue(const std::vector<platform::SettingsValue>& values, const std::wstring& name,
               std::size_t limitBytes, std::wstring& text) {
  text.clear();
  const std::string wanted = platform::WideToUtf8(name);
  for (const platform::SettingsValue& v : values) {
    // Value names do not depend on ASCII case: a file edited by hand may spell them otherwise.
    if (!platform::SameAsciiNoCase(v.name, wanted)) continue;
    if (v.bytes.size() > limitBytes) return false;
    text = platform::Utf16LeToWide(v.bytes, limitBytes / 2 == 0 ? 0 : limitBytes / 2 - 1);
    return true;
  }
  return false;
}

bool OpenKey(std::vector<platform::SettingsValue>& values) {
  return platform::ReadSettingsKey(platform::SettingsDirectory(),
                                   platform::WideToUtf8(kSettingsKeyPath), values);
}

}  // namespace

void WriteSetting(const std::wstring& name, const std::wstring& text, std::size_t bytes) {
  platform::SettingsValue value;
  value.name = platform::WideToUtf8(name);
  value.type = "sz";
  value.bytes = platform::WideToUtf16Le(text, bytes);
  // A value that cannot be stored is lost quietly; the program goes on without it.
  (void)platform::WriteSettingsValue(platform::SettingsDirectory(),
                                     platform::WideToUtf8(kSettingsKeyPath), value);
}

bool ReadSetting(const std::wstring& name, std::size_t limitBytes, std::wstring& text) {
  text.clear();
  std::vector<platform::SettingsValue> values;
  return OpenKey(values) && TakeValue(values, name, limitBytes, text);
}

void SaveIpSetting(const std::wstring& address) { WriteSetting(L"IP", address, kIpBytes); }

void SaveDirectorySetting(const std::wstring& path) {
  WriteSetting(L"Directory", path, kPathBytes);
}

void SaveLastFileSetting(const std::wstring& directory) {
  WriteSetting(L"LastFile", directory, kPathBytes);
}

void SaveWindowGeometrySetting(const std::wstring& text) {
  WriteSetting(L"WindowGeometry", text, kGeometryBytes);
}

bool ReadWindowGeometrySetting(std::wstring& text) {
  return ReadSetting(L"WindowGeometry", kGeometryBytes, text);
}

bool ReadAdServerSetting(std::wstring& text) {
  return ReadSetting(L"AdServer", kAdServerLimit, text);
}

bool ReadAskBeforeReceivingSetting() {
  std::vector<platform::SettingsValue> values;
  return OpenKey(values) && platform::SwitchIsOn(values, "AskBeforeReceiving", kSwitchLimit);
}

bool ReadKeepBothNamesSetting() {
  std::vector<platform::SettingsValue> values;
  return OpenKey(values) && platform::SwitchIsOn(values, "KeepBothNames", kSwitchLimit);
}

void SaveKeepBothNamesSetting(bool keepBoth) {
  WriteSetting(L"KeepBothNames", keepBoth ? L"true" : L"false", kSwitchLimit);
}

bool ReadSecurePeersOnlySetting() {
  std::vector<platform::SettingsValue> values;
  return OpenKey(values) && platform::SwitchIsOn(values, "SecurePeersOnly", kSwitchLimit);
}

void SaveSecurePeersOnlySetting(bool on) {
  WriteSetting(L"SecurePeersOnly", on ? L"true" : L"false", kSwitchLimit);
}

namespace {

// What the person is told of a settings file read in part or not at all: the lines lost, and
// the name the whole file is now kept under (the trace has its path). Short enough for one line
// of the status line.
std::wstring SettingsFileNotice(const platform::SettingsFileCheck& check) {
  if (check.droppedLines == 0 && !check.unreadable) return {};
  const int lines = check.droppedLines;
  std::string text = check.unreadable ? "Settings file unreadable"
                                      : std::to_string(lines) + " settings line" +
                                            (lines == 1 ? "" : "s") + " dropped";
  if (check.keptAs.empty()) {
    Trace("Settings: " + text + "; the file could not be kept aside");
    text += ".";
  } else {
    Trace("Settings: " + text + "; the whole file is kept as " + check.keptAs);
    const std::size_t slash = check.keptAs.rfind('/');
    text += "; see " + (slash == std::string::npos ? check.keptAs : check.keptAs.substr(slash + 1));
  }
  std::wstring wide;
  platform::Utf8ToWide(text, wide);
  return wide;
}

}  // namespace

std::wstring LoadSettings() {
  const std::wstring notice =
      SettingsFileNotice(platform::CheckSettingsFile(platform::SettingsDirectory()));
  std::vector<platform::SettingsValue> values;
  const bool opened = OpenKey(values);
  std::wstring text;
  if (opened && TakeValue(values, L"Directory", kDirectoryLimit, text)) {
    SetMainField(ids::kIdcStorePath, text);
  } else {
    // Nobody chose a store folder yet: received files go to the default one, which the receiver
    // makes when the first of them arrives. Only the user's own choice is stored.
    std::wstring folder;
    if (platform::MultiByteToWide(platform::DefaultStoreDirectory(), folder))
      SetMainField(ids::kIdcStorePath, folder);
  }
  if (!opened) return notice;
  if (TakeValue(values, L"IP", kIpLimit, text)) SetMainField(ids::kIdcRecipientIp, text);
  if (TakeValue(values, L"LastFile", kLastFileLimit, text) && !text.empty()) {
    // Kept as the user reads paths; a value still in device form is stored so once.
    app::State().browseDirectory = platform::DisplayToDevicePath(text);
    if (text.find(L'\\') != std::wstring::npos)
      SaveLastFileSetting(platform::DeviceToDisplayPath(text));
  }
  return notice;
}

}  // namespace app
