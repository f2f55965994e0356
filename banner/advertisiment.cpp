// The advertisement's request and reply: what the constructor does, step by step, with the
// trace texts that mark each step.
#include "banner/advertisiment.h"

#include <cstdio>

#include "app/state.h"
#include "banner/ad_request.h"
#include "banner/banner_files.h"
#include "platform/codepage.h"
#include "platform/http_socket.h"
#include "platform/private_file.h"
#include "platform/trace.h"
#include "platform/user_agent.h"
#include "platform/user_dirs.h"
#include "platform/window/window.h"
#include "transfer/text.h"

namespace {

constexpr std::size_t kShortTextBytes = 35;
constexpr int kMaxElementLength = 253;
// The server's way of saying that it has no advertisement for us.
const char* const kNoAdvertisement = "<!-- i4jgij4pfd4ssd -->";

std::string ErrorCode(int code) {
  char text[32];
  std::snprintf(text, sizeof text, " (%d)", code);
  return text;
}

// The first `bytes` bytes of the text, never ending inside a UTF-8 character.
std::string Cut(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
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
    const int end = FindText(reply, "\r\n", start);
    const std::string line = reply.substr(start, end - start);
    if (start == 0) {
      if (FindText(line, "200 OK", 0) < 0) {
        Trace("status is not 200", true);
        return false;
      }
    } else if (FindText(line, "Set-Cookie:", 0) >= 0) {
      const std::string cookie = CookieFromHeaderLine(line);
      if (!cookie.empty()) (void)platform::WritePrivateFile(cookiePath, cookie);
      break;
    }
    start = end + 2;
  }
  return true;
}

}  // namespace

std::string ProgramDirectory() {
  const std::string directory = platform::UserDataHome() + "/" + platform::kProgramDirName;
  (void)platform::MakeDirectories(directory, 0700);
  return directory + "/";
}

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

Advertisiment::Advertisiment(const win::Hwnd& parentWindow) : parent(parentWindow) {
  Trace("Start Advertisiment::Advertisiment", true);
  AppState& s = app();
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

  const std::string reply = ReceiveAdReply(connection);
  const int headerEnd = FindText(reply, "\r\n\r\n", 0);
  if (headerEnd < 0) {
    Trace("headers not found", true);
    return;
  }
  if (!TakeHeaders(reply, headerEnd, cookiePath)) return;
  if (Substring(reply, headerEnd + 4, 0) == kNoAdvertisement) {
    Trace("no ad availible", true);
    return;
  }

  id = ParseDecimal32(extractElement(reply, "id"));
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
