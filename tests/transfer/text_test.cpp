/*
 * Checks the string, path, file, socket and code page helpers of the transfer code. The string and
 * path functions run from tables whose rows pin down the edge cases, such as empty input or
 * positions past the end. File queries look at real files in a temporary folder, most sending
 * tests use a loopback connection, and the conversions run under a locale chosen by a guard
 * object.
 */
#include "transfer/text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/paths.h"
#include "tests/locale_guard.h"
#include "tests/temp_dir.h"
#include "tests/transfer/loopback.h"

using transfer::AnsiToUtf8;
using transfer::DirectoryPart;
using transfer::FileNamePart;
using transfer::FileSize;
using transfer::FindText;
using transfer::IsDirectory;
using transfer::ReplaceAll;
using transfer::SendText;
using transfer::Substring;
using transfer::TrimBlanks;
using transfer::Utf8ToAnsi;

namespace {

TEST(Substring, CutsByStartAndCount) {
  struct Row {
    const char* name;
    std::string text;
    int start, count;
    std::string expected;
  };
  // Count 0 means "to the end", while a negative count gives nothing. A negative start is raised
  // to 0 without shortening the count: start -2 with count 2 still gives "ab".
  const Row rows[] = {
      {"count 0 runs to the end", "abc", 1, 0, "bc"},
      {"count 1", "abc", 1, 1, "b"},
      {"count past the end stops there", "abc", 2, 5, "c"},
      {"start at the end", "abc", 3, 1, ""},
      {"start past the end", "abc", 9, 0, ""},
      {"negative count", "abc", 1, -1, ""},
      {"whole text", "abc", 0, 0, "abc"},
      {"empty text", "", 0, 0, ""},
      {"negative start counts as 0", "abc", -2, 2, "ab"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Substring(row.text, row.start, row.count), row.expected) << row.name;
  }
}

TEST(FindText, FindsFirstOccurrenceFromStart) {
  struct Row {
    const char* name;
    std::string text, pattern;
    int start;
    int expected;
  };
  // Results are offsets from the beginning of the text, not from start: the colon found from 2 in
  // "a:b:c" is at 3. An empty pattern matches at start in "abc", but an empty text gives -1 even
  // for an empty pattern.
  const Row rows[] = {
      {"colon after start", "a:b:c", ":", 2, 3},
      {"colon from 0", "a:b:c", ":", 0, 1},
      {"absent", "abc", "x", 0, -1},
      {"start at the end", "abc", "c", 3, -1},
      {"empty text, empty pattern", "", "", 0, -1},
      {"empty text", "", ":", 0, -1},
      {"empty pattern is found at start", "abc", "", 1, 1},
      {"occurrence before start is passed over", "abab", "ab", 1, 2},
      {"longer pattern", "Type:file", "file", 0, 5},
      {"pattern longer than text", "ab", "abc", 0, -1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FindText(row.text, row.pattern, row.start), row.expected) << row.name;
  }
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutOverlap) {
  struct Row {
    const char* name;
    std::string pattern, replacement, text, expected;
  };
  // With "aa" replaced by "b", "aaa" becomes "ba": the first two letters are used up and the third
  // stays. Replacing "a" by "aa" must go on behind the inserted text, or it would keep finding its
  // own output.
  const Row rows[] = {
      {"directory entry", "\\", "/", "Photos\\2010\\", "Photos/2010/"},
      {"leading backslash", "\\", "/", "\\a", "/a"},
      {"doubled backslash", "\\", "/", "a\\\\b", "a//b"},
      {"entity", "&amp;", "&", "&amp;x", "&x"},
      {"nothing to replace", "\\", "/", "plain", "plain"},
      {"empty text", "\\", "/", "", ""},
      {"empty pattern copies", "", "/", "abc", "abc"},
      {"no overlaps", "aa", "b", "aaa", "ba"},
      {"replaced text not searched again", "a", "aa", "aa", "aaaa"},
      {"empty replacement", "ab", "", "xabyab", "xy"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ReplaceAll(row.pattern, row.replacement, row.text), row.expected) << row.name;
  }
}

TEST(TrimBlanks, DropsLeadingBlanksAndCutsAtNextBlank) {
  struct Row {
    const char* name;
    std::string text, expected;
  };
  // The text ends at the first blank after the leading ones, so "a b" loses its second word. Only
  // the space counts as a blank; a tab is kept.
  const Row rows[] = {
      {"two blanks before", "  notify", "notify"},
      {"three blanks before", "   request", "request"},
      {"blank between", "a b", "a"},
      {"only blanks", "   ", ""},
      {"empty", "", ""},
      {"tab is no blank", "\tx y", "\tx"},
      {"trailing blanks", "request    ", "request"},
      {"nothing to trim", "abc", "abc"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TrimBlanks(row.text), row.expected) << row.name;
  }
}

TEST(PathParts, SplitAtLastSeparator) {
  struct Row {
    const char* name;
    std::string path, fileName, directory;
  };
  // The file name starts after the last backslash, while the directory ends at the last separator
  // of either kind. For "\a\b/c" the two therefore overlap: "b/c" and "\a\b/". Without a separator
  // both functions return the whole text.
  const Row rows[] = {
      {"two levels", "\\Storage Card\\Music", "Music", "\\Storage Card\\"},
      {"below root", "\\Photos", "Photos", "\\"},
      {"trailing backslash", "\\a\\", "", "\\a\\"},
      {"root", "\\", "", "\\"},
      {"no separator", "name", "name", "name"},
      {"slash counts for the directory only", "\\a\\b/c", "b/c", "\\a\\b/"},
      {"slash after backslash", "\\a/b\\c", "c", "\\a/b\\"},
      {"empty", "", "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FileNamePart(row.path), row.fileName) << row.name;
    EXPECT_EQ(DirectoryPart(row.path), row.directory) << row.name;
  }
}

class FileQueries : public ::testing::Test {
 protected:
  // The queries take device paths, whereas the fixture creates its files under native ones.
  std::string Device(const std::string& name) const {
    return platform::NativeToDevicePath((dir_.path() / name).string());
  }
  // The temporary stream is closed at the end of the statement, so the full size is in the file
  // before a query asks for it.
  void MakeFile(const std::string& name, size_t size) const {
    std::ofstream(dir_.path() / name, std::ios::binary) << std::string(size, 'x');
  }
  hptest::TempDir dir_;
};

TEST_F(FileQueries, TellDirectoriesAndSizes) {
  ASSERT_TRUE(dir_.ok());
  std::filesystem::create_directory(dir_.path() / "folder");
  MakeFile("empty", 0);
  MakeFile("data", 12345);
  // The literal is split before the "e" because a hex escape takes in every hex digit that follows
  // it, and "e" is one.
  MakeFile("Gr\xC3\xBC\xC3\x9F" "e und Leerzeichen", 7);
  struct Row {
    const char* name;
    std::string path;
    bool directory;
    int64_t size;
  };
  // -1 stands for "no file size", for directories and missing paths alike, which keeps it apart
  // from the 0 of an empty file.
  const Row rows[] = {
      {"directory", Device("folder"), true, -1},
      {"directory with trailing backslash", Device("folder") + "\\", true, -1},
      {"empty file", Device("empty"), false, 0},
      {"file", Device("data"), false, 12345},
      {"non-ASCII name with blanks", Device("Gr\xC3\xBC\xC3\x9F" "e und Leerzeichen"), false, 7},
      {"missing", Device("missing"), false, -1},
      {"below a file", Device("data") + "\\x", false, -1},
      {"empty path", "", false, -1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IsDirectory(row.path), row.directory) << row.name;
    EXPECT_EQ(FileSize(row.path), row.size) << row.name;
  }
}

TEST(SendText, DeliversEveryByteOfALargeText) {
  hptest::SocketPair pair;
  ASSERT_TRUE(hptest::ConnectLoopback(pair));
  std::string text(8 << 20, '\0');
  // Without i / 4096 the bytes would repeat every 256, and a lost or swapped block of 4096 could
  // go unnoticed. With it, block k starts with the value k modulo 256.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7 + i / 4096);
  bool sent = false;
  // The sender needs its own thread: once the socket buffers are full, it waits until the loop
  // below reads.
  std::thread writer([&] {
    sent = SendText(pair.writer, text);
    // Closing the writing end makes read return 0, which is what ends the loop below.
    pair.CloseWriter();
  });
  std::string received;
  char block[65536];
  for (;;) {
    const ssize_t n = read(pair.reader, block, sizeof block);
    if (n <= 0) break;
    received.append(block, static_cast<size_t>(n));
  }
  // sent is a plain bool written by the other thread, so it may be read only after the join.
  writer.join();
  EXPECT_TRUE(sent);
  EXPECT_EQ(received.size(), text.size());
  // Compared inside EXPECT_TRUE, so that a mismatch does not print two texts of 8 MiB.
  EXPECT_TRUE(received == text);
}

TEST(SendText, EmptyTextSucceeds) {
  hptest::SocketPair pair;
  ASSERT_TRUE(hptest::ConnectLoopback(pair));
  EXPECT_TRUE(SendText(pair.writer, ""));
}

TEST(SendText, PeerGoneGivesFalseWithoutKillingTheProcess) {
  hptest::SocketPair pair;
  ASSERT_TRUE(hptest::ConnectLoopback(pair));
  pair.CloseReader();
  // The first sends may still be taken by the kernel; once the peer's reset is back, send
  // fails with EPIPE, which would raise SIGPIPE without MSG_NOSIGNAL.
  const std::string block(65536, 'x');
  bool failed = false;
  // The loop stops at the first failure. The limit of 1000 blocks makes a send that never fails
  // end as a failed test instead of an endless one.
  for (int i = 0; i < 1000 && !failed; ++i) failed = !SendText(pair.writer, block);
  EXPECT_TRUE(failed);
}

TEST(SendText, ClosedSocketGivesFalse) {
  EXPECT_FALSE(SendText(-1, "x"));
}

TEST(CodePageConversion, IdentitiesWhenTheLocaleIsUtf8) {
  for (const char* locale : {"C.UTF-8", "C"}) {
    hptest::ScopedCtypeLocale guard(locale);
    ASSERT_TRUE(guard.ok()) << locale;
    // The third text is not valid UTF-8: FF never occurs in it, and C3 begins a sequence that is
    // not finished. It too must come through both directions unchanged.
    for (const std::string& text : {std::string("Gr\xC3\xBC\xC3\x9F" "e"), std::string("plain"),
                                   std::string("bad \xFF\xC3"), std::string()}) {
      std::string converted = text;
      AnsiToUtf8(converted);
      EXPECT_EQ(converted, text) << locale;
      Utf8ToAnsi(converted);
      EXPECT_EQ(converted, text) << locale;
    }
  }
}

TEST(CodePageConversion, ConvertsAnEightBitLocale) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  // Building the locale depends on the machine's tools, so a failure skips the test instead of
  // failing it.
  if (!hptest::BuildLatin1Locale(dir.path())) GTEST_SKIP() << "localedef cannot build a locale";
  // Declared after dir and so destroyed before it, while the folder holding the locale still
  // exists.
  hptest::ScopedCtypeLocale guard(hptest::kLatin1Locale, dir.path().string());
  if (!guard.ok()) GTEST_SKIP() << "the built locale cannot be selected";
  struct Row {
    const char* name;
    std::string ansi, utf8;
  };
  // Each umlaut byte becomes two bytes, FC to C3 BC and DF to C3 9F, so the text grows from 5 to 7
  // bytes and shrinks again on the way back.
  const Row rows[] = {
      {"umlauts", "Gr\xFC\xDF" "e", "Gr\xC3\xBC\xC3\x9F" "e"},
      {"ASCII", "Photos\\2010\\", "Photos\\2010\\"},
      {"empty", "", ""},
  };
  for (const Row& row : rows) {
    std::string text = row.ansi;
    AnsiToUtf8(text);
    EXPECT_EQ(text, row.utf8) << row.name;
    Utf8ToAnsi(text);
    EXPECT_EQ(text, row.ansi) << row.name;
  }
  std::string euro = "5 \xE2\x82\xAC";  // the euro sign is not in ISO-8859-1
  // A valid character that the locale lacks becomes one question mark, not one for each of its
  // three bytes.
  Utf8ToAnsi(euro);
  EXPECT_EQ(euro, "5 ?");
  std::string invalid = "cut \xC3";
  // Unlike the euro sign, an unfinished sequence is not replaced: the text stays as it was.
  Utf8ToAnsi(invalid);
  EXPECT_EQ(invalid, "cut \xC3");
}

}  // namespace
