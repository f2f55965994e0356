// The catalogue as shipped (every text of the code translated into every shipped language, with
// the source's placeholders) and the lookup that both programs make in it without Qt.
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/format_size.h"
#include "tests/scoped_variable.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using hptest::ScopedVariable;

struct Message {
  std::string context;
  std::string source;
  std::string translation;
  bool finished = false;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Unescape(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1))
      text.replace(at, std::string_view(entity).size(), plain);
  }
  return text;
}

// The text between `open` and `close` from `at` on, and `at` moved past it; nullopt when absent.
std::optional<std::string> Between(const std::string& text, std::size_t& at, std::string_view open,
                                   std::string_view close, std::size_t end = std::string::npos) {
  const std::size_t start = text.find(open, at);
  if (start == std::string::npos || start >= end) return std::nullopt;
  const std::size_t stop = text.find(close, start + open.size());
  if (stop == std::string::npos) return std::nullopt;
  at = stop + close.size();
  return text.substr(start + open.size(), stop - start - open.size());
}

// The messages of a .ts file as lupdate writes it: a <context> with its <name>, then its
// <message>s, each with a <source> and a <translation> (its attributes say whether it is done).
std::vector<Message> ReadTs(const fs::path& file) {
  const std::string text = ReadFile(file);
  std::vector<Message> messages;
  std::size_t at = 0;
  while (const auto context = Between(text, at, "<context>", "</context>")) {
    std::size_t c = 0;
    const std::string name = Between(*context, c, "<name>", "</name>").value_or("");
    while (const auto message = Between(*context, c, "<message>", "</message>")) {
      std::size_t m = 0;
      Message parsed;
      parsed.context = Unescape(name);
      parsed.source = Unescape(Between(*message, m, "<source>", "</source>").value_or(""));
      const std::size_t open = message->find("<translation", m);
      if (open != std::string::npos) {
        const std::size_t tagEnd = message->find('>', open);
        const std::string tag = message->substr(open, tagEnd - open + 1);
        parsed.finished = tag.find("type=") == std::string::npos;
        if (tag.back() == '>' && tag[tag.size() - 2] != '/') {
          const std::size_t close = message->find("</translation>", tagEnd);
          parsed.translation = Unescape(message->substr(tagEnd + 1, close - tagEnd - 1));
        }
      }
      messages.push_back(parsed);
    }
  }
  return messages;
}

// The placeholders of a text: the numbered ones in any order, the printf fields in order (they
// take their values by position).
std::pair<std::vector<std::string>, std::vector<std::string>> Placeholders(
    const std::string& text) {
  std::vector<std::string> numbered, printf;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (text[i + 1] >= '1' && text[i + 1] <= '9') {
      numbered.push_back(text.substr(i, 2));
      ++i;
      continue;
    }
    // A printf field: flags, width, precision, length, then its conversion.
    std::size_t j = i + 1;
    while (j < text.size() &&
           std::string_view("-+ #0123456789.lz").find(text[j]) != std::string_view::npos)
      ++j;
    if (j < text.size() && std::string_view("dsuxXfcp%").find(text[j]) != std::string_view::npos) {
      printf.push_back(text.substr(i, j - i + 1));
      i = j;
    }
  }
  std::sort(numbered.begin(), numbered.end());
  return {numbered, printf};
}

const fs::path kSourceDir = HP_SOURCE_DIR;
const fs::path kQmDir = HP_QM_DIR;

std::vector<fs::path> ShippedTsFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".ts") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string LanguageOf(const fs::path& tsFile) {
  const std::string stem = tsFile.stem().string();
  return stem.substr(stem.find('_') + 1);
}

// Each shipped file, refreshed from the code as scripts/update-translations does it, so that a
// text added to the code and not yet translated counts as missing here.
std::vector<fs::path> RefreshedTsFiles(const hptest::TempDir& temp) {
  for (const fs::path& file : ShippedTsFiles(kSourceDir / "translations"))
    fs::copy_file(file, temp.path() / file.filename());
  const std::string command = "bash '" + (kSourceDir / "scripts/update-translations").string() +
                              "' --ts-dir '" + temp.path().string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return ShippedTsFiles(temp.path());
}

TEST(TranslationCatalogue, EveryTextOfTheCodeIsTranslatedWithItsPlaceholders) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  std::vector<fs::path> files = RefreshedTsFiles(temp);
  if (files.empty())
    GTEST_SKIP() << "scripts/update-translations could not run (lupdate, from qt6-l10n-tools, "
                    "is missing), so the catalogue cannot be compared with the code";
  const std::string languagesList = ReadFile(kSourceDir / "translations/CMakeLists.txt");
  ASSERT_GE(files.size(), 5u);
  for (const fs::path& file : files) {
    const std::string language = LanguageOf(file);
    SCOPED_TRACE(language);
    EXPECT_NE(languagesList.find("\n  " + language + "\n"), std::string::npos)
        << "not in the languages that translations/CMakeLists.txt builds";
    const std::vector<Message> messages = ReadTs(file);
    EXPECT_FALSE(messages.empty());
    for (const Message& m : messages) {
      SCOPED_TRACE(m.context + ": \"" + m.source + "\"");
      EXPECT_TRUE(m.finished && !m.translation.empty()) << "no translation";
      EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << m.translation;
    }
  }
}

TEST(TranslationCatalogue, PlaceholdersAreToldApart) {
  using P = std::pair<std::vector<std::string>, std::vector<std::string>>;
  EXPECT_EQ(Placeholders("%2 wants %1"), (P{{"%1", "%2"}, {}}));
  EXPECT_EQ(Placeholders("files: %d; folders: %d"), (P{{}, {"%d", "%d"}}));
  EXPECT_EQ(Placeholders("Progress: %1%"), (P{{"%1"}, {}}));
  EXPECT_NE(Placeholders("%1 of %2"), Placeholders("%1 of %1"));
  EXPECT_NE(Placeholders("%s: %d"), Placeholders("%d: %s"));
}

// The lookup finds, in each built .qm file, what the .ts file it was made from says.
TEST(TranslationLookup, FindsEveryTranslationOfEachLanguage) {
  const std::vector<fs::path> files = ShippedTsFiles(kSourceDir / "translations");
  ASSERT_FALSE(files.empty());
  ScopedVariable all("LC_ALL", nullptr), messagesLocale("LC_MESSAGES", nullptr),
      list("LANGUAGE", nullptr);
  for (const fs::path& file : files) {
    const std::string language = LanguageOf(file);
    SCOPED_TRACE(language);
    ScopedVariable lang("LANG", language + ".UTF-8");
    ASSERT_EQ(platform::LoadTranslations(kQmDir), language);
    for (const Message& m : ReadTs(file))
      EXPECT_EQ(platform::Translate(m.context, m.source), m.translation) << m.source;
    EXPECT_EQ(platform::Translate("Resources", "A text that no catalogue has"),
              "A text that no catalogue has");
    EXPECT_EQ(platform::RightToLeft(), language == "ar");
  }
  platform::UnloadTranslations();
  EXPECT_EQ(platform::Translate("Resources", "Your IP:"), "Your IP:");
}

TEST(TranslationLookup, WideTextsAndPatterns) {
  ScopedVariable all("LC_ALL", "de_DE.UTF-8");
  ASSERT_EQ(platform::LoadTranslations(kQmDir), "de");
  EXPECT_EQ(platform::TranslateWide("Resources", L"File store path:"),
            L"Speicherpfad für Dateien:");
  EXPECT_EQ(platform::FillIn(platform::Translate("Session", "%1 wants to send you %2. Accept?"),
                             {"10.0.0.5", "3 MB"}),
            "10.0.0.5 möchte Ihnen 3 MB senden. Annehmen?");
  platform::UnloadTranslations();
}

TEST(TranslationLookup, EnglishAndCLocalesStayEnglish) {
  // LANGUAGE is not read under C, as gettext does not; English and a language without a
  // catalogue find nothing.
  struct Case {
    const char* locale;
    const char* language;
  };
  for (const auto& [locale, language] :
       {Case{"C", "de"}, Case{"POSIX", "de"}, Case{"C.UTF-8", "de"}, Case{"en_US.UTF-8", nullptr},
        Case{"en_GB", "en_GB:de"}, Case{"xx_YY.UTF-8", nullptr}}) {
    SCOPED_TRACE(locale);
    ScopedVariable all("LC_ALL", locale), list("LANGUAGE", language);
    EXPECT_EQ(platform::LoadTranslations(kQmDir), "");
    EXPECT_EQ(platform::Translate("Resources", "Your IP:"), "Your IP:");
  }
}

TEST(TranslationLookup, LanguagesWantedInTurn) {
  struct Case {
    const char* language;
    const char* all;
    const char* lang;
    std::vector<std::string> wanted;
  };
  const Case cases[] = {
      {nullptr, nullptr, "pt_BR.UTF-8", {"pt_BR", "pt"}},
      {nullptr, "de_AT.UTF-8@euro", "fr_FR.UTF-8", {"de_AT", "de"}},
      {"ar:fr", nullptr, "de_DE.UTF-8", {"ar", "fr", "de_DE", "de"}},
      // LANGUAGE counts only where a locale other than C is set.
      {"fr", nullptr, "C", {}},
      // English in the list ends it: the source texts are English.
      {"en:de", nullptr, "de_DE.UTF-8", {}},
      {nullptr, nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.all ? c.all : "-") + " " +
                 (c.lang ? c.lang : "-"));
    ScopedVariable language("LANGUAGE", c.language), all("LC_ALL", c.all),
        messages("LC_MESSAGES", nullptr), lang("LANG", c.lang);
    EXPECT_EQ(platform::WantedLanguages(), c.wanted);
  }
}

TEST(TranslationLookup, ADamagedCatalogueIsNotLoaded) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::string good = ReadFile(kQmDir / "halcyonparcels_de.qm");
  ASSERT_GT(good.size(), 64u);
  ScopedVariable all("LC_ALL", "de_DE.UTF-8");
  // Cut short, and with a block length beyond the end.
  for (std::size_t keep : {std::size_t{10}, std::size_t{40}, good.size() / 2}) {
    std::ofstream(temp.path() / "halcyonparcels_de.qm", std::ios::binary) << good.substr(0, keep);
    EXPECT_EQ(platform::LoadTranslations(temp.path()), "") << keep;
    EXPECT_EQ(platform::Translate("Resources", "Your IP:"), "Your IP:");
  }
  platform::UnloadTranslations();
}

// A byte count in an Arabic line keeps its number before its unit ("6 B", not "B 6"): it is
// isolated as left-to-right text while a right-to-left language is loaded, and left alone in
// every other.
TEST(TranslationLookup, SizesStayLeftToRightInARightToLeftLanguage) {
  {
    ScopedVariable all("LC_ALL", "ar_EG.UTF-8");
    ASSERT_EQ(platform::LoadTranslations(kQmDir), "ar");
    EXPECT_TRUE(platform::RightToLeft());
    EXPECT_EQ(platform::FormatSize(1536), L"\u20661.5 KB\u2069");
    EXPECT_EQ(platform::LeftToRight(L""), L"");
  }
  {
    ScopedVariable all("LC_ALL", "de_DE.UTF-8");
    ASSERT_EQ(platform::LoadTranslations(kQmDir), "de");
    EXPECT_EQ(platform::FormatSize(1536), L"1.5 KB");
  }
  platform::UnloadTranslations();
  EXPECT_EQ(platform::FormatSize(0), L"0 B");
}

}  // namespace
