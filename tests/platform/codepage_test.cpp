#include "platform/codepage.h"

#include <gtest/gtest.h>

#include "tests/locale_guard.h"
#include "tests/temp_dir.h"

namespace {

TEST(CodePage, Utf8DecodingRefusesInvalidForms) {
  struct Row {
    const char* name;
    std::string utf8;
    bool valid;
    std::wstring wide;
  };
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
    if (row.valid) {
      EXPECT_EQ(platform::WideToUtf8(wide), row.utf8) << row.name;
    }
  }
}

TEST(CodePage, Utf8EncodingReplacesNonScalarValues) {
  const std::wstring wide = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)};
  EXPECT_EQ(platform::WideToUtf8(wide), "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(CodePage, AsciiAndUtf8LocalesAreUtf8) {
  for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
    hptest::ScopedCtypeLocale guard(locale);
    ASSERT_TRUE(guard.ok()) << locale;
    EXPECT_TRUE(platform::MultiByteIsUtf8()) << locale;
    std::wstring wide;
    EXPECT_TRUE(platform::MultiByteToWide("Gr\xC3\xBC\xC3\x9F" "e", wide)) << locale;
    EXPECT_EQ(wide, L"Gr\u00FC\u00DFe") << locale;
    EXPECT_EQ(platform::WideToMultiByte(wide), "Gr\xC3\xBC\xC3\x9F" "e") << locale;
  }
}

TEST(CodePage, EightBitLocaleUsesItsEncoding) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  if (!hptest::BuildLatin1Locale(dir.path())) GTEST_SKIP() << "localedef cannot build a locale";
  hptest::ScopedCtypeLocale guard(hptest::kLatin1Locale, dir.path().string());
  if (!guard.ok()) GTEST_SKIP() << "the built locale cannot be selected";
  EXPECT_FALSE(platform::MultiByteIsUtf8());
  std::wstring wide;
  EXPECT_TRUE(platform::MultiByteToWide("Gr\xFC\xDF" "e", wide));
  EXPECT_EQ(wide, L"Gr\u00FC\u00DFe");
  EXPECT_EQ(platform::WideToMultiByte(L"Gr\u00FC\u00DFe \u20AC"), "Gr\xFC\xDF" "e ?");
}

}  // namespace
