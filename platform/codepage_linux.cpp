#include "platform/codepage.h"

#include <langinfo.h>

#include <climits>
#include <cstring>
#include <cwchar>

namespace platform {

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

bool IsScalarValue(unsigned long c) {
  return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void AppendUtf8(unsigned long c, std::string& out) {
  if (!IsScalarValue(c)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is invalid.
size_t DecodeUtf8(std::string_view text, size_t i, unsigned long& c) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length;
  unsigned long min;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, c = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  if (c < min || !IsScalarValue(c)) return 0;
  return length;
}

}  // namespace

bool MultiByteIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
}

bool Utf8ToWide(std::string_view text, std::wstring& wide) {
  wide.clear();
  bool valid = true;
  for (size_t i = 0; i < text.size();) {
    unsigned long c;
    const size_t length = DecodeUtf8(text, i, c);
    if (length == 0) {
      valid = false;
      wide += kReplacement;
      ++i;
    } else {
      wide += static_cast<wchar_t>(c);
      i += length;
    }
  }
  return valid;
}

std::string WideToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (wchar_t c : wide) AppendUtf8(static_cast<unsigned long>(c), out);
  return out;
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
      wide += kReplacement;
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
