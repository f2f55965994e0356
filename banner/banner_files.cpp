/*
 * Scans text for control bytes and splits a host text at its last colon into name and port.
 */
#include "banner/banner_files.h"

bool HasControlCharacter(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

bool SplitHostPort(const std::string& text, std::string& host, std::uint16_t& port) {
  const std::size_t colon = text.rfind(':');
  // Set before any check, so a failed split leaves the whole text in host and 80 in port.
  host = text;
  port = 80;
  if (colon == std::string::npos) return true;
  const std::string digits = text.substr(colon + 1);
  // Five digits keep the value at 99999 or below, so it cannot overflow.
  if (digits.empty() || digits.size() > 5) return false;
  unsigned value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value < 1 || value > 65535) return false;
  host = text.substr(0, colon);
  port = static_cast<std::uint16_t>(value);
  return true;
}
