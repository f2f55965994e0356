#pragma once
// The one advertisement of a run: asked of the advertising server once, its picture fetched
// and shown below the progress bar, its link opened on a tap. This header and advertisiment.cpp
// hold the request and the reply; banner.cpp holds the picture, the display and the thread.
//
// Everything is best-effort: every failure leaves the record (or part of it) empty, which shows
// as less banner or none, and nothing is ever reported to the user. The object is built and
// used on the banner thread; once it is published in AppState the UI thread reads only `link`,
// which never changes after construction.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <string>

#include "platform/http_socket.h"
#include "window/types.h"

namespace banner {

// How much of the network the banner may take: the advertising server and the picture's server
// are anybody's, and a server that never ends its reply must not hold the thread or fill the
// disk. The name lookup is the resolver's and is not bounded here.
struct BannerLimits {
  // From the connect to the end of the advertisement's reply (which is at most 2047 bytes).
  std::chrono::milliseconds replyDeadline{15000};
  // From the connect to the picture's last byte.
  std::chrono::milliseconds pictureDeadline{30000};
  // The picture's body at most: 4 MiB, far beyond any banner picture.
  std::size_t pictureBytes = 4 * 1024 * 1024;
};

class Advertisiment {
 public:
  // Runs the whole request and reply on the calling thread and returns in every case; the
  // record then holds what the reply gave, or nothing.
  // A stop requested on `stop` breaks off the request, the reply and the picture's download
  // (within about 100 ms; a name server that does not answer still holds its lookup). A reply
  // not complete within limits.replyDeadline is dropped: the record stays empty.
  explicit Advertisiment(const win::Hwnd& parent, std::stop_token stop = {},
                         BannerLimits limits = {});

  // Downloads the picture into the file "banner": 1 when the download ran to the end of the
  // connection (hasPicture is then set), else 0. A picture larger than limits.pictureBytes, or
  // not complete within limits.pictureDeadline, is dropped; a failed download leaves no file.
  int fetch();
  // Lays out and fills the title (1013), content (1014) and picture (1015) statics of the
  // parent; what the record lacks is hidden.
  void show();
  // Hands `link` to the desktop's browser: http and https links only.
  void openLink();
  // Bold, at a character height of 11 pixels.
  static void setBoldFont(const win::Hwnd& dialog, int controlId);
  // The unescaped text of the reply's first <name>...</name>, or empty text.
  static std::string extractElement(const std::string& reply, const std::string& name);

  // The record. Texts are multibyte text as the reply carried it.
  std::int32_t id = 0;
  std::string title;    // at most 35 bytes
  std::string content;  // at most 35 bytes
  std::int32_t responseType = 0;
  std::string link;           // at most 253 bytes, as every element
  std::string pictureUrl;
  std::string pictureUrlPng;  // preferred to pictureUrl
  bool hasPicture = false;
  win::Hwnd parent;
  const std::stop_token stop;
  const BannerLimits limits;
};

// The directory that keeps the cookie file and the picture file between runs, ending in "/":
// the per-user data directory ($XDG_DATA_HOME/Halcyonparcels/), created when missing.
std::string ProgramDirectory();

// The names of the banner's files in ProgramDirectory().
inline constexpr const char* kCookieFileName = "cookie";
inline constexpr const char* kPictureFileName = "banner";

// " (code)": how the trace follows a failed step with its error code.
std::string ErrorCode(int code);

// True when the text holds a control character (NUL, CR, LF and the rest below 0x20, or DEL):
// such a text from the network must never become part of a request line or a header.
bool HasControlCharacter(const std::string& text);

// "host" or "host:port" split for connecting; port 80 when none is given. False when the port
// part is not a number from 1 to 65535.
bool SplitHostPort(const std::string& text, std::string& host, std::uint16_t& port);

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

}  // namespace banner
