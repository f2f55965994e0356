#pragma once
// The advertisement's HTTP/1.1 request, the reading of its reply, and the server's cookie.
#include <cstdint>
#include <string>

#include "platform/http_socket.h"

// The advertising server from the setting "AdServer" ("host" or "host:port"), which no server
// exists for by default: then there is no request at all.
struct AdServer {
  std::string host;
  std::uint16_t port = 80;
  // What the Host: line carries: the host, and the port when it is not 80.
  std::string hostHeader;
};
// False when the setting is missing, empty, or not a host name or address with an optional port.
bool ReadAdServer(AdServer& server);

// The request: the GET line with its fixed query, Host:, Cookies: and User-Agent: when they are
// not empty, x-display-metrics: with the screen size, and the empty line.
std::string BuildAdRequest(const std::string& hostHeader, const std::string& cookie,
                           const std::string& userAgent, int width, int height);

// The reply, at most 2047 bytes, read as text (it ends at its first NUL byte). Reading goes on
// until the 2047 bytes are there, the server closes the connection, or the body that the
// headers' Content-Length announces is complete: a reply often arrives in more than one piece.
std::string ReceiveAdReply(platform::HttpConnection& connection);

// The cookie file's first line, at most 1023 bytes; empty when the file is missing or the line
// holds a control character (it would break the request's header lines).
std::string ReadCookieFile(const std::string& path);
// From a "Set-Cookie:" header line: the text from just after its first ":" up to and including
// its first ";" (so with the blank after the colon), or empty when there is no ";" after the
// ":". Empty as well when that text holds a control character.
std::string CookieFromHeaderLine(const std::string& line);
