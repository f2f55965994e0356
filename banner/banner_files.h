#pragma once
// The names of the banner's files in ProgramDirectory(), and small checks shared by the request,
// the download and the tap.
#include <cstdint>
#include <string>

inline constexpr const char* kCookieFileName = "cookie";
inline constexpr const char* kPictureFileName = "banner";

// True when the text holds a control character (NUL, CR, LF and the rest below 0x20, or DEL):
// such a text from the network must never become part of a request line or a header.
bool HasControlCharacter(const std::string& text);

// "host" or "host:port" split for connecting; port 80 when none is given. False when the port
// part is not a number from 1 to 65535.
bool SplitHostPort(const std::string& text, std::string& host, std::uint16_t& port);
