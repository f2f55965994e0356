/*
 * Builds an HTTP request as text, reads its reply into a string of bounded size, and takes cookies
 * from a header line or a file. The functions share no state: the caller passes the result of one
 * to the next. Text that ends up in a header is checked where it is read, the host against a fixed
 * set of characters and the cookie for control characters, because the request builder joins its
 * arguments unchanged.
 */
#include "banner/ad_request.h"

#include <cstdio>

#include "app/settings.h"
#include "banner/banner_files.h"
#include "platform/ascii.h"
#include "platform/codepage.h"
#include "transfer/text.h"

namespace {

constexpr std::size_t kReplyBytes = 2047;

// Letters, digits, ".", "-" and "_" only. Blanks, line breaks and ":" are refused, so the host
// cannot end or split the Host line it is put into.
bool HostNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

// The Content-Length that the headers before `headerEnd` announce; -1 when they announce none.
long long ContentLength(const std::string& data, std::size_t headerEnd) {
  static const std::string kName = "content-length:";
  std::size_t start = 0;
  while (start < headerEnd) {
    std::size_t end = data.find("\r\n", start);
    if (end == std::string::npos || end > headerEnd) end = headerEnd;
    const std::string line = data.substr(start, end - start);
    start = end + 2;
    if (!platform::StartsWithAsciiNoCase(line, kName)) continue;
    std::size_t i = kName.size();
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size() || line[i] < '0' || line[i] > '9') return -1;
    long long value = 0;
    // Capped after each digit, so a very long number stops at 2^40 and cannot overflow.
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
      value = std::min<long long>(value * 10 + (line[i] - '0'), 1LL << 40);
    return value;
  }
  return -1;
}

// For "HTTP/1.1 200 OK", "Content-Length: 5" and the body "hello", headerEnd is 34 and the body
// starts at 38; with 43 bytes received, 43 - 38 >= 5 holds. Without a usable length this stays
// false, and reading ends only at the size limit or when Receive gives nothing more.
bool BodyComplete(const std::string& data) {
  const std::size_t headerEnd = data.find("\r\n\r\n");
  if (headerEnd == std::string::npos) return false;
  const long long length = ContentLength(data, headerEnd);
  return length >= 0 &&
         static_cast<long long>(data.size() - (headerEnd + 4)) >= length;
}

}  // namespace

bool ReadAdServer(AdServer& server) {
  std::wstring setting;
  if (!ReadAdServerSetting(setting) || setting.empty()) return false;
  const std::string text = platform::WideToMultiByte(setting);
  if (!SplitHostPort(text, server.host, server.port) || server.host.empty()) return false;
  for (const char c : server.host)
    if (!HostNameCharacter(c)) return false;
  server.hostHeader =
      server.port == 80 ? server.host : server.host + ":" + std::to_string(server.port);
  return true;
}

std::string BuildAdRequest(const std::string& hostHeader, const std::string& cookie,
                           const std::string& userAgent, int width, int height) {
  std::string request =
      "GET /?area=application&version=2&encoding=2&pageId="
      "1111111111111111111111111111111111111111&id=6189 HTTP/1.1\r\n";
  request += "Host: " + hostHeader + "\r\n";
  if (!cookie.empty()) request += "Cookies: " + cookie + "\r\n";
  if (!userAgent.empty()) request += "User-Agent: " + userAgent + "\r\n";
  char metrics[64];
  std::snprintf(metrics, sizeof metrics, "%dx%d", width, height);
  request += std::string("x-display-metrics: ") + metrics + "\r\n";
  request += "\r\n";
  return request;
}

std::string ReceiveAdReply(platform::HttpConnection& connection) {
  std::string data;
  char buffer[kReplyBytes];
  while (data.size() < kReplyBytes) {
    // Asks only for the room that is left, so the total never passes kReplyBytes.
    const long n = connection.Receive(buffer, kReplyBytes - data.size());
    if (n <= 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
    if (BodyComplete(data)) break;
  }
  return data.substr(0, data.find('\0'));
}

std::string ReadCookieFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "";
  char line[1024];
  // fgets keeps the line break, and that counts as a control character: the file has to hold the
  // cookie with no newline after it, or the result is empty.
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) return "";
  const std::string cookie = line;
  return HasControlCharacter(cookie) ? "" : cookie;
}

std::string CookieFromHeaderLine(const std::string& line) {
  const int colon = FindText(line, ":", 0);
  const int semicolon = FindText(line, ";", 0);
  // Refuses a line without ":" and one whose first ";" is missing or stands before the ":", so the
  // length passed below is at least 1.
  if (colon < 0 || semicolon <= colon) return "";
  const std::string cookie = Substring(line, colon + 1, semicolon - colon);
  return HasControlCharacter(cookie) ? "" : cookie;
}
