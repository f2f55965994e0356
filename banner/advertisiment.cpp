// The advertisement's request and reply: the constructor step by step, with the trace texts that
// mark each step, the HTTP/1.1 request and the reading of its reply, the server's cookie.
#include "banner/advertisiment.h"

#include <cstdio>
#include <utility>

#include "app/settings.h"
#include "app/state.h"
#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/http_socket.h"
#include "platform/private_file.h"
#include "platform/trace.h"
#include "platform/user_agent.h"
#include "platform/user_dirs.h"
#include "transfer/text.h"
#include "window/window.h"

namespace banner {

using app::AppState;
using app::ReadAdServerSetting;
using transfer::FindText;
using transfer::ParseDecimal32;
using transfer::ReplaceAll;
using transfer::Substring;

std::string ErrorCode(int code) {
  char text[32];
  std::snprintf(text, sizeof text, " (%d)", code);
  return text;
}

bool HasControlCharacter(const std::string& text) {
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be negative
  // there and count as below 0x20.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// Splits at the last ":". The outputs are set to the whole text and port 80 before the port is
// checked, so after a false result they must not be used. An empty host, as in ":80", still gives
// true and is left to the caller.
bool SplitHostPort(const std::string& text, std::string& host, std::uint16_t& port) {
  const std::size_t colon = text.rfind(':');
  host = text;
  port = 80;
  if (colon == std::string::npos) return true;
  const std::string digits = text.substr(colon + 1);
  // Five digits reach 99999 at most, so the sum below cannot overflow; the range test after the
  // loop then refuses 65536 to 99999.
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

namespace {

// Both the size of the receive buffer and the limit on the whole reply; the loop relies on the two
// being the same.
constexpr std::size_t kReplyBytes = 2047;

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
    // Steps over the line break. After the last header line this lands beyond headerEnd and ends
    // the loop, so the body is never searched.
    start = end + 2;
    if (!platform::StartsWithAsciiNoCase(line, kName)) continue;
    std::size_t i = kName.size();
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // The first Content-Length line decides: if its value does not start with a digit, the length
    // counts as unknown and later lines are not looked at.
    if (i == line.size() || line[i] < '0' || line[i] > '9') return -1;
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
      value = std::min<long long>(value * 10 + (line[i] - '0'), 1LL << 40);
    return value;
  }
  return -1;
}

// The subtraction cannot wrap, because the four bytes found at headerEnd are part of data. A
// length of -1 means unknown, never complete.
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
  // A text such as "::1" passes the split as host ":" and port 1; the character check below then
  // refuses it.
  if (!SplitHostPort(text, server.host, server.port) || server.host.empty()) return false;
  for (const char c : server.host)
    if (!HostNameCharacter(c)) return false;
  server.hostHeader =
      server.port == 80 ? server.host : server.host + ":" + std::to_string(server.port);
  return true;
}

std::string BuildAdRequest(const std::string& hostHeader, const std::string& cookie,
                           const std::string& userAgent, int width, int height) {
  // The query is fixed; only the header lines below vary from call to call.
  std::string request =
      "GET /?area=application&version=2&encoding=2&pageId="
      "1111111111111111111111111111111111111111&id=6189 HTTP/1.1\r\n";
  request += "Host: " + hostHeader + "\r\n";
  if (!cookie.empty()) request += "Cookies: " + cookie + "\r\n";
  if (!userAgent.empty()) request += "User-Agent: " + userAgent + "\r\n";
  char metrics[64];
  std::snprintf(metrics, sizeof metrics, "%dx%d", width, height);
  request += std::string("x-display-metrics: ") + metrics + "\r\n";
  // The empty line ends the headers. Without it the server would go on waiting for more of them.
  request += "\r\n";
  return request;
}

std::string ReceiveAdReply(platform::HttpConnection& connection) {
  std::string data;
  char buffer[kReplyBytes];
  while (data.size() < kReplyBytes) {
    const long n = connection.Receive(buffer, kReplyBytes - data.size());
    // Zero and negative results both end the reading, and what has arrived so far is returned. The
    // caller has to ask the connection whether the deadline was the cause.
    if (n <= 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
    // Tests all the data gathered so far, not just the new piece, so a header end split over two
    // pieces is still found.
    if (BodyComplete(data)) break;
  }
  return data.substr(0, data.find('\0'));
}

std::string ReadCookieFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "";
  char line[1024];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) return "";
  const std::string cookie = line;
  // The cookie goes into a header line of the next request, so one with a control character is
  // dropped whole, not cleaned up.
  return HasControlCharacter(cookie) ? "" : cookie;
}

std::string CookieFromHeaderLine(const std::string& line) {
  const int colon = FindText(line, ":", 0);
  const int semicolon = FindText(line, ";", 0);
  if (colon < 0 || semicolon <= colon) return "";
  // "Set-Cookie: a=1; path=/" has its ":" at 10 and its ";" at 15, so five characters from 11 on
  // are taken: " a=1;".
  const std::string cookie = Substring(line, colon + 1, semicolon - colon);
  return HasControlCharacter(cookie) ? "" : cookie;
}

namespace {

constexpr std::size_t kShortTextBytes = 35;
// A limit on the escaped text between the tags. A longer element counts as missing; it is not
// shortened.
constexpr int kMaxElementLength = 253;
// The server's way of saying that it has no advertisement for us.
const char* const kNoAdvertisement = "<!-- i4jgij4pfd4ssd -->";

// The first `bytes` bytes of the text, never ending inside a UTF-8 character.
std::string Cut(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte left out. If a two-byte character fills bytes 34 and 35 and the
  // limit is 35, text[35] is a continuation byte, so end moves back to 34 and the whole character
  // goes.
  std::size_t end = bytes;
  if (platform::MultiByteIsUtf8())
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// Walks the header lines: the status line must say "200 OK"; the first "Set-Cookie:" line gives
// the cookie to keep. False when the reply is to be dropped.
bool TakeHeaders(const std::string& reply, int headerEnd, const std::string& cookiePath) {
  int start = 0;
  while (start < headerEnd) {
    // A line end is always there to be found, since headerEnd itself stands on one.
    const int end = FindText(reply, "\r\n", start);
    const std::string line = reply.substr(start, end - start);
    if (start == 0) {
      if (FindText(line, "200 OK", 0) < 0) {
        Trace("status is not 200", true);
        return false;
      }
    } else if (FindText(line, "Set-Cookie:", 0) >= 0) {
      const std::string cookie = CookieFromHeaderLine(line);
      // Best effort: a failed write does not drop the reply. An empty result writes nothing, so
      // the file is left as it was, and the search ends at this line either way.
      if (!cookie.empty()) (void)platform::WritePrivateFile(cookiePath, cookie);
      break;
    }
    start = end + 2;
  }
  return true;
}

}  // namespace

std::string ProgramDirectory() {
  // A failure to create the directory is ignored and the path is returned all the same; callers
  // notice it only when they use a file in it.
  const std::string directory = platform::UserDataHome() + "/" + platform::kProgramDirName;
  (void)platform::MakeDirectories(directory, 0700);
  return directory + "/";
}

// In "<id>42</id>" the opening tag is at 0, the text starts at 4 and the closing tag is at 6, so
// two characters are taken. Both tags are searched from the start of the reply, so a closing tag
// that comes before the opening one gives a negative length and empty text.
std::string Advertisiment::extractElement(const std::string& reply, const std::string& name) {
  const std::string open = "<" + name + ">";
  const std::string close = "</" + name + ">";
  const int openAt = FindText(reply, open, 0);
  const int closeAt = FindText(reply, close, 0);
  if (openAt < 0 || closeAt < 0) return "";
  const int start = openAt + static_cast<int>(open.size());
  const int length = closeAt - start;
  if (length <= 0 || length > kMaxElementLength) return "";
  std::string text = Substring(reply, start, length);
  // "&amp;" first, and each pass once: "&amp;lt;" ends as "<", "&amp;amp;" as "&amp;".
  text = ReplaceAll("&amp;", "&", text);
  text = ReplaceAll("&lt;", "<", text);
  text = ReplaceAll("&gt;", ">", text);
  text = ReplaceAll("&quot;", "\"", text);
  return text;
}

// The steps run in a fixed order, and each failure returns before the first field of the record is
// assigned. The record therefore keeps its defaults unless a reply has passed every check.
Advertisiment::Advertisiment(const win::Hwnd& parentWindow, std::stop_token stopToken,
                             BannerLimits bannerLimits)
    : parent(parentWindow), stop(std::move(stopToken)), limits(bannerLimits) {
  Trace("Start Advertisiment::Advertisiment", true);
  // The rectangle is shared through AppState. A top of 0 is taken as not filled in yet; one with
  // another top is kept.
  AppState& s = app::State();
  // The desktop window has no screen position of its own here: its client area is the screen
  // that the banner is laid out on.
  if (s.windowRect.top == 0) s.windowRect = win::GetClientRect(parent);
  Trace("GetRect OK", true);
  const std::string directory = ProgramDirectory();
  Trace(directory, true);

  AdServer server;
  if (!ReadAdServer(server)) {
    Trace("no advertising server", true);
    return;
  }
  platform::HttpConnection connection;
  // Declared after the connection so that it is destroyed first: its destructor unregisters the
  // callback, or waits for one running on another thread, while the connection still exists. If
  // the stop was requested earlier, the callback runs right here.
  const std::stop_callback interrupt(stop, [&connection] { connection.Interrupt(); });
  Trace("socket OK", true);
  std::uint32_t address = 0;
  int error = 0;
  if (!platform::ResolveIpv4(server.host, address, error)) {
    Trace("gethostbyname failed", false);
    Trace(ErrorCode(error), true);
    return;
  }
  Trace("gethostbyname OK", true);
  Trace("sin_addr OK", true);
  Trace("htons OK", true);
  // Set after the name lookup, so a slow resolver does not use up the server's time. The one
  // deadline covers connecting, sending and the reply.
  connection.SetDeadline(std::chrono::steady_clock::now() + limits.replyDeadline);
  if (!connection.Connect(address, server.port)) return;
  Trace("connect OK", true);

  const std::string cookiePath = directory + kCookieFileName;
  const win::Rect screen = win::GetClientRect(parent);
  const std::string request = BuildAdRequest(server.hostHeader, ReadCookieFile(cookiePath),
                                             platform::SystemUserAgent(), screen.Width(),
                                             screen.Height());
  if (!connection.Send(request)) {
    Trace("send failed", true);
    return;
  }
  Trace("send OK", true);

  // May be incomplete: the timeout and the end of the headers are both tested before any of it is
  // used.
  const std::string reply = ReceiveAdReply(connection);
  // A reply cut off by the deadline is what the server chose to send so far: none of it counts.
  if (connection.TimedOut()) {
    Trace("reply too slow", true);
    return;
  }
  const int headerEnd = FindText(reply, "\r\n\r\n", 0);
  if (headerEnd < 0) {
    Trace("headers not found", true);
    return;
  }
  // Runs before the test for the "no advertisement" marker, so such a reply can still renew the
  // stored cookie.
  if (!TakeHeaders(reply, headerEnd, cookiePath)) return;
  if (Substring(reply, headerEnd + 4, 0) == kNoAdvertisement) {
    Trace("no ad availible", true);
    return;
  }

  id = ParseDecimal32(extractElement(reply, "id"));
  // Cut after unescaping, so the 35 bytes count the text as shown: "&amp;" takes up one of them,
  // not five.
  title = Cut(extractElement(reply, "title"), kShortTextBytes);
  Trace("Title: ", false);
  Trace(title, true);
  content = Cut(extractElement(reply, "content"), kShortTextBytes);
  Trace("Content: ", false);
  Trace(content, true);
  responseType = ParseDecimal32(extractElement(reply, "responseType"));
  link = extractElement(reply, "link");
  pictureUrl = extractElement(reply, "pictureUrl");
  pictureUrlPng = extractElement(reply, "pictureUrlPng");
  Trace("Finish Advertisiment::Advertisiment", true);
}

}  // namespace banner
