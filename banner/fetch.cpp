// The banner's picture: one HTTP/1.0 download into the file "banner", body only.
#include <cstdio>

#include "banner/advertisiment.h"
#include "banner/banner_files.h"
#include "platform/http_socket.h"
#include "platform/trace.h"
#include "transfer/text.h"

namespace {

constexpr std::size_t kPieceBytes = 1024;
// The header must end within this many bytes of the reply, however many receives bring them.
constexpr std::size_t kHeaderWindow = 1024;

std::string ErrorCode(int code) {
  char text[32];
  std::snprintf(text, sizeof text, " (%d)", code);
  return text;
}

bool Append(std::FILE* file, const char* data, std::size_t size) {
  return size == 0 || std::fwrite(data, 1, size, file) == size;
}

// Reads the reply's first bytes until its header has ended: at the fourth byte of a run of
// carriage returns and line feeds. Returns the body bytes that came with them, in `body`; false
// when the header does not end within the window or the connection ends first.
bool ReadHeader(platform::HttpConnection& connection, std::string& body) {
  std::string head;
  int run = 0;
  char piece[kHeaderWindow];
  while (head.size() < kHeaderWindow) {
    const long n = connection.Receive(piece, kHeaderWindow - head.size());
    if (n <= 0) return false;
    for (long i = 0; i < n; ++i) {
      run = piece[i] == '\r' || piece[i] == '\n' ? run + 1 : 0;
      if (run == 4) {
        body.assign(piece + i + 1, piece + n);
        return true;
      }
    }
    head.append(piece, static_cast<std::size_t>(n));
  }
  return false;
}

}  // namespace

int Advertisiment::fetch() {
  Trace("Start Advertisiment::fetch", true);
  std::string url = !pictureUrlPng.empty() ? pictureUrlPng : pictureUrl;
  if (url.empty()) {
    Trace("no banner", true);
    return 0;
  }
  // The URL comes from the network: with a line break in it, it could add lines to the request.
  if (HasControlCharacter(url)) {
    Trace("picture url refused", true);
    return 0;
  }
  // What follows the seven characters of "http://".
  url = Substring(url, 7, 0);
  const int slash = FindText(url, "/", 0);
  if (slash < 0) {
    Trace("slash not found", true);
    return 0;
  }
  const std::string host = url.substr(0, static_cast<std::size_t>(slash));
  const std::string path = url.substr(static_cast<std::size_t>(slash));

  Trace("connecting", true);
  platform::HttpConnection connection;
  Trace("socket OK", true);
  // A URL may name a port after its host; the Host: line keeps the text as the URL has it.
  std::string name;
  std::uint16_t port = 80;
  std::uint32_t address = 0;
  int error = 0;
  if (!SplitHostPort(host, name, port)) name.clear();
  if (!platform::ResolveIpv4(name, address, error)) {
    Trace("gethostbyname failed", false);
    Trace(ErrorCode(error), true);
    return 0;
  }
  Trace("gethostbyname OK", true);
  Trace("sin_addr OK", true);
  Trace("htons OK", true);
  if (!connection.Connect(address, port)) return 0;
  Trace("connect OK", true);
  if (!connection.Send("GET " + path + " HTTP/1.0\r\nHost: " + host + "\r\n\r\n")) {
    Trace("send failed", true);
    return 0;
  }
  Trace("send OK", true);

  std::FILE* file = std::fopen((ProgramDirectory() + kPictureFileName).c_str(), "wb");
  if (!file) {
    Trace("save failed", true);
    return 0;
  }
  std::string body;
  if (!ReadHeader(connection, body)) {
    std::fclose(file);
    Trace("headers not found", true);
    return 0;
  }
  bool saved = Append(file, body.data(), body.size());
  char piece[kPieceBytes];
  // The body runs to the end of the connection; a receive that fails ends it as well.
  for (long n; saved && (n = connection.Receive(piece, sizeof piece)) > 0;)
    saved = Append(file, piece, static_cast<std::size_t>(n));
  saved = std::fclose(file) == 0 && saved;
  if (!saved) {
    Trace("save failed", true);
    return 0;
  }
  hasPicture = true;
  Trace("banner yes", true);
  Trace("Finish Advertisiment::fetch", true);
  return 1;
}
