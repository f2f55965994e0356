#include "platform/codepage.h"

#include <glib.h>
#include <langinfo.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <memory>

namespace platform {

namespace {

// Wide text is UCS-4 on Linux, as GLib's gunichar is.
static_assert(sizeof(wchar_t) == sizeof(gunichar));

constexpr gunichar kReplacement = 0xFFFD;

struct GFree {
  void operator()(void* memory) const { g_free(memory); }
};
template <typename T>
using GBuffer = std::unique_ptr<T, GFree>;

void AppendUcs4(const gunichar* text, glong length, std::wstring& wide) {
  for (glong i = 0; i < length; ++i) wide += static_cast<wchar_t>(text[i]);
}

bool IsHighSurrogate(gunichar2 u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(gunichar2 u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The wide text before its first NUL, each value that is no Unicode scalar value as U+FFFD.
std::vector<gunichar> ScalarValues(std::wstring_view wide) {
  std::vector<gunichar> text;
  text.reserve(wide.size());
  for (const wchar_t ch : wide) {
    const auto c = static_cast<gunichar>(ch);
    if (c == 0) break;
    text.push_back(g_unichar_validate(c) ? c : kReplacement);
  }
  return text;
}

// The text's UTF-16 units in the machine's byte order, without a NUL.
std::vector<gunichar2> Utf16Units(std::wstring_view wide) {
  const std::vector<gunichar> text = ScalarValues(wide);
  if (text.empty()) return {};
  glong written = 0;
  // Scalar values only, so this fails for nothing but want of memory, which GLib aborts on.
  const GBuffer<gunichar2> units(g_ucs4_to_utf16(
      text.data(), static_cast<glong>(text.size()), nullptr, &written, nullptr));
  if (!units) return {};
  return std::vector<gunichar2>(units.get(), units.get() + written);
}

// The units as UTF-16LE in exactly `size` bytes: as many as fit before a NUL unit, a pair
// whole or not at all, then NUL filler.
std::vector<std::uint8_t> LittleEndianBytes(const std::vector<gunichar2>& units, std::size_t size) {
  std::vector<std::uint8_t> bytes(size, 0);
  const std::size_t room = size / 2;
  if (room == 0) return bytes;
  std::size_t keep = std::min(units.size(), room - 1);
  if (keep < units.size() && keep > 0 && IsHighSurrogate(units[keep - 1])) --keep;
  for (std::size_t i = 0; i < keep; ++i) {
    bytes[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
  }
  return bytes;
}

}  // namespace

bool MultiByteIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
}

bool Utf8ToWide(std::string_view text, std::wstring& wide) {
  wide.clear();
  bool valid = true;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    // GLib's validator stops at the first byte that does not start a whole, shortest-form
    // sequence of a scalar value, and at a NUL byte, which is a character here.
    const char* stop = at;
    g_utf8_validate_len(at, static_cast<gsize>(end - at), &stop);
    if (stop > at) {
      glong length = 0;
      const GBuffer<gunichar> decoded(
          g_utf8_to_ucs4_fast(at, static_cast<glong>(stop - at), &length));
      AppendUcs4(decoded.get(), length, wide);
      at = stop;
    }
    if (at == end) break;
    if (*at == '\0') {
      wide += L'\0';
    } else {
      valid = false;
      wide += static_cast<wchar_t>(kReplacement);
    }
    ++at;
  }
  return valid;
}

std::wstring Utf8ToWide(std::string_view text) {
  std::wstring wide;
  Utf8ToWide(text, wide);
  return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (const wchar_t ch : wide) {
    const auto c = static_cast<gunichar>(ch);
    char bytes[6];
    out.append(bytes, static_cast<std::size_t>(
                          g_unichar_to_utf8(g_unichar_validate(c) ? c : kReplacement, bytes)));
  }
  return out;
}

std::wstring Utf16LeToWide(std::span<const std::uint8_t> bytes, std::size_t maxUnits) {
  std::vector<gunichar2> units;
  const std::size_t count = std::min(bytes.size() / 2, maxUnits);
  for (std::size_t i = 0; i < count; ++i) {
    const auto u = static_cast<gunichar2>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    if (u == 0) break;
    units.push_back(u);
  }
  // GLib refuses a whole text for one unpaired surrogate; here it stands for itself as U+FFFD.
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
      ++i;
    else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i]))
      units[i] = static_cast<gunichar2>(kReplacement);
  }
  std::wstring wide;
  if (units.empty()) return wide;
  glong length = 0;
  const GBuffer<gunichar> decoded(g_utf16_to_ucs4(
      units.data(), static_cast<glong>(units.size()), nullptr, &length, nullptr));
  if (decoded) AppendUcs4(decoded.get(), length, wide);
  return wide;
}

std::vector<std::uint8_t> WideToUtf16Le(std::wstring_view wide) {
  const std::vector<gunichar2> units = Utf16Units(wide);
  return LittleEndianBytes(units, 2 * (units.size() + 1));
}

std::vector<std::uint8_t> WideToUtf16Le(std::wstring_view wide, std::size_t size) {
  return LittleEndianBytes(Utf16Units(wide), size);
}

bool MultiByteToWide(std::string_view text, std::wstring& wide) {
  if (MultiByteIsUtf8()) return Utf8ToWide(text, wide);
  wide.clear();
  bool valid = true;
  std::mbstate_t state{};
  for (size_t i = 0; i < text.size();) {
    wchar_t c;
    const size_t length = std::mbrtowc(&c, text.data() + i, text.size() - i, &state);
    if (length == static_cast<size_t>(-1) || length == static_cast<size_t>(-2)) {
      // Invalid or cut off: skip one byte and start afresh.
      valid = false;
      wide += static_cast<wchar_t>(kReplacement);
      state = std::mbstate_t{};
      ++i;
    } else {
      wide += c;
      i += length == 0 ? 1 : length;  // 0 means it decoded a NUL byte
    }
  }
  return valid;
}

std::string WideToMultiByte(std::wstring_view wide) {
  if (MultiByteIsUtf8()) return WideToUtf8(wide);
  std::string out;
  out.reserve(wide.size());
  std::mbstate_t state{};
  char bytes[MB_LEN_MAX];
  for (wchar_t c : wide) {
    const size_t length = std::wcrtomb(bytes, c, &state);
    if (length == static_cast<size_t>(-1)) {
      out += '?';
      state = std::mbstate_t{};
    } else {
      out.append(bytes, length);
    }
  }
  return out;
}

}  // namespace platform
