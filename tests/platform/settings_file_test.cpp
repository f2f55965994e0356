#include "platform/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/temp_dir.h"
#include "tests/wait.h"

namespace {

using platform::SettingsKey;
using platform::SettingsValue;

// UTF-16LE with one NUL, as the file hands a text out.
std::vector<std::uint8_t> Utf16(const std::wstring& text) {
  std::vector<std::uint8_t> bytes;
  for (const wchar_t ch : text) {
    auto c = static_cast<std::uint32_t>(ch);
    auto unit = [&](std::uint32_t u) {
      bytes.insert(bytes.end(), {std::uint8_t(u & 0xff), std::uint8_t(u >> 8)});
    };
    if (c > 0xFFFF) {
      c -= 0x10000;
      unit(0xD800 + (c >> 10));
      unit(0xDC00 + (c & 0x3FF));
    } else {
      unit(c);
    }
  }
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Texts go in as UTF-16 string values and come back the same, each as one readable line.
TEST(SettingsFileTest, TextsWriteAsKeyfileLinesAndReadBackTheSame) {
  const struct {
    const char* name;
    std::wstring text;
    const char* line;  // as the file shows it
  } rows[] = {
      {"address", L"192.168.1.20", "IP=192.168.1.20"},
      {"empty", L"", "IP="},
      {"path", L"/home/u/Downloads/", "IP=/home/u/Downloads/"},
      {"not ASCII", L"/z\u00fcrich/\U0001F4C1", "IP=/z\xc3\xbcrich/\xf0\x9f\x93\x81"},
      {"INI marks", L"a=b;#c[d]", "IP=a=b;#c[d]"},
      {"backslash", L"\\srv\\", "IP=\\\\srv\\\\"},
      {"leading blank", L" x", "IP=\\sx"},
      {"line break", L"a\nb", "IP=a\\nb"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string d = dir.path().string();
    ASSERT_TRUE(platform::WriteSettingsValue(d, "Software\\Quillmere\\Halcyonparcels",
                                             {"IP", "sz", Utf16(row.text)}));
    EXPECT_EQ(ReadWhole(dir.path() / "settings"),
              std::string("[Software\\Quillmere\\Halcyonparcels]\n") + row.line + "\n");
    std::vector<SettingsValue> values;
    ASSERT_TRUE(platform::ReadSettingsKey(d, "Software\\Quillmere\\Halcyonparcels", values));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].name, "IP");
    EXPECT_EQ(values[0].type, "sz");
    EXPECT_EQ(values[0].bytes, Utf16(row.text));
  }
}

// What a value holds after its first NUL is filler, and a lone surrogate is no character.
TEST(SettingsFileTest, AWrittenValueKeepsItsTextUpToTheFirstNul) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string d = dir.path().string();
  std::vector<std::uint8_t> padded = Utf16(L"10.0.0.1");
  padded.resize(66, 0);
  ASSERT_TRUE(platform::WriteSettingsValue(d, "K", {"IP", "sz", padded}));
  ASSERT_TRUE(platform::WriteSettingsValue(d, "K", {"Odd", "sz", {0x41, 0, 0x00, 0xd8, 0x42, 0}}));
  std::vector<SettingsValue> values;
  ASSERT_TRUE(platform::ReadSettingsKey(d, "K", values));
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].bytes, Utf16(L"10.0.0.1"));
  EXPECT_EQ(values[1].bytes, Utf16(L"A\uFFFDB"));
}

// A person's comments and other groups survive the program's writes; names match without
// regard to ASCII case.
TEST(SettingsFileTest, WritesKeepCommentsOtherGroupsAndTheSpellingOfNames) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::ofstream(dir.path() / "settings")
      << "# my banner server\n[software\\quillmere\\halcyonparcels]\n"
         "adserver=ads.example:80\n\n[Other]\nx=1\n";
  const std::string key = "Software\\Quillmere\\Halcyonparcels";
  ASSERT_TRUE(platform::WriteSettingsValue(dir.path().string(), key,
                                           {"AdServer", "sz", Utf16(L"ads.example:8080")}));
  ASSERT_TRUE(
      platform::WriteSettingsValue(dir.path().string(), key, {"IP", "sz", Utf16(L"10.0.0.2")}));
  const std::string text = ReadWhole(dir.path() / "settings");
  for (const char* line : {"# my banner server\n", "[software\\quillmere\\halcyonparcels]\n",
                           "\nadserver=ads.example:8080\n", "\nIP=10.0.0.2\n", "[Other]\nx=1\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.find("AdServer"), std::string::npos);
  EXPECT_LT(text.find("# my banner"), text.find("[software"));
  EXPECT_LT(text.find("IP="), text.find("[Other]"));
}

TEST(SettingsFileTest, NamesAKeyfileCannotHoldAreNotWritten) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string d = dir.path().string();
  for (const char* name : {"", "a=b", "a[b]", "#a", " a", "a\n"})
    EXPECT_FALSE(platform::WriteSettingsValue(d, "K", {name, "sz", Utf16(L"x")})) << name;
  EXPECT_FALSE(platform::WriteSettingsValue(d, "K[1]", {"a", "sz", Utf16(L"x")}));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings"));
  // Formatting leaves them out and keeps the rest.
  const std::string text = platform::FormatSettings(
      {{"K", {{"a=b", "sz", Utf16(L"1")}, {"odd name:%", "sz", Utf16(L"2")}}},
       {"K]", {{"c", "sz", Utf16(L"3")}}}});
  EXPECT_EQ(text, "[K]\nodd name:%=2\n");
  const auto keys = platform::ParseSettings(text);
  ASSERT_EQ(keys.size(), 1u);
  ASSERT_EQ(keys[0].values.size(), 1u);
  EXPECT_EQ(keys[0].values[0].name, "odd name:%");
}

// A hand-edited value that is not UTF-8 is skipped alone; a file that is no keyfile loads
// nothing, and the next write keeps it aside as settings.broken before it writes a new one.
TEST(SettingsFileTest, WhatDoesNotParseLoadsNothingAndIsKeptAsideByTheNextWrite) {
  const auto keys = platform::ParseSettings("[K]\nA=\xff\xfe\nB=ok\n");
  ASSERT_EQ(keys.size(), 1u);
  ASSERT_EQ(keys[0].values.size(), 1u);
  EXPECT_EQ(keys[0].values[0].name, "B");
  for (const char* text : {"no group line\n", "[K\nA=1\n", "\x01\x02"})
    EXPECT_TRUE(platform::ParseSettings(text).empty()) << text;
  EXPECT_TRUE(platform::ParseSettings("").empty());

  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::ofstream(dir.path() / "settings") << "no group line\n";
  std::vector<SettingsValue> values;
  EXPECT_FALSE(platform::ReadSettingsKey(dir.path().string(), "K", values));
  ASSERT_TRUE(platform::WriteSettingsValue(dir.path().string(), "K", {"A", "sz", Utf16(L"1")}));
  EXPECT_EQ(ReadWhole(dir.path() / "settings"), "[K]\nA=1\n");
  EXPECT_EQ(ReadWhole(dir.path() / "settings.broken"), "no group line\n");
}

// One line that GKeyFile refuses costs only that line; the whole file, as the person left it,
// must survive the program's next write. So must a file too large to read, and every earlier
// unreadable file: each write that meets one keeps it under a name of its own.
TEST(SettingsFileTest, AnUnreadableFileIsNeverWrittenOver) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::filesystem::path settings = dir.path() / "settings";
  const std::string person =
      "[Software\\Quillmere\\Halcyonparcels]\nDirectory=/srv/store\nAdServer=ads.example.org\n"
      "a line without its equals sign\n";
  const std::string huge = "[K]\nA=" + std::string(platform::kMaxSettingsFileBytes, 'x') + "\n";
  const std::string unreadable[] = {person, huge, "[K\n"};
  for (const std::string& text : unreadable) {
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << text;
    ASSERT_TRUE(platform::WriteSettingsValue(dir.path().string(), "K", {"A", "sz", Utf16(L"1")}));
    // The lines that parse go on into the new file.
    EXPECT_EQ(ReadWhole(settings),
              std::string(&text == &unreadable[0] ? "[Software\\Quillmere\\Halcyonparcels]\n"
                                                    "Directory=/srv/store\n"
                                                    "AdServer=ads.example.org\n\n"
                                                  : "") +
                  "[K]\nA=1\n");
  }
  EXPECT_EQ(ReadWhole(dir.path() / "settings.broken"), person);
  EXPECT_EQ(ReadWhole(dir.path() / "settings.broken.2"), huge);
  EXPECT_EQ(ReadWhole(dir.path() / "settings.broken.3"), "[K\n");
  // A readable file is simply rewritten, with nothing kept aside.
  ASSERT_TRUE(platform::WriteSettingsValue(dir.path().string(), "K", {"B", "sz", Utf16(L"2")}));
  EXPECT_EQ(ReadWhole(settings), "[K]\nA=1\nB=2\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.broken.4"));
}

// Something other than a regular file under the settings name (a FIFO nobody writes into, a
// folder, a socket, a link to a FIFO) reads as nothing at once, instead of holding start-up in
// open() or read(); the next write keeps it aside as it keeps an unreadable file. A FIFO left
// where the new file is written before its rename blocks nothing either.
TEST(SettingsFileTest, WhatIsNoRegularFileReadsAsNothingAtOnceAndIsKeptAside) {
  enum class Kind { kFifo, kFolder, kSocket, kLinkToFifo, kFifoAsNewFile };
  const struct {
    const char* name;
    Kind kind;
  } rows[] = {{"fifo", Kind::kFifo},
              {"folder", Kind::kFolder},
              {"socket", Kind::kSocket},
              {"link to a fifo", Kind::kLinkToFifo},
              {"fifo as the new file", Kind::kFifoAsNewFile}};
  // A write into a FIFO whose reader is gone fails instead of ending the test program.
  const auto keptSigpipe = std::signal(SIGPIPE, SIG_IGN);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    const std::filesystem::path settings = dir.path() / "settings";
    const std::filesystem::path fifo = dir.path() / "elsewhere";
    int socketFd = -1;
    switch (row.kind) {
      case Kind::kFifo:
        ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
        break;
      case Kind::kFolder:
        std::filesystem::create_directory(settings);
        break;
      case Kind::kSocket: {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(settings.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, settings.c_str());
        ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        break;
      }
      case Kind::kLinkToFifo:
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        std::filesystem::create_symlink(fifo, settings);
        break;
      case Kind::kFifoAsNewFile:
        std::ofstream(settings) << "[K]\nB=2\n";
        ASSERT_EQ(::mkfifo((dir.path() / "settings.new").c_str(), 0600), 0);
        break;
    }
    const bool readable = row.kind == Kind::kFifoAsNewFile;

    // On a thread of its own, so that a read that blocks fails the test instead of hanging it.
    std::atomic<bool> done{false};
    std::atomic<bool> found{false};
    std::atomic<bool> written{false};
    std::thread reader([&] {
      std::vector<SettingsValue> values;
      found = platform::ReadSettingsKey(dir.path().string(), "K", values);
      written = platform::WriteSettingsValue(dir.path().string(), "K", {"A", "sz", Utf16(L"1")});
      done = true;
    });
    const bool finished = WaitFor([&] { return done.load(); });
    EXPECT_TRUE(finished) << "reading or writing the settings blocked";
    // A blocked open() ends when the other side of the FIFO opens: open each one for a moment,
    // as often as it takes, so that the thread ends.
    for (int tries = 0; tries < 10000 && !done; ++tries)
      for (const std::filesystem::path& path : {settings, fifo, dir.path() / "settings.new"}) {
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd < 0) continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::close(fd);
      }
    reader.join();
    if (socketFd >= 0) ::close(socketFd);
    if (!finished) continue;

    EXPECT_EQ(found.load(), readable);
    EXPECT_TRUE(written.load());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(settings)));
    EXPECT_EQ(ReadWhole(settings), readable ? "[K]\nB=2\nA=1\n" : "[K]\nA=1\n");
    if (readable) {
      EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.broken"));
    } else {
      // Kept aside as it was: the FIFO, folder, socket or link itself, not a copy of it.
      const auto kept = std::filesystem::symlink_status(dir.path() / "settings.broken").type();
      EXPECT_NE(kept, std::filesystem::file_type::not_found);
      EXPECT_NE(kept, std::filesystem::file_type::regular);
    }
  }
  std::signal(SIGPIPE, keptSigpipe);
}

// When the unreadable file cannot be kept aside, the write stores nothing and leaves it be.
TEST(SettingsFileTest, AWriteThatCannotKeepTheUnreadableFileStoresNothing) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::ofstream(dir.path() / "settings") << "no group line\n";
  // Every name for the kept file is taken.
  std::filesystem::create_directory(dir.path() / "settings.broken");
  std::ofstream(dir.path() / "settings.broken" / "inside") << "x";
  for (int n = 2; n <= 99; ++n)
    std::ofstream(dir.path() / ("settings.broken." + std::to_string(n))) << n;
  EXPECT_FALSE(platform::WriteSettingsValue(dir.path().string(), "K", {"A", "sz", Utf16(L"1")}));
  EXPECT_EQ(ReadWhole(dir.path() / "settings"), "no group line\n");
}

// The former format is read once and rewritten; when the rewrite cannot be done the file stays
// as it was and still reads.
TEST(SettingsFileTest, TheFormerFormatIsRewrittenOnceAndReadEvenWhenItCannotBe) {
  const std::string old = "Halcyonparcels settings 1\n[K]\nIP=sz:6:310032000000\nW=\"x\"\n";
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "rewrite blocked" : "rewrite");
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    std::ofstream(dir.path() / "settings") << old;
    if (blocked) std::filesystem::create_directory(dir.path() / "settings.new");
    std::vector<SettingsValue> values;
    ASSERT_TRUE(platform::ReadSettingsKey(dir.path().string(), "k", values));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].bytes, Utf16(L"12"));
    EXPECT_EQ(values[1].bytes, Utf16(L"x"));
    EXPECT_EQ(ReadWhole(dir.path() / "settings"), blocked ? old : "[K]\nIP=12\nW=x\n");
  }
}

TEST(SettingsFileTest, LinesThatDoNotParseAreSkipped) {
  const struct {
    const char* name;
    const char* line;
  } rows[] = {
      {"count larger than data", "A=sz:3:4100"},
      {"count smaller than data", "A=sz:1:410000"},
      {"odd hex", "A=sz:1:4"},
      {"bad hex digit", "A=sz:1:4g"},
      {"no count", "A=sz:4100"},
      {"no name", "=sz:1:41"},
      {"bad escape", "A%zz=sz:1:41"},
      {"cut escape", "A%4=sz:1:41"},
      {"raw blank in name", "A B=sz:1:41"},
      {"huge count", "A=sz:99999999999:41"},
  };
  for (const auto& row : rows) {
    const std::string text =
        std::string("Halcyonparcels settings 1\n[K]\n") + row.line + "\nB=sz:1:42\n";
    const auto keys = platform::ParseSettings(text);
    ASSERT_EQ(keys.size(), 1u) << row.name;
    ASSERT_EQ(keys[0].values.size(), 1u) << row.name;
    EXPECT_EQ(keys[0].values[0].name, "B") << row.name;
  }
}

TEST(SettingsFileTest, AQuotedTextReadsAsAStoredText) {
  const auto keys = platform::ParseSettings(
      "Halcyonparcels settings 1\n[K]\nAdServer=\"ads.example:8080\"\nW=\"\xc3\xa4\xf0\x9f\x93\x81\"\n"
      "Bad=\"open\nE=\"\"\n");
  ASSERT_EQ(keys.size(), 1u);
  ASSERT_EQ(keys[0].values.size(), 3u);
  std::vector<std::uint8_t> expected;
  for (const char c : std::string("ads.example:8080")) expected.insert(expected.end(), {std::uint8_t(c), 0});
  expected.insert(expected.end(), {0, 0});
  EXPECT_EQ(keys[0].values[0].bytes, expected);
  EXPECT_EQ(keys[0].values[0].type, "sz");
  // U+00E4, then U+1F4C1 as a surrogate pair, then the NUL.
  EXPECT_EQ(keys[0].values[1].bytes,
            (std::vector<std::uint8_t>{0xe4, 0, 0x3d, 0xd8, 0xc1, 0xdc, 0, 0}));
  EXPECT_EQ(keys[0].values[2].name, "E");
  EXPECT_EQ(keys[0].values[2].bytes, (std::vector<std::uint8_t>{0, 0}));
}


TEST(SettingsFileTest, ValuesBeforeAnyKeyOrUnderABrokenKeyLineAreSkipped) {
  const auto keys = platform::ParseSettings(
      "Halcyonparcels settings 1\nA=sz:1:41\n[K\nB=sz:1:42\n[K]\r\nC=sz:1:43\r\n");
  ASSERT_EQ(keys.size(), 1u);
  ASSERT_EQ(keys[0].values.size(), 1u);
  EXPECT_EQ(keys[0].values[0].name, "C");
}

TEST(SettingsFileTest, WritesKeepOtherKeysAndReplaceValuesByName) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string d = (dir.path() / "deeper" / "Halcyonparcels").string();
  ASSERT_TRUE(platform::WriteSettingsValue(d, "K1", {"A", "sz", Utf16(L"1")}));
  ASSERT_TRUE(platform::WriteSettingsValue(d, "K2", {"A", "sz", Utf16(L"2")}));
  ASSERT_TRUE(platform::WriteSettingsValue(d, "k1", {"a", "sz", Utf16(L"34")}));
  std::vector<SettingsValue> values;
  ASSERT_TRUE(platform::ReadSettingsKey(d, "K1", values));
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].bytes, Utf16(L"34"));
  ASSERT_TRUE(platform::ReadSettingsKey(d, "K2", values));
  EXPECT_EQ(values[0].bytes, Utf16(L"2"));
  EXPECT_FALSE(platform::ReadSettingsKey(d, "K3", values));
  EXPECT_FALSE(platform::ReadSettingsKey(d + "/missing", "K1", values));
}

// GKeyFile refuses a whole file for one line it cannot parse: every other line still counts.
TEST(SettingsFileTest, AFileWithBadLinesKeepsEveryGoodOne) {
  const struct {
    const char* name;
    const char* text;
    const char* values;  // the values of K read back, "name=text;" each
    int dropped;
  } rows[] = {
      {"line without equals sign", "[K]\nA=1\nstray line\nB=2\n", "A=1;B=2;", 1},
      {"value before any group", "Z=0\n[K]\nA=1\n", "A=1;", 1},
      {"cut group line and what it holds", "[K]\nA=1\n[L\nX=9\n[K]\nB=2\n", "A=1;B=2;", 2},
      {"several, with comments and blanks", "# mine\n[K]\n\nA=1\n=no name\n  \n[K]]\nC=3\n",
       "A=1;", 3},
      {"carriage returns", "[K]\r\nA=1\r\nbad\r\nB=2\r\n", "A=1;B=2;", 1},
  };
  for (const auto& row : rows) {
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    std::ofstream(dir.path() / "settings", std::ios::binary) << row.text;
    std::vector<SettingsValue> values;
    ASSERT_TRUE(platform::ReadSettingsKey(dir.path().string(), "K", values)) << row.name;
    std::string seen;
    for (const SettingsValue& v : values) {
      std::string text;
      for (std::size_t i = 0; i + 2 < v.bytes.size(); i += 2) text += char(v.bytes[i]);
      seen += v.name + "=" + text + ";";
    }
    EXPECT_EQ(seen, row.values) << row.name;

    // The start-up check keeps the whole file aside, and the lines that parse in its place.
    const platform::SettingsFileCheck check = platform::CheckSettingsFile(dir.path().string());
    EXPECT_EQ(check.droppedLines, row.dropped) << row.name;
    EXPECT_FALSE(check.unreadable) << row.name;
    EXPECT_EQ(check.keptAs, (dir.path() / "settings.broken").string()) << row.name;
    EXPECT_EQ(ReadWhole(dir.path() / "settings.broken"), row.text) << row.name;
    values.clear();
    ASSERT_TRUE(platform::ReadSettingsKey(dir.path().string(), "K", values)) << row.name;
    EXPECT_EQ(values.size(), std::count(row.values, row.values + strlen(row.values), ';'))
        << row.name;
    // Told once: the file in place now reads whole.
    const platform::SettingsFileCheck again = platform::CheckSettingsFile(dir.path().string());
    EXPECT_EQ(again.droppedLines, 0) << row.name;
    EXPECT_TRUE(again.keptAs.empty()) << row.name;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.broken.2")) << row.name;
  }
}

TEST(SettingsFileTest, TheStartUpCheckKeepsAnUnreadableFileAsideAndLeavesAGoodOneAlone) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string directory = dir.path().string();
  platform::SettingsFileCheck check = platform::CheckSettingsFile(directory);  // no file
  EXPECT_EQ(check.droppedLines, 0);
  EXPECT_FALSE(check.unreadable);
  EXPECT_TRUE(check.keptAs.empty());

  std::ofstream(dir.path() / "settings") << "[K]\nA=1\n";
  check = platform::CheckSettingsFile(directory);
  EXPECT_TRUE(check.keptAs.empty());
  EXPECT_EQ(ReadWhole(dir.path() / "settings"), "[K]\nA=1\n");

  const std::string huge = "[K]\nA=" + std::string(platform::kMaxSettingsFileBytes, 'x') + "\n";
  std::ofstream(dir.path() / "settings", std::ios::trunc) << huge;
  check = platform::CheckSettingsFile(directory);
  EXPECT_TRUE(check.unreadable);
  EXPECT_EQ(check.keptAs, directory + "/settings.broken");
  EXPECT_EQ(ReadWhole(dir.path() / "settings.broken"), huge);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings"));
}

}  // namespace
