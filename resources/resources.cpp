#include "resources/resources.h"

#include <map>

#include "resources/catalog.h"
#include "resources/ids.h"

namespace resources {
namespace {

const std::vector<win::DialogTemplate>& Dialogs() {
  static const std::vector<win::DialogTemplate> all = [] {
    std::vector<win::DialogTemplate> v{MainDialogTemplate(), AnalysisDialogTemplate()};
    for (auto& t : SelectionDialogTemplates()) v.push_back(std::move(t));
    return v;
  }();
  return all;
}

const std::map<int, Bitmap>& Bitmaps() {
  static const std::map<int, Bitmap> all = [] {
    std::map<int, Bitmap> m{{ids::kRefreshBitmap, RefreshBitmap()}};
    for (auto& [id, b] : MoreBitmaps()) m[id] = std::move(b);
    return m;
  }();
  return all;
}

}  // namespace

const win::DialogTemplate* FindDialog(int id) {
  for (const win::DialogTemplate& t : Dialogs())
    if (t.id == id) return &t;
  return nullptr;
}

const win::MenuBarTemplate* FindMenuBar(int id) {
  static const std::vector<win::MenuBarTemplate> bars = MenuBarTemplates();
  for (const win::MenuBarTemplate& t : bars)
    if (t.id == id) return &t;
  return nullptr;
}

std::wstring LoadText(int id) {
  switch (id) {
    case ids::kStrExit: return L"Exit";
    case ids::kStrMenu: return L"Menu";
    case ids::kStrCancel: return L"Cancel";
    case ids::kStrOk: return L"Ok";
    default: return L"";
  }
}

const Bitmap* FindBitmap(int id) {
  auto it = Bitmaps().find(id);
  return it == Bitmaps().end() ? nullptr : &it->second;
}

}  // namespace resources
