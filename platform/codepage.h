#pragma once
// Conversions between the local multibyte encoding, wide text and UTF-8.
//
// The local multibyte encoding plays the part of the device's ANSI code page: it is the encoding
// of the process's locale, which program start sets from the environment (setlocale(LC_ALL, "")).
// Wide texts are std::wstring, one wchar_t per Unicode code point.
//
// The plain C/POSIX locale only knows ASCII, yet Linux file names are UTF-8 by convention; so a
// locale whose encoding is ASCII is taken as UTF-8 here. That keeps non-ASCII names intact when
// the program runs without a configured locale, instead of making them unconvertible.
#include <string>
#include <string_view>

namespace platform {

// True when the local multibyte encoding is UTF-8 (or ASCII, taken as UTF-8): then multibyte
// text and UTF-8 are the same bytes.
bool MultiByteIsUtf8();

// Local multibyte text to wide text. Returns false when the text holds a byte sequence that is
// not valid in the local encoding; `wide` then still gets the text with U+FFFD for each
// undecodable byte.
bool MultiByteToWide(std::string_view text, std::wstring& wide);

// Wide text to local multibyte text; a character that the local encoding lacks becomes "?".
std::string WideToMultiByte(std::wstring_view wide);

// UTF-8 to wide text. Returns false on invalid UTF-8 (overlong forms, surrogates, code points
// above U+10FFFF and cut sequences included); `wide` then holds U+FFFD for each bad byte.
bool Utf8ToWide(std::string_view text, std::wstring& wide);

// Wide text to UTF-8; a value that is no Unicode scalar value becomes U+FFFD.
std::string WideToUtf8(std::wstring_view wide);

}  // namespace platform
