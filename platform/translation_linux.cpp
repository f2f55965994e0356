/*
 * Works out the user's languages from the environment, loads the first compiled catalogue that can
 * be read for one of them, and answers text lookups from it. LoadTranslations fills one
 * process-wide catalogue and the name of its language; UnloadTranslations clears both, so they
 * stay in step. Lookups go through Translate to QmCatalogue::Find, and the source text comes back
 * when nothing is loaded or found. No lock guards the shared pair, so loading and unloading must
 * not overlap with lookups on other threads.
 */
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/codepage.h"
#include "platform/translation.h"

namespace platform {
namespace {

// A compiled Qt catalogue: a magic number, then blocks of one tag byte and a big-endian length.
// The hash block holds (hash, offset) pairs sorted by the hash of source text and comment; the
// message block holds, at each offset, tagged fields up to an end tag. A field that is absent
// (lrelease leaves out what the hash already tells apart) is not compared, as Qt's own lookup
// does not compare it either.
constexpr std::array<unsigned char, 16> kMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                  0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum Block : unsigned char { kHashes = 0x42, kMessages = 0x69 };
// Texts and translations carry a four-byte length before their bytes, kObsolete1 has four bytes
// and no length, and kEnd and kObsolete2 have nothing after the tag. Message has to step over each
// kind accordingly or it loses its place.
enum Field : unsigned char {
  kEnd = 1,
  kSourceText16 = 2,
  kTranslation = 3,
  kContext16 = 4,
  kObsolete1 = 5,
  kSourceText = 6,
  kContext = 7,
  kComment = 8,
  kObsolete2 = 9,
};

// The caller makes sure that four bytes are readable at `p`; 00 00 01 02 gives 258.
std::uint32_t Read32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// Has to agree with the hash stored in the catalogue, or Find misses the text. The top four bits
// are folded back and cleared at each step, so the next shift loses nothing: "ab" gives 0x61, then
// 0x610 + 0x62 = 0x672.
std::uint32_t ElfHash(std::string_view text) {
  std::uint32_t h = 0;
  for (unsigned char c : text) {
    h = (h << 4) + c;
    const std::uint32_t g = h & 0xf0000000u;
    if (g != 0) h ^= g >> 24;
    h &= ~g;
  }
  // Zero never comes out; an empty text, for one, hashes to 1.
  return h == 0 ? 1 : h;
}

// UTF-16BE, as the catalogue stores translations, to UTF-8.
std::string Utf16BeToUtf8(const unsigned char* p, std::size_t bytes) {
  std::wstring wide;
  for (std::size_t i = 0; i + 1 < bytes; i += 2) {
    std::uint32_t unit = (std::uint32_t{p[i]} << 8) | p[i + 1];
    // A surrogate pair becomes one wchar_t, which has 32 bits on Linux: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate is passed on as it is.
    if (unit >= 0xd800 && unit < 0xdc00 && i + 3 < bytes) {
      const std::uint32_t low = (std::uint32_t{p[i + 2]} << 8) | p[i + 3];
      if (low >= 0xdc00 && low < 0xe000) {
        unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
        i += 2;
      }
    }
    wide.push_back(static_cast<wchar_t>(unit));
  }
  return WideToUtf8(wide);
}

class QmCatalogue {
 public:
  bool Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data_.size() < kMagic.size()) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data_.data());
    for (std::size_t i = 0; i < kMagic.size(); ++i)
      if (bytes[i] != kMagic[i]) return false;
    std::size_t at = kMagic.size();
    // Blocks with other tags are skipped by their length, and fewer than five bytes left at the
    // end are ignored.
    while (at + 5 <= data_.size()) {
      const unsigned char tag = bytes[at];
      const std::uint32_t length = Read32(bytes + at + 1);
      at += 5;
      // Subtracting from the size, which `at` never exceeds here, avoids the overflow that `at +
      // length` could have.
      if (length > data_.size() - at) return false;
      if (tag == kHashes) hashes_ = {bytes + at, length};
      if (tag == kMessages) messages_ = {bytes + at, length};
      at += length;
    }
    return !hashes_.empty() && !messages_.empty();
  }

  // Empty when the catalogue has no translation for the text.
  std::string Find(std::string_view context, std::string_view source) const {
    // The source alone is hashed because lookups here have no comment; Message likewise accepts a
    // stored comment only when it is empty.
    const std::uint32_t hash = ElfHash(source);
    const std::size_t count = hashes_.size() / 8;
    // The first pair whose hash is not below `hash`.
    std::size_t low = 0, high = count;
    // With hashes 3, 5, 5, 9 and a search for 5, `high` drops to 2 and then 1, `low` rises to 1,
    // and the loop below tries entries 1 and 2. Equal hashes can belong to different contexts or
    // colliding texts, so each one is checked.
    while (low < high) {
      const std::size_t middle = (low + high) / 2;
      if (Read32(hashes_.data() + middle * 8) < hash)
        low = middle + 1;
      else
        high = middle;
    }
    for (std::size_t i = low; i < count && Read32(hashes_.data() + i * 8) == hash; ++i) {
      // Fresh for each candidate, since Message may fill it before a later field rules the message
      // out.
      std::string found;
      if (Message(Read32(hashes_.data() + i * 8 + 4), context, source, found)) return found;
    }
    return {};
  }

 private:
  // Compares the stored text of `length` bytes at `p` (an ending NUL not counted) with `wanted`.
  static bool Same(const unsigned char* p, std::uint32_t length, std::string_view wanted) {
    if (length > 0 && p[length - 1] == 0) --length;
    return std::string_view(reinterpret_cast<const char*>(p), length) == wanted;
  }

  // Walks the fields from `offset` to the end tag. True means that no stored field contradicted
  // the request and a translation was seen; a message cut off before its end tag counts as no
  // match.
  bool Message(std::uint32_t offset, std::string_view context, std::string_view source,
               std::string& translation) const {
    if (offset >= messages_.size()) return false;
    const unsigned char* p = messages_.data() + offset;
    const unsigned char* end = messages_.data() + messages_.size();
    bool translated = false;
    while (p < end) {
      const unsigned char field = *p++;
      if (field == kEnd) return translated;
      if (field == kObsolete1) {
        p += 4;
        continue;
      }
      if (field == kObsolete2) continue;
      if (end - p < 4) return false;
      const std::uint32_t length = Read32(p);
      p += 4;
      if (field == kTranslation) {
        // This length marks a translation that is not there: no bytes follow, and `translated`
        // stays as it was.
        if (length == 0xffffffffu) continue;
        if (length > static_cast<std::size_t>(end - p)) return false;
        // Only the first form: the program has no plural forms through the catalogue.
        if (!translated) translation = Utf16BeToUtf8(p, length);
        translated = true;
      } else {
        if (length > static_cast<std::size_t>(end - p)) return false;
        if (field == kSourceText && !Same(p, length, source)) return false;
        if (field == kContext && !Same(p, length, context)) return false;
        if (field == kComment && !Same(p, length, "")) return false;
        if (field == kSourceText16 || field == kContext16) return false;  // never written today
      }
      p += length;
    }
    return false;
  }

  std::string data_;
  // Both views point into data_, so they hold only while it is neither changed nor moved. Keeping
  // the catalogue behind a unique_ptr lets ownership pass on without moving the object.
  std::basic_string_view<unsigned char> hashes_;
  std::basic_string_view<unsigned char> messages_;
};

// Written once at start-up, before other threads run; read only after that.
std::unique_ptr<QmCatalogue>& Loaded() {
  static std::unique_ptr<QmCatalogue> catalogue;
  return catalogue;
}
// Names the catalogue in Loaded(), and is empty when there is none; RightToLeft relies on that.
std::string& LoadedLanguage() {
  static std::string language;
  return language;
}

// An unset variable and an empty one look the same to the callers.
std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// "pt_BR.UTF-8@euro" -> "pt_BR"; "" for C, POSIX and English.
std::string LanguageOf(std::string locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  if (locale == "en" || locale.rfind("en_", 0) == 0) return {};
  return locale;
}

// Adds "pt_BR" and then "pt", so that the regional catalogue is tried before the general one. A
// name without "_" gives the same candidate twice, and the check for duplicates drops the second.
void AddWithParent(std::vector<std::string>& wanted, const std::string& language) {
  if (language.empty()) return;
  for (const std::string& candidate : {language, language.substr(0, language.find('_'))}) {
    bool seen = false;
    for (const auto& w : wanted) seen = seen || w == candidate;
    if (!seen) wanted.push_back(candidate);
  }
}

}  // namespace

// Most wanted first. LANGUAGE="de_AT:fr" with LANG="de_DE.UTF-8" gives de_AT, de, fr, de_DE; the
// parent "de" of the last is already listed.
std::vector<std::string> WantedLanguages() {
  std::string messages = Setting("LC_ALL");
  if (messages.empty()) messages = Setting("LC_MESSAGES");
  if (messages.empty()) messages = Setting("LANG");
  std::vector<std::string> wanted;
  const std::string base = LanguageOf(messages);
  // As gettext does: LANGUAGE counts only where a locale other than C is set at all.
  const std::string list = Setting("LANGUAGE");
  const std::string stripped = messages.substr(0, messages.find_first_of(".@"));
  if (!list.empty() && !stripped.empty() && stripped != "C" && stripped != "POSIX") {
    std::size_t start = 0;
    // `<=` lets the last item be handled even when it is empty; `start` then becomes size + 1 and
    // ends the loop.
    while (start <= list.size()) {
      const std::size_t colon = std::min(list.find(':', start), list.size());
      const std::string item = list.substr(start, colon - start);
      // English in the list stops the search: the source texts are English.
      if (!item.empty() && LanguageOf(item).empty()) return wanted;
      AddWithParent(wanted, LanguageOf(item));
      start = colon + 1;
    }
  }
  AddWithParent(wanted, base);
  return wanted;
}

// Goes by the program's own location, not the working directory: for /usr/bin/x it tries
// /usr/bin/translations, then answers /usr/share/halcyonparcels/translations without checking that
// it exists.
std::filesystem::path TranslationsDirectory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "translations";
  const std::filesystem::path beside = program.parent_path() / "translations";
  if (std::filesystem::is_directory(beside, error)) return beside;
  return program.parent_path().parent_path() / "share" / "halcyonparcels" / "translations";
}

std::string LoadTranslations(const std::filesystem::path& directory) {
  // Comes first so that a failed load leaves the source texts showing, not the previous language.
  UnloadTranslations();
  for (const std::string& language : WantedLanguages()) {
    auto catalogue = std::make_unique<QmCatalogue>();
    if (!catalogue->Load(directory / ("halcyonparcels_" + language + ".qm"))) continue;
    Loaded() = std::move(catalogue);
    LoadedLanguage() = language;
    return language;
  }
  return {};
}

void UnloadTranslations() {
  Loaded().reset();
  LoadedLanguage().clear();
}

bool RightToLeft() {
  // Only the part before "_" counts, so "ar_EG" is treated as "ar".
  const std::string language = LoadedLanguage().substr(0, LoadedLanguage().find('_'));
  for (const char* rtl : {"ar", "he", "fa", "ur", "yi"})
    if (language == rtl) return true;
  return false;
}

std::string Translate(std::string_view context, std::string_view source) {
  const auto& catalogue = Loaded();
  if (!catalogue || source.empty()) return std::string(source);
  std::string found = catalogue->Find(context, source);
  // An empty translation counts as none, so a text never vanishes from the screen.
  return found.empty() ? std::string(source) : found;
}

std::wstring TranslateWide(std::string_view context, std::wstring_view source) {
  if (!Loaded() || source.empty()) return std::wstring(source);
  const std::string utf8 = WideToUtf8(source);
  const std::string found = Translate(context, utf8);
  // Returns the caller's own text, so an untranslated one is not altered by a trip through UTF-8
  // and back.
  if (found == utf8) return std::wstring(source);
  std::wstring wide;
  Utf8ToWide(found, wide);
  return wide;
}

// Wraps the text in a left-to-right isolate and its closing mark, which keeps its order inside
// right-to-left text. The two added characters make the result unfit for use as a path or for
// comparison.
std::wstring LeftToRight(std::wstring text) {
  if (!RightToLeft() || text.empty()) return text;
  return L"\u2066" + text + L"\u2069";
}

std::string TranslateLocal(std::string_view context, std::string_view source) {
  if (!Loaded() || source.empty()) return std::string(source);
  const std::string found = Translate(context, source);
  // Translations are UTF-8 and need converting only when the multi-byte encoding is another one;
  // an untranslated source goes back byte for byte.
  if (MultiByteIsUtf8() || found == source) return found;
  std::wstring wide;
  Utf8ToWide(found, wide);
  return WideToMultiByte(wide);
}

namespace {
// Replaces %1 to %9 in a single pass, so a "%2" inside an argument is not expanded. "%1 of %2"
// with "3" and "7" gives "3 of 7"; a marker without an argument stays as written, and "%10" is
// argument one followed by "0".
template <typename Text>
Text Fill(std::basic_string_view<typename Text::value_type> pattern,
          const std::vector<Text>& arguments) {
  Text out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < arguments.size()) {
        out += arguments[n];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}
}  // namespace

std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments) {
  return Fill<std::string>(pattern, arguments);
}
std::wstring FillIn(std::wstring_view pattern, const std::vector<std::wstring>& arguments) {
  return Fill<std::wstring>(pattern, arguments);
}

}  // namespace platform
