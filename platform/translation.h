#pragma once
// The program's translations: one catalogue of Qt's compiled form (.qm, made from the .ts files
// in translations/) read without Qt, so that the console program, the engine and the window
// layer translate through the same files as the desktop program's Qt widgets.
//
// Every text is written in English in the code; that English text is the key (with a context
// that names where the text is used). Until LoadTranslations() has found a catalogue for the
// user's language, and for any text the catalogue lacks, a lookup returns the English text
// unchanged, so with LANG=C or an English locale nothing changes.
//
// Texts that a table holds (dialog templates, menus) are marked with QT_TRANSLATE_NOOP, which
// lupdate finds; they are looked up when they are installed or shown. Texts with values in them
// are translated as a pattern and then filled in ("%1", "%2" ... or the printf fields that the
// code already formats with), so a translation may move the values but keeps every placeholder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace platform {

// The languages the user asked for, most wanted first, as catalogue suffixes ("pt_BR", then
// "pt"): from LANGUAGE (a colon list) unless the messages locale is C/POSIX, then LC_ALL,
// LC_MESSAGES, LANG, the first one set. Empty for C, POSIX and English (the source language).
std::vector<std::string> WantedLanguages();

// Where the catalogues are: `translations` beside the program in the build folder, else
// share/halcyonparcels/translations of the prefix the program is installed in.
std::filesystem::path TranslationsDirectory();

// Loads halcyonparcels_LANG.qm from `directory` for the first wanted language that has one and
// returns that language ("" when none was found; lookups then stay English). Call it once at
// start-up, before any thread looks a text up.
std::string LoadTranslations(const std::filesystem::path& directory = TranslationsDirectory());

// Drops the loaded catalogue: every lookup returns English again (tests).
void UnloadTranslations();

// True when the loaded language is written right to left.
bool RightToLeft();

// `text` kept left to right inside a right-to-left line (wrapped in the Unicode isolates LRI and
// PDI) while a right-to-left language is loaded, else as it is: "6 B" would otherwise read
// "B 6" in an Arabic sentence, as the number and the unit are laid out from the right.
std::wstring LeftToRight(std::wstring text);

// The translation of `source` (UTF-8) in `context`, as UTF-8; `source` itself when there is none.
std::string Translate(std::string_view context, std::string_view source);

// The same for wide texts (the window layer's).
std::wstring TranslateWide(std::string_view context, std::wstring_view source);

// The same in the local multibyte encoding (the engine's and the console's texts).
std::string TranslateLocal(std::string_view context, std::string_view source);

// "%1" ... "%9" in `pattern` replaced by the arguments in turn.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments);
std::wstring FillIn(std::wstring_view pattern, const std::vector<std::wstring>& arguments);

}  // namespace platform

// lupdate finds these by name (scripts/update-translations gives it the aliases).
namespace i18n {
inline std::string Tr(std::string_view context, std::string_view source) {
  return platform::TranslateLocal(context, source);
}
inline std::wstring TrW(std::string_view context, std::wstring_view source) {
  return platform::TranslateWide(context, source);
}
}  // namespace i18n
