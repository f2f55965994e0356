#include "window/catalogue.h"

#include <atomic>

namespace win {
namespace {

// Installed on the start-up thread and read from any thread later (worker threads open dialogs
// through the UI thread, the view draws bitmaps).
std::atomic<const Catalogue*> installed{nullptr};

}  // namespace

void InstallCatalogue(const Catalogue& catalogue) { installed.store(&catalogue); }

const DialogTemplate* FindDialog(int id) {
  const Catalogue* c = installed.load();
  if (!c) return nullptr;
  for (const DialogTemplate& t : c->dialogs)
    if (t.id == id) return &t;
  return nullptr;
}

const MenuBarTemplate* FindMenuBar(int id) {
  const Catalogue* c = installed.load();
  if (!c) return nullptr;
  for (const MenuBarTemplate& t : c->menuBars)
    if (t.id == id) return &t;
  return nullptr;
}

std::wstring LoadText(int id) {
  const Catalogue* c = installed.load();
  if (!c) return L"";
  const auto it = c->strings.find(id);
  return it == c->strings.end() ? L"" : it->second;
}

const Bitmap* FindBitmap(int id) {
  const Catalogue* c = installed.load();
  if (!c) return nullptr;
  const auto it = c->bitmaps.find(id);
  return it == c->bitmaps.end() ? nullptr : &it->second;
}

std::wstring ControlName(int dialogId, int controlId) {
  const Catalogue* c = installed.load();
  if (!c) return L"";
  const auto it = c->controlNames.find({dialogId, controlId});
  return it == c->controlNames.end() ? L"" : it->second;
}

}  // namespace win
