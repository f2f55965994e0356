// The banner's picture and display: the picture's HTTP/1.0 download into the file "banner",
// the layout of title, content and picture below the progress bar, the banner thread and the
// tap on the banner.
#include "banner/banner.h"

#include <chrono>
#include <cstdio>
#include <new>

#include "app/state.h"
#include "app/status.h"
#include "banner/advertisiment.h"
#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/http_socket.h"
#include "platform/image_size.h"
#include "platform/trace.h"
#include "resources/ids.h"
#include "transfer/text.h"
#include "window/dialog.h"
#include "window/window.h"

namespace banner {

using app::MainWindowItself;
using transfer::FindText;
using transfer::Substring;

namespace {

constexpr std::size_t kPieceBytes = 1024;
// The header must end within this many bytes of the reply, however many receives bring them.
constexpr std::size_t kHeaderWindow = 1024;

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
  const std::stop_callback interrupt(stop, [&connection] { connection.Interrupt(); });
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
  connection.SetDeadline(std::chrono::steady_clock::now() + limits.pictureDeadline);
  if (!connection.Connect(address, port)) return 0;
  Trace("connect OK", true);
  if (!connection.Send("GET " + path + " HTTP/1.0\r\nHost: " + host + "\r\n\r\n")) {
    Trace("send failed", true);
    return 0;
  }
  Trace("send OK", true);

  const std::string picturePath = ProgramDirectory() + kPictureFileName;
  std::FILE* file = std::fopen(picturePath.c_str(), "wb");
  if (!file) {
    Trace("save failed", true);
    return 0;
  }
  // Whatever ends the download early leaves no file behind: not the picture of an earlier run
  // (the open emptied it), not a part of this one.
  const auto drop = [&](const char* why) {
    if (file) std::fclose(file);
    std::remove(picturePath.c_str());
    Trace(why, true);
    return 0;
  };
  std::string body;
  if (!ReadHeader(connection, body))
    return drop(connection.TimedOut() ? "picture too slow" : "headers not found");
  std::size_t stored = 0;
  const auto keep = [&](const char* data, std::size_t size) {
    stored += size;
    return stored <= limits.pictureBytes && Append(file, data, size);
  };
  bool saved = keep(body.data(), body.size());
  char piece[kPieceBytes];
  // The body runs to the end of the connection; a receive that fails ends it as well.
  long n = 0;
  while (saved && (n = connection.Receive(piece, sizeof piece)) > 0)
    saved = keep(piece, static_cast<std::size_t>(n));
  if (stored > limits.pictureBytes) return drop("picture too large");
  if (connection.TimedOut()) return drop("picture too slow");
  const bool closed = std::fclose(file) == 0;
  file = nullptr;
  if (!saved || !closed) return drop("save failed");
  hasPicture = true;
  Trace("banner yes", true);
  Trace("Finish Advertisiment::fetch", true);
  return 1;
}

namespace {

// The desktop window draws no dialog frame inside its client area.
constexpr int kDialogFrame = 0;
// One line of the window's default font where no view can measure it.
constexpr int kFallbackLineHeight = 16;
constexpr std::size_t kMaxShownUnits = 260;

int LineHeight(const win::Hwnd& parent) {
  win::Module* module = parent ? parent->module() : nullptr;
  if (!module || !module->view) return kFallbackLineHeight;
  const int height = module->view->TextExtent(L"Ag", false, 0).Height();
  return height > 0 ? height : kFallbackLineHeight;
}

std::wstring Shown(const std::string& text) {
  std::wstring wide;
  platform::MultiByteToWide(text, wide);
  if (wide.size() > kMaxShownUnits - 1) wide.resize(kMaxShownUnits - 1);
  return wide;
}

// Shows one text static with its text and one line's height, or hides it when its text is
// empty; PlaceBannerBlock gives it its place.
void FillText(const win::Hwnd& parent, int id, const std::string& text, int lineHeight) {
  if (text.empty()) {
    win::ShowDlgItem(parent, id, false);
    return;
  }
  win::ShowDlgItem(parent, id, true);
  const win::Rect at = win::GetDlgItemRect(parent, id);
  win::MoveDlgItem(parent, id, win::Rect{at.left, at.top, at.right, at.top + lineHeight});
  win::SetDlgItemText(parent, id, Shown(text));
  Advertisiment::setBoldFont(parent, id);
}

}  // namespace

void Advertisiment::setBoldFont(const win::Hwnd& dialog, int controlId) {
  win::SetDlgItemBold(dialog, controlId, true);
  win::SetDlgItemFontPixels(dialog, controlId, 11);
}

void Advertisiment::show() {
  const int lineHeight = LineHeight(parent);

  const std::string picturePath = ProgramDirectory() + kPictureFileName;
  int pictureWidth = 0, pictureHeight = 0;
  // A file that does not read as a picture (an error page, say) counts as no picture.
  const bool picture =
      hasPicture && platform::ReadImageSize(picturePath, pictureWidth, pictureHeight);

  FillText(parent, ids::kIdcBannerTitle, title, lineHeight);
  FillText(parent, ids::kIdcBannerText, content, lineHeight);
  if (picture) {
    win::ShowDlgItem(parent, ids::kIdcBannerPicture, true);
    const win::Rect at = win::GetDlgItemRect(parent, ids::kIdcBannerPicture);
    win::MoveDlgItem(parent, ids::kIdcBannerPicture,
                     win::Rect{at.left, at.top, at.left + pictureWidth, at.top + pictureHeight});
    win::SetPictureFile(parent, ids::kIdcBannerPicture, picturePath);
  } else {
    win::ShowDlgItem(parent, ids::kIdcBannerPicture, false);
  }
  PlaceBannerBlock(parent, app::State().windowRect);
}

namespace {

int BlockHeight(const win::Hwnd& parent) {
  int block = 0;
  for (const int id : {ids::kIdcBannerTitle, ids::kIdcBannerText, ids::kIdcBannerPicture})
    if (win::IsDlgItemVisible(parent, id)) block += win::GetDlgItemRect(parent, id).Height();
  return block;
}

}  // namespace

int BannerFitHeight(const win::Hwnd& parent) {
  return win::GetDlgItemRect(parent, ids::kIdcProgress).bottom + BlockHeight(parent);
}

void PlaceBannerBlock(const win::Hwnd& parent, const win::Rect& window) {
  const int block = BlockHeight(parent);
  const win::Rect progress = win::GetDlgItemRect(parent, ids::kIdcProgress);
  int y = progress.bottom - window.top;
  const int freeSpace = window.bottom - progress.bottom;
  if (freeSpace > block) y += freeSpace / 2 - block / 2;
  const int width = window.Width() - 2 * kDialogFrame;

  for (const int id : {ids::kIdcBannerTitle, ids::kIdcBannerText}) {
    if (!win::IsDlgItemVisible(parent, id)) continue;
    const int height = win::GetDlgItemRect(parent, id).Height();
    win::MoveDlgItem(parent, id, win::Rect{0, y, width, y + height});
    y += height;
  }
  if (win::IsDlgItemVisible(parent, ids::kIdcBannerPicture)) {
    const win::Rect picture = win::GetDlgItemRect(parent, ids::kIdcBannerPicture);
    const int x = window.Width() / 2 - picture.Width() / 2;
    win::MoveDlgItem(parent, ids::kIdcBannerPicture,
                     win::Rect{x, y, x + picture.Width(), y + picture.Height()});
  }
}

namespace {

// Only web addresses: the link comes from a server on the network, and the desktop would open
// a file: link, a local path or a program just as readily.
bool IsWebLink(const std::string& link) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string_view prefix = scheme;
    if (platform::StartsWithAsciiNoCase(link, prefix) && link.size() > prefix.size()) return true;
  }
  return false;
}

}  // namespace

int BannerThread(std::stop_token stop) {
  // The banner belongs to the main window itself, also when a dialog of it is in front.
  Advertisiment* banner = new (std::nothrow) Advertisiment(MainWindowItself(), stop);
  if (!banner) return 0;
  // Published complete; it is never freed, so a tap may always reach it.
  app::State().banner.store(banner);
  banner->fetch();
  if (stop.stop_requested()) return 0;
  banner->show();
  // The block was placed for the window as it was when the request began; the main window lays
  // it out again for the size it has now.
  const win::Hwnd& parent = banner->parent;
  if (parent) {
    const win::Rect client = win::GetClientRect(parent);
    win::PostMessage(parent, win::Msg::Size, 0, win::MakeLParam(client.Width(), client.Height()));
  }
  return 0;
}

void Advertisiment::openLink() {
  if (link.empty()) return;
  if (HasControlCharacter(link) || !IsWebLink(link)) {
    Trace("link refused", true);
    return;
  }
  win::Module* module = parent ? parent->module() : nullptr;
  if (!module) module = app::State().instance.load();
  if (!module || !module->openUrl) return;
  std::wstring wide;
  platform::MultiByteToWide(link, wide);
  module->openUrl(platform::WideToUtf8(wide));
}

void OpenBannerLink() {
  if (Advertisiment* banner = app::State().banner.load()) banner->openLink();
}

}  // namespace banner
