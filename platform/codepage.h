#pragma once
// Conversions between the local multibyte encoding, wide text, UTF-8 and UTF-16.
//
// The local multibyte encoding is the encoding of the process's locale, which program start sets
// from the environment (setlocale(LC_ALL, "")). Wide texts are std::wstring, one wchar_t per
// Unicode code point. GLib does the UTF work; the C library converts the locale's encoding.
//
// The plain C/POSIX locale only knows ASCII, yet Linux file names are UTF-8 by convention; so a
// locale whose encoding is ASCII is taken as UTF-8 here. That keeps non-ASCII names intact when
// the program runs without a configured locale, instead of making them unconvertible.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// The same where only the text matters: invalid bytes read as U+FFFD.
std::wstring Utf8ToWide(std::string_view text);

// Wide text to UTF-8; a value that is no Unicode scalar value becomes U+FFFD.
std::string WideToUtf8(std::wstring_view wide);

// UTF-16LE to wide text: the units before the first NUL unit, at most `maxUnits` of them (an odd
// last byte is not read); a surrogate that is not half of a pair reads as U+FFFD.
std::wstring Utf16LeToWide(std::span<const std::uint8_t> bytes,
                           std::size_t maxUnits = std::numeric_limits<std::size_t>::max());

// Wide text up to its first NUL as UTF-16LE, then one NUL unit; a value that is no Unicode scalar
// value becomes U+FFFD.
std::vector<std::uint8_t> WideToUtf16Le(std::wstring_view wide);

// The same in exactly `size` bytes: a text that does not fit with its NUL is cut, never in the
// middle of a surrogate pair, and NUL filler follows it.
std::vector<std::uint8_t> WideToUtf16Le(std::wstring_view wide, std::size_t size);

}  // namespace platform
