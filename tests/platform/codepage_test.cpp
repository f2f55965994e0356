/*
 * Pins the conversions between wide strings and UTF-8, UTF-16LE bytes and the multibyte encoding
 * of the current locale. The expectations treat a wchar_t as a whole code point, so a character
 * above U+FFFF is one wide character but four UTF-8 bytes or two UTF-16 units. Malformed input is
 * replaced rather than dropped, and the tables fix how many replacements appear. The last two
 * tests change the process-wide LC_CTYPE through a guard that puts it back.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/locale_guard.h"
#include "tests/temp_dir.h"

namespace {

// A refused string still fills the output, with one U+FFFD for each rejected byte: C0 AF gives
// two, and "a" followed by the cut E2 82 gives "a" and two.
TEST(CodePage, Utf8DecodingRefusesInvalidForms) {
  struct Row {
    const char* name;
    std::string utf8;
    bool valid;
    std::wstring wide;
  };
  // The row with a NUL inside passes its length explicitly; built from the bare literal, both
  // strings would stop after "a".
  const Row rows[] = {
      {"ASCII", "abc", true, L"abc"},
      {"two bytes", "\xC3\xBC", true, L"\u00FC"},
      {"three bytes", "\xE2\x82\xAC", true, L"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", true, std::wstring(1, static_cast<wchar_t>(0x1F600))},
      {"NUL inside", std::string("a\0b", 3), true, std::wstring(L"a\0b", 3)},
      {"overlong slash", "\xC0\xAF", false, L"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", false, L"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", false, L"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, L"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut sequence", "a\xE2\x82", false, L"a\uFFFD\uFFFD"},
      {"lone continuation", "\x80z", false, L"\uFFFDz"},
  };
  for (const Row& row : rows) {
    std::wstring wide;
    EXPECT_EQ(platform::Utf8ToWide(row.utf8, wide), row.valid) << row.name;
    EXPECT_EQ(wide, row.wide) << row.name;
    // Only valid text can make the way back, since a replacement no longer tells which byte it
    // stood for.
    if (row.valid) {
      EXPECT_EQ(platform::WideToUtf8(wide), row.utf8) << row.name;
    }
  }
}

TEST(CodePage, Utf8EncodingReplacesNonScalarValues) {
  // A surrogate and the first number past U+10FFFF: neither is a character, and each becomes
  // U+FFFD, in UTF-8 EF BF BD.
  const std::wstring wide = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)};
  EXPECT_EQ(platform::WideToUtf8(wide), "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

std::vector<std::uint8_t> Bytes(std::initializer_list<unsigned> list) {
  std::vector<std::uint8_t> bytes;
  for (const unsigned b : list) bytes.push_back(static_cast<std::uint8_t>(b));
  return bytes;
}

TEST(CodePage, Utf16DecodingReadsUpToTheNulAndReplacesLoneSurrogates) {
  // U+1F4C1 less 0x10000 is 0xF4C1; its upper ten bits 0x3D and lower ten 0xC1 give the units D83D
  // DCC1, stored low byte first as 3D D8 C1 DC.
  const wchar_t folder = static_cast<wchar_t>(0x1F4C1);
  struct Row {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // Counts 16-bit units, not bytes or characters. A limit of 2 on "a" and a pair keeps only the
    // high half, which then reads as U+FFFD.
    std::size_t maxUnits;
    std::wstring wide;
  };
  const Row rows[] = {
      {"empty", {}, SIZE_MAX, L""},
      {"ASCII with its NUL", Bytes({'a', 0, 'b', 0, 0, 0}), SIZE_MAX, L"ab"},
      {"filler after the NUL", Bytes({'a', 0, 0, 0, 'x', 0}), SIZE_MAX, L"a"},
      {"no NUL", Bytes({0xFC, 0x00, 0xAC, 0x20}), SIZE_MAX, L"\u00FC\u20AC"},
      {"pair", Bytes({0x3D, 0xD8, 0xC1, 0xDC, 0, 0}), SIZE_MAX, std::wstring(1, folder)},
      {"lone high", Bytes({'A', 0, 0x3D, 0xD8, 'B', 0}), SIZE_MAX, L"A\uFFFDB"},
      {"lone low", Bytes({0xC1, 0xDC, 'B', 0}), SIZE_MAX, L"\uFFFDB"},
      {"high at the end", Bytes({'A', 0, 0x3D, 0xD8}), SIZE_MAX, L"A\uFFFD"},
      {"two highs, then a low", Bytes({0x3D, 0xD8, 0x3D, 0xD8, 0xC1, 0xDC}), SIZE_MAX,
       L"\uFFFD" + std::wstring(1, folder)},
      {"odd last byte", Bytes({'a', 0, 'b'}), SIZE_MAX, L"a"},
      {"at most two units", Bytes({'a', 0, 'b', 0, 'c', 0}), 2, L"ab"},
      {"a pair cut by the limit", Bytes({'a', 0, 0x3D, 0xD8, 0xC1, 0xDC}), 2, L"a\uFFFD"},
      {"no units", Bytes({'a', 0}), 0, L""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(platform::Utf16LeToWide(row.bytes, row.maxUnits), row.wide) << row.name;
}

TEST(CodePage, Utf16EncodingEndsInANulAndCutsWholeCharacters) {
  const std::wstring folder(1, static_cast<wchar_t>(0x1F4C1));
  EXPECT_EQ(platform::WideToUtf16Le(L""), Bytes({0, 0}));
  EXPECT_EQ(platform::WideToUtf16Le(L"a\u20AC"), Bytes({'a', 0, 0xAC, 0x20, 0, 0}));
  EXPECT_EQ(platform::WideToUtf16Le(folder), Bytes({0x3D, 0xD8, 0xC1, 0xDC, 0, 0}));
  // A NUL inside the text ends it, so the "b" is not written.
  EXPECT_EQ(platform::WideToUtf16Le(std::wstring(L"a\0b", 3)), Bytes({'a', 0, 0, 0}));
  const std::wstring nonScalar = {L'a', static_cast<wchar_t>(0xDC00),
                                  static_cast<wchar_t>(0x110000)};
  EXPECT_EQ(platform::WideToUtf16Le(nonScalar), Bytes({'a', 0, 0xFD, 0xFF, 0xFD, 0xFF, 0, 0}));

  // Exactly the size asked for: what fits before a NUL unit, then filler.
  EXPECT_EQ(platform::WideToUtf16Le(L"ab", 8), Bytes({'a', 0, 'b', 0, 0, 0, 0, 0}));
  // Six bytes are three units and one is kept for the NUL, so only "ab" fits.
  EXPECT_EQ(platform::WideToUtf16Le(L"abcd", 6), Bytes({'a', 0, 'b', 0, 0, 0}));
  // The pair would need bytes 2 to 5 and leave no room for the NUL. It is left out whole, never
  // halved, and zeros fill the space; with 8 bytes it fits.
  EXPECT_EQ(platform::WideToUtf16Le(L"a" + folder, 6), Bytes({'a', 0, 0, 0, 0, 0}));
  EXPECT_EQ(platform::WideToUtf16Le(L"a" + folder, 8),
            Bytes({'a', 0, 0x3D, 0xD8, 0xC1, 0xDC, 0, 0}));
  EXPECT_EQ(platform::WideToUtf16Le(L"ab", 2), Bytes({0, 0}));
  // One byte cannot hold even the NUL unit, yet the result still has exactly the size asked for.
  EXPECT_EQ(platform::WideToUtf16Le(L"ab", 1), Bytes({0}));
  EXPECT_TRUE(platform::WideToUtf16Le(L"ab", 0).empty());

  // Back and forth.
  const std::wstring text = L"/home/z\u00fcrich/" + folder + L"/";
  EXPECT_EQ(platform::Utf16LeToWide(platform::WideToUtf16Le(text)), text);
}

TEST(CodePage, AsciiAndUtf8LocalesAreUtf8) {
  for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
    hptest::ScopedCtypeLocale guard(locale);
    ASSERT_TRUE(guard.ok()) << locale;
    EXPECT_TRUE(platform::MultiByteIsUtf8()) << locale;
    std::wstring wide;
    // The literal is split before "e" because a hex escape takes in every hex digit that follows,
    // and "e" is one.
    EXPECT_TRUE(platform::MultiByteToWide("Gr\xC3\xBC\xC3\x9F" "e", wide)) << locale;
    EXPECT_EQ(wide, L"Gr\u00FC\u00DFe") << locale;
    EXPECT_EQ(platform::WideToMultiByte(wide), "Gr\xC3\xBC\xC3\x9F" "e") << locale;
  }
}

TEST(CodePage, EightBitLocaleUsesItsEncoding) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  if (!hptest::BuildLatin1Locale(dir.path())) GTEST_SKIP() << "localedef cannot build a locale";
  // Declared after dir, so it is destroyed first: the old locale and LOCPATH are back before the
  // directory goes away.
  hptest::ScopedCtypeLocale guard(hptest::kLatin1Locale, dir.path().string());
  if (!guard.ok()) GTEST_SKIP() << "the built locale cannot be selected";
  EXPECT_FALSE(platform::MultiByteIsUtf8());
  std::wstring wide;
  EXPECT_TRUE(platform::MultiByteToWide("Gr\xFC\xDF" "e", wide));
  EXPECT_EQ(wide, L"Gr\u00FC\u00DFe");
  // ISO-8859-1 has no euro sign, so it comes out as "?".
  EXPECT_EQ(platform::WideToMultiByte(L"Gr\u00FC\u00DFe \u20AC"), "Gr\xFC\xDF" "e ?");
}

}  // namespace
