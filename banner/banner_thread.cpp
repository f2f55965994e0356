// The banner thread and the tap on the banner.
#include <new>

#include "app/state.h"
#include "app/status.h"
#include "banner/advertisiment.h"
#include "banner/banner.h"
#include "banner/banner_files.h"
#include "platform/codepage.h"
#include "platform/trace.h"
#include "platform/window/dialog.h"

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Only web addresses: the link comes from a server on the network, and the desktop would open
// a file: link, a local path or a program just as readily.
bool IsWebLink(const std::string& link) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (StartsWithNoCase(link, prefix) && link.size() > prefix.size()) return true;
  }
  return false;
}

}  // namespace

int BannerThread() {
  // The banner belongs to the main window itself, also when a dialog of it is in front.
  Advertisiment* banner = new (std::nothrow) Advertisiment(MainWindowItself());
  if (!banner) return 0;
  // Published complete; it is never freed, so a tap may always reach it.
  app().banner.store(banner);
  banner->fetch();
  banner->show();
  return 0;
}

void Advertisiment::openLink() {
  if (link.empty()) return;
  if (HasControlCharacter(link) || !IsWebLink(link)) {
    Trace("link refused", true);
    return;
  }
  win::Module* module = parent ? parent->module() : nullptr;
  if (!module) module = app().instance.load();
  if (!module || !module->openUrl) return;
  std::wstring wide;
  platform::MultiByteToWide(link, wide);
  module->openUrl(platform::WideToUtf8(wide));
}

void OpenBannerLink() {
  if (Advertisiment* banner = app().banner.load()) banner->openLink();
}
