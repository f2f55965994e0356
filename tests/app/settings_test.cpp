#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/settings.h"
#include "platform/user_dirs.h"
#include "settings_fixture.h"
#include "platform/trace.h"
#include "tests/scoped_variable.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"

using app::ReadSetting;
using app::WriteSetting;

namespace {

const std::string kKey = "Software\\Quillmere\\Halcyonparcels";

// UTF-16LE bytes of an ASCII text with its NUL, as the settings file hands a text out.
std::vector<std::uint8_t> Utf16(const std::string& text) {
  std::vector<std::uint8_t> bytes(2 * text.size() + 2, 0);
  for (std::size_t i = 0; i < text.size(); ++i) bytes[2 * i] = static_cast<std::uint8_t>(text[i]);
  return bytes;
}

// A value as a person or another tool might write it: a line of the keyfile, any length.
void Plant(const std::string& dir, const std::string& name, const std::string& text) {
  ASSERT_TRUE(platform::WriteSettingsValue(dir, kKey, {name, "sz", Utf16(text)}));
}

std::optional<platform::SettingsValue> Stored(const std::string& dir, const std::string& name) {
  std::vector<platform::SettingsValue> values;
  if (!platform::ReadSettingsKey(dir, kKey, values)) return std::nullopt;
  for (auto& v : values)
    if (v.name == name) return v;
  return std::nullopt;
}

std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The store folder that field 123 shows while nobody chose one.
std::wstring DefaultStoreFolder() {
  const std::string folder = platform::DefaultStoreDirectory();
  return std::wstring(folder.begin(), folder.end());
}

TEST_F(SettingsTest, FirstRunLoadsNothingButTheDefaultStoreFolderAndCreatesNoFile) {
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"");
  EXPECT_EQ(Text(ids::kIdcStorePath), DefaultStoreFolder());
  EXPECT_EQ(app::State().browseDirectory, L"\\");
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
  // Neither is the folder made before a file arrives, nor is it stored as the user's choice.
  EXPECT_FALSE(std::filesystem::exists(platform::DefaultStoreDirectory()));
}

// The default store folder stands in for a missing Directory value only: a folder the user
// chose shows as it is, and a value emptied by hand stays empty, so that the receiver still
// says "You must set store path first.".
TEST_F(SettingsTest, TheDefaultStoreFolderShowsOnlyWithoutADirectoryValue) {
  const struct {
    const char* name;
    std::optional<std::string> directory;  // none: no such value
    bool otherValue;
    std::wstring shown;
  } rows[] = {
      {"no settings file", std::nullopt, false, DefaultStoreFolder()},
      {"a file without Directory", std::nullopt, true, DefaultStoreFolder()},
      {"a chosen folder", "/srv/store", true, L"/srv/store"},
      {"an emptied value", "", true, L""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(SettingsDir());
    if (row.otherValue) Plant(SettingsDir(), "IP", "10.0.0.3");
    if (row.directory) Plant(SettingsDir(), "Directory", *row.directory);
    OpenMainWindow();
    EXPECT_EQ(Text(ids::kIdcStorePath), row.shown);
    MainWindowTest::TearDown();
  }
}

TEST_F(SettingsTest, SendStoresTheRecipientCutToFifteenCharactersInSixtySixBytes) {
  OpenMainWindow();
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"192.168.100.200:2904");
  Command(ids::kIdcSend);
  // Send starts the sending thread; with nothing selected it ends after its error box.
  EXPECT_TRUE(WaitFor([&] {
    loop_.RunPending();
    return !view_.Boxes().empty() && SendEnded();
  }));

  const auto ip = Stored(SettingsDir(), "IP");
  ASSERT_TRUE(ip);
  // 15 characters: the text as it fits its 66 bytes (with its NUL and filler), a line of its own.
  EXPECT_EQ(ip->bytes, Utf16("192.168.100.200"));
  EXPECT_EQ(ip->type, "sz");
  EXPECT_NE(ReadWhole(SettingsPath()).find("\nIP=192.168.100.200\n"), std::string::npos);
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

// Each value keeps what fits its fixed byte count with the NUL: 259 characters of 520 bytes, 32
// of 66. The file holds the text alone, as a line a person reads.
TEST_F(SettingsTest, EveryValueIsCutToFitItsFixedByteCount) {
  const struct {
    const char* name;
    std::wstring text;
    std::size_t bytes;
    std::string expected;
  } rows[] = {
      {"LastFile", L"/", 520, "/"},
      {"Directory", L"", 520, ""},
      {"IP", L"10.0.0.1", 66, "10.0.0.1"},
      {"IP", std::wstring(40, L'a'), 66, std::string(32, 'a')},
      {"Directory", L"/" + std::wstring(300, L'd'), 520, "/" + std::string(258, 'd')},
  };
  for (const auto& row : rows) {
    WriteSetting(std::wstring(row.name, row.name + std::strlen(row.name)), row.text, row.bytes);
    const auto v = Stored(SettingsDir(), row.name);
    ASSERT_TRUE(v) << row.name;
    EXPECT_EQ(v->bytes, Utf16(row.expected)) << row.name << " " << row.bytes;
    EXPECT_NE(ReadWhole(SettingsPath()).find(std::string(row.name) + "=" + row.expected + "\n"),
              std::string::npos)
        << row.name;
  }
}

TEST_F(SettingsTest, TextsOutsideAsciiComeBackUnchanged) {
  // U+1F4C1 needs a surrogate pair in UTF-16.
  const std::wstring path = L"/home/z\u00fcrich/\U0001F4C1/";
  WriteSetting(L"LastFile", path, 520);
  const auto v = Stored(SettingsDir(), "LastFile");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->bytes.size(), 2u * (path.size() + 1 + 1));  // one unit more for the pair
  // UTF-8 in the file, as an editor shows it.
  EXPECT_NE(ReadWhole(SettingsPath()).find("LastFile=/home/z\xc3\xbcrich/\xf0\x9f\x93\x81/\n"),
            std::string::npos);
  OpenMainWindow();
  EXPECT_EQ(app::State().browseDirectory, L"\\home\\z\u00fcrich\\\U0001F4C1\\");
}

TEST_F(SettingsTest, StoredValuesLoadIntoTheirPlaces) {
  WriteSetting(L"Directory", L"/srv/incoming", 520);
  WriteSetting(L"IP", L"10.1.2.3", 66);
  WriteSetting(L"LastFile", L"/home/", 520);
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcStorePath), L"/srv/incoming");
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"10.1.2.3");
  EXPECT_EQ(app::State().browseDirectory, L"\\home\\");
}

// A LastFile still in device form, as files of the former format hold it, loads and is stored
// again as the user reads it.
TEST_F(SettingsTest, ALastFileInDeviceFormIsStoredAgainAsTheUserReadsIt) {
  Plant(SettingsDir(), "LastFile", "\\srv\\docs\\");
  OpenMainWindow();
  EXPECT_EQ(app::State().browseDirectory, L"\\srv\\docs\\");
  std::wstring text;
  EXPECT_TRUE(ReadSetting(L"LastFile", 520, text));
  EXPECT_EQ(text, L"/srv/docs/");
}

// Values planted as another tool could write them: each is skipped alone when it is missing or
// longer than its read limit, and the others still load. A text's size is its UTF-16 units and
// its NUL: Directory and LastFile read up to 259 characters (520 bytes), IP up to 49 (100 bytes).
TEST_F(SettingsTest, AValuePastItsReadLimitIsSkippedWhileTheOthersLoad) {
  struct Row {
    const char* name;
    std::size_t directoryChars, ipChars, lastFileChars;  // 0: value missing
    bool directory, ip, lastFile;                         // loaded
  };
  const Row rows[] = {
      {"all at their limits", 259, 49, 259, true, true, true},
      {"Directory of 522 bytes", 260, 7, 100, false, true, true},
      {"Directory of 600 bytes", 299, 7, 100, false, true, true},
      {"IP of 102 bytes", 100, 50, 100, true, false, true},
      {"LastFile of 522 bytes", 100, 7, 260, true, true, false},
      {"only IP", 0, 7, 0, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(SettingsDir());
    const std::string directory =
        "/" + std::string(std::max<std::size_t>(row.directoryChars, 1) - 1, 'd');
    const std::string ip(row.ipChars, '1');
    const std::size_t ls = std::max<std::size_t>(row.lastFileChars, 2) - 2;
    const std::string lastFile = "/" + std::string(ls, 'l') + "/";
    if (row.directoryChars) Plant(SettingsDir(), "Directory", directory);
    if (row.ipChars) Plant(SettingsDir(), "IP", ip);
    if (row.lastFileChars) Plant(SettingsDir(), "LastFile", lastFile);
    OpenMainWindow();
    EXPECT_EQ(Text(ids::kIdcStorePath), row.directory ? Wide(directory) : DefaultStoreFolder());
    EXPECT_EQ(Text(ids::kIdcRecipientIp), row.ip ? Wide(ip) : L"");
    EXPECT_EQ(app::State().browseDirectory,
              row.lastFile ? L"\\" + std::wstring(ls, L'l') + L"\\" : L"\\");
    MainWindowTest::TearDown();
  }
}

TEST_F(SettingsTest, AnEmptyLastFileKeepsTheRoot) {
  Plant(SettingsDir(), "LastFile", "");
  OpenMainWindow();
  EXPECT_EQ(app::State().browseDirectory, L"\\");
}

TEST_F(SettingsTest, ALeftoverFromAnInterruptedWriteNeverBreaksTheFile) {
  WriteSetting(L"IP", L"10.0.0.7", 66);
  WriteSetting(L"Directory", L"/srv/store", 520);
  const std::string whole = ReadWhole(SettingsPath());
  // A writer that died before its rename leaves its half-written new file behind.
  std::ofstream(SettingsDir() + "/settings.new", std::ios::binary) << "[Software\\Quill";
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
  WriteSetting(L"LastFile", L"/home/", 520);
  const std::string whole = ReadWhole(SettingsPath());
  // Every cut of the file, as a disk failure might leave it: a text file has no count to tell a
  // cut line, so a value loads whole, not at all, or, on the line where the cut fell, as the
  // part of its text before the cut.
  const struct {
    const wchar_t* name;
    std::size_t limit;
    std::wstring text;
    const char* line;
  } values[] = {{L"Directory", 520, L"/srv/store", "Directory="},
                {L"IP", 100, L"10.0.0.7", "IP="},
                {L"LastFile", 520, L"/home/", "LastFile="}};
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << whole.substr(0, cut);
    for (const auto& v : values) {
      std::wstring text;
      if (!ReadSetting(v.name, v.limit, text)) continue;
      const std::size_t line = whole.find(v.line);
      const std::size_t end = whole.find('\n', line);
      if (cut > line && cut < end) {
        EXPECT_EQ(v.text.rfind(text, 0), 0u) << cut;
      } else {
        EXPECT_EQ(text, v.text) << cut;
      }
    }
  }
  // A value that is not UTF-8 in place of the IP line: the other two still load.
  std::string damaged = whole;
  const std::size_t at = damaged.find("IP=");
  ASSERT_NE(at, std::string::npos);
  damaged.replace(at, 11, "IP=zz\x01\xff\xfe");
  std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << damaged;
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcStorePath), L"/srv/store");
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"");
  EXPECT_EQ(app::State().browseDirectory, L"\\home\\");
}

// The file of the former format (hex-encoded UTF-16 with its filler, and LastFile in device
// form) loads as it did, and is rewritten once as a keyfile a person can read.
TEST_F(SettingsTest, AFileOfTheFormerFormatLoadsAndIsRewrittenAsAKeyfile) {
  std::filesystem::create_directories(SettingsDir());
  auto hex = [](const std::string& text, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
      const unsigned char b = i % 2 == 0 && i / 2 < text.size() ? text[i / 2] : 0;
      out += digits[b >> 4];
      out += digits[b & 15];
    }
    return out;
  };
  std::ofstream(SettingsPath(), std::ios::binary)
      << "Halcyonparcels settings 1\n[Software\\Quillmere\\Halcyonparcels]\n"
      << "Directory=sz:520:" << hex("/srv/store/", 520) << "\n"
      << "IP=sz:66:" << hex("10.0.0.7", 66) << "\n"
      << "LastFile=sz:520:" << hex("\\home\\docs\\", 520) << "\n"
      << "AdServer=\"ads.example.org:8080\"\n";
  OpenMainWindow();
  EXPECT_EQ(Text(ids::kIdcStorePath), L"/srv/store/");
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"10.0.0.7");
  EXPECT_EQ(app::State().browseDirectory, L"\\home\\docs\\");
  const std::string now = ReadWhole(SettingsPath());
  EXPECT_EQ(now,
            "[Software\\Quillmere\\Halcyonparcels]\n"
            "Directory=/srv/store/\n"
            "IP=10.0.0.7\n"
            "LastFile=/home/docs/\n"
            "AdServer=ads.example.org:8080\n");
  // Read again, it stays as it is.
  std::wstring text;
  EXPECT_TRUE(ReadSetting(L"AdServer", 520, text));
  EXPECT_EQ(text, L"ads.example.org:8080");
  EXPECT_EQ(ReadWhole(SettingsPath()), now);
}

// One stray line costs only itself: every other setting loads, the file is kept whole aside, and
// the status line says so once, after the receiver has told that it runs.
TEST_F(SettingsTest, AStrayLineCostsOnlyItselfAndTheStatusLineSaysSoOnce) {
  hptest::TempDir trace;
  ASSERT_TRUE(trace.ok());
  const hptest::ScopedVariable tracing(kTraceVariable, (trace.path() / "trace").string());
  const std::string text =
      "[Software\\Quillmere\\Halcyonparcels]\nDirectory=" + (home_.path() / "store").string() +
      "\nIP=10.0.0.7\nthis line has no equals sign\nAskBeforeReceiving=true\n";
  std::filesystem::create_directories(SettingsDir());
  std::ofstream(SettingsPath(), std::ios::binary) << text;
  options_.startServer = true;
  OpenMainWindow();
  loop_.RunPending();
  EXPECT_EQ(Text(ids::kIdcStorePath), Wide((home_.path() / "store").string()));
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"10.0.0.7");
  EXPECT_TRUE(app::ReadAskBeforeReceivingSetting());
  EXPECT_EQ(Text(ids::kIdcStatus), L"1 settings line dropped; see settings.broken");
  EXPECT_EQ(ReadWhole(SettingsDir() + "/settings.broken"), text);
  EXPECT_NE(ReadWhole((trace.path() / "trace").string())
                .find("Settings: 1 settings line dropped; the whole file is kept as " +
                      SettingsDir() + "/settings.broken\n"),
            std::string::npos);

  // The next start finds a whole file and says nothing of it.
  MainWindowTest::TearDown();
  OpenMainWindow();
  loop_.RunPending();
  EXPECT_EQ(Text(ids::kIdcStatus), L"Server running");
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"10.0.0.7");
  EXPECT_FALSE(std::filesystem::exists(SettingsDir() + "/settings.broken.2"));
}

TEST_F(SettingsTest, AFileThatCannotBeReadAtAllIsNamedOnTheStatusLine) {
  std::filesystem::create_directories(SettingsPath());  // a folder where the file belongs
  OpenMainWindow();
  loop_.RunPending();
  EXPECT_EQ(Text(ids::kIdcStatus), L"Settings file unreadable; see settings.broken");
  EXPECT_TRUE(std::filesystem::is_directory(SettingsDir() + "/settings.broken"));
}

}  // namespace
