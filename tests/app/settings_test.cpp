#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/settings.h"
#include "settings_fixture.h"
#include "tests/wait.h"

namespace {

const std::string kKey = "Software\\Quillmere\\Halcyonparcels";

// UTF-16LE bytes of an ASCII text with its NUL, filled with NULs up to `size` bytes.
std::vector<std::uint8_t> Utf16(const std::string& text, std::size_t size) {
  std::vector<std::uint8_t> bytes(size, 0);
  for (std::size_t i = 0; i < text.size() && 2 * i + 1 < size; ++i)
    bytes[2 * i] = static_cast<std::uint8_t>(text[i]);
  return bytes;
}

// A value as another tool might write it: any size, no NUL filler rules.
void Plant(const std::string& dir, const std::string& name, std::vector<std::uint8_t> bytes) {
  ASSERT_TRUE(platform::WriteSettingsValue(dir, kKey, {name, "sz", std::move(bytes)}));
}

std::optional<platform::SettingsValue> Stored(const std::string& dir, const std::string& name) {
  std::vector<platform::SettingsValue> values;
  if (!platform::ReadSettingsKey(dir, kKey, values)) return std::nullopt;
  for (auto& v : values)
    if (v.name == name) return v;
  return std::nullopt;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SettingsTest, FirstRunLoadsNothingAndCreatesNoFile) {
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"");
  EXPECT_EQ(Text(ids::kIdcStorePath), L"");
  EXPECT_EQ(app().browseDirectory, L"\\");
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(SettingsTest, SendStoresTheRecipientCutToFifteenCharactersInSixtySixBytes) {
  OpenMainWindow();
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"192.168.100.200:2904");
  Command(ids::kIdcSend);
  // Send starts the sending thread; with nothing selected it ends after its error box.
  EXPECT_TRUE(WaitFor([&] {
    loop_.RunPending();
    return !view_.Boxes().empty() && !app().sending.load();
  }));

  const auto ip = Stored(SettingsDir(), "IP");
  ASSERT_TRUE(ip);
  // 15 characters, their NUL and 17 NUL units of filler.
  EXPECT_EQ(ip->bytes, Utf16("192.168.100.200", 66));
  EXPECT_EQ(ip->type, "sz");
  std::wstring text;
  EXPECT_TRUE(ReadSetting(L"IP", 100, text));
  EXPECT_EQ(text, L"192.168.100.200");
  // The first write made the key with that one value.
  std::vector<platform::SettingsValue> values;
  ASSERT_TRUE(platform::ReadSettingsKey(SettingsDir(), kKey, values));
  EXPECT_EQ(values.size(), 1u);
  struct stat info{};
  ASSERT_EQ(::stat(SettingsPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SettingsTest, EveryValueIsWrittenWithItsFixedByteCount) {
  const struct {
    const char* name;
    std::wstring text;
    std::size_t bytes;
    std::vector<std::uint8_t> expected;
  } rows[] = {
      {"LastFile", L"\\", 520, Utf16("\\", 520)},
      {"Directory", L"", 520, Utf16("", 520)},
      {"IP", L"10.0.0.1", 66, Utf16("10.0.0.1", 66)},
      // A text too long for its fixed size keeps room for its NUL.
      {"IP", std::wstring(40, L'a'), 66, Utf16(std::string(32, 'a'), 66)},
  };
  for (const auto& row : rows) {
    WriteSetting(std::wstring(row.name, row.name + std::strlen(row.name)), row.text, row.bytes);
    const auto v = Stored(SettingsDir(), row.name);
    ASSERT_TRUE(v) << row.name;
    EXPECT_EQ(v->bytes, row.expected) << row.name << " " << row.bytes;
  }
}

TEST_F(SettingsTest, TextsOutsideAsciiComeBackUnchanged) {
  // U+1F4C1 needs a surrogate pair in UTF-16.
  const std::wstring path = L"/home/z\u00fcrich/\U0001F4C1/";
  WriteSetting(L"LastFile", path, 520);
  const auto v = Stored(SettingsDir(), "LastFile");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->bytes.size(), 520u);
  OpenMainWindow();
  EXPECT_EQ(app().browseDirectory, path);
}

TEST_F(SettingsTest, StoredValuesLoadIntoTheirPlaces) {
  WriteSetting(L"Directory", L"/srv/incoming", 520);
  WriteSetting(L"IP", L"10.1.2.3", 66);
  WriteSetting(L"LastFile", L"\\home\\", 520);
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcStorePath), L"/srv/incoming");
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"10.1.2.3");
  EXPECT_EQ(app().browseDirectory, L"\\home\\");
}

// Values planted as another tool could write them: each is skipped alone when it is missing or
// longer than its read limit, and the others still load.
TEST_F(SettingsTest, AValuePastItsReadLimitIsSkippedWhileTheOthersLoad) {
  struct Row {
    const char* name;
    std::size_t directoryBytes, ipBytes, lastFileBytes;  // 0: value missing
    std::wstring directory, ip, browse;
  };
  const Row rows[] = {
      {"all at their limits", 520, 100, 520, L"/d", L"1.2.3.4", L"\\l\\"},
      {"Directory of 521 bytes", 521, 66, 520, L"", L"1.2.3.4", L"\\l\\"},
      {"Directory of 600 bytes", 600, 66, 520, L"", L"1.2.3.4", L"\\l\\"},
      {"IP of 101 bytes", 520, 101, 520, L"/d", L"", L"\\l\\"},
      {"LastFile of 522 bytes", 520, 66, 522, L"/d", L"1.2.3.4", L"\\"},
      {"only IP", 0, 66, 0, L"", L"1.2.3.4", L"\\"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(SettingsDir());
    if (row.directoryBytes) Plant(SettingsDir(), "Directory", Utf16("/d", row.directoryBytes));
    if (row.ipBytes) Plant(SettingsDir(), "IP", Utf16("1.2.3.4", row.ipBytes));
    if (row.lastFileBytes) Plant(SettingsDir(), "LastFile", Utf16("\\l\\", row.lastFileBytes));
    OpenMainWindow();
    EXPECT_EQ(Text(ids::kIdcStorePath), row.directory);
    EXPECT_EQ(Text(ids::kIdcRecipientIp), row.ip);
    EXPECT_EQ(app().browseDirectory, row.browse);
    MainWindowTest::TearDown();
  }
}

TEST_F(SettingsTest, AnEmptyLastFileKeepsTheRootAndAValueWithoutNulStopsAtItsLimit) {
  Plant(SettingsDir(), "LastFile", Utf16("", 520));
  // 260 units and no NUL at all: the text keeps room for the terminator.
  Plant(SettingsDir(), "Directory", std::vector<std::uint8_t>(520, 'x'));
  OpenMainWindow();
  EXPECT_EQ(app().browseDirectory, L"\\");
  EXPECT_EQ(Text(ids::kIdcStorePath).size(), 259u);
}

TEST_F(SettingsTest, ALeftoverFromAnInterruptedWriteNeverBreaksTheFile) {
  WriteSetting(L"IP", L"10.0.0.7", 66);
  WriteSetting(L"Directory", L"/srv/store", 520);
  const std::string whole = ReadWhole(SettingsPath());
  // A writer that died before its rename leaves its half-written new file behind.
  std::ofstream(SettingsDir() + "/settings.new", std::ios::binary) << "Halcyonparcels settings 1\n[Soft";
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"10.0.0.7");
  EXPECT_EQ(Text(ids::kIdcStorePath), L"/srv/store");
  EXPECT_EQ(ReadWhole(SettingsPath()), whole);
  // The next write replaces the leftover and keeps the other value.
  WriteSetting(L"IP", L"10.0.0.8", 66);
  std::wstring text;
  EXPECT_TRUE(ReadSetting(L"IP", 100, text));
  EXPECT_EQ(text, L"10.0.0.8");
  EXPECT_TRUE(ReadSetting(L"Directory", 520, text));
  EXPECT_EQ(text, L"/srv/store");
  EXPECT_FALSE(std::filesystem::exists(SettingsDir() + "/settings.new"));
}

TEST_F(SettingsTest, AWriteThatCannotFinishLeavesTheOldFileWhole) {
  WriteSetting(L"IP", L"10.0.0.7", 66);
  const std::string whole = ReadWhole(SettingsPath());
  // The new file cannot be made, so the write stops before its rename.
  std::filesystem::create_directory(SettingsDir() + "/settings.new");
  WriteSetting(L"IP", L"10.0.0.9", 66);
  EXPECT_EQ(ReadWhole(SettingsPath()), whole);
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"10.0.0.7");
}

// A reader meets either the old file or the new one, never a mix or a part of one.
TEST_F(SettingsTest, AReaderDuringWritesAlwaysSeesAWholeValue) {
  WriteSetting(L"Directory", L"/srv/" + std::wstring(200, L'a'), 520);
  std::atomic<bool> done{false};
  std::atomic<int> bad{0};
  std::thread reader([&] {
    while (!done.load()) {
      std::wstring text;
      if (!ReadSetting(L"Directory", 520, text) ||
          (text != L"/srv/" + std::wstring(200, L'a') && text != L"/srv/" + std::wstring(200, L'b')))
        ++bad;
    }
  });
  for (int i = 0; i < 100; ++i)
    WriteSetting(L"Directory", L"/srv/" + std::wstring(200, i % 2 ? L'a' : L'b'), 520);
  done = true;
  reader.join();
  EXPECT_EQ(bad.load(), 0);
}

TEST_F(SettingsTest, ADamagedFileLoadsWhatIsWholeAndNeverCrashes) {
  WriteSetting(L"Directory", L"/srv/store", 520);
  WriteSetting(L"IP", L"10.0.0.7", 66);
  WriteSetting(L"LastFile", L"\\home\\", 520);
  const std::string whole = ReadWhole(SettingsPath());
  // Every cut of the file, as a disk failure might leave it: a cut value line is skipped, never
  // loaded short.
  for (std::size_t cut = 0; cut <= whole.size(); cut += 7) {
    std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << whole.substr(0, cut);
    std::wstring text;
    if (ReadSetting(L"Directory", 520, text)) {
      EXPECT_EQ(text, L"/srv/store") << cut;
    }
    if (ReadSetting(L"IP", 100, text)) {
      EXPECT_EQ(text, L"10.0.0.7") << cut;
    }
    if (ReadSetting(L"LastFile", 520, text)) {
      EXPECT_EQ(text, L"\\home\\") << cut;
    }
  }
  // Garbage in place of the IP line: the other two still load.
  std::string damaged = whole;
  const std::size_t at = damaged.find("IP=");
  ASSERT_NE(at, std::string::npos);
  damaged.replace(at, 12, "IP=sz:66:zz\x01\xff");
  std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << damaged;
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcStorePath), L"/srv/store");
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"");
  EXPECT_EQ(app().browseDirectory, L"\\home\\");
}

}  // namespace
