#include "resources/resources.h"

#include "resources/catalog.h"
#include "resources/ids.h"
#include "window/catalogue.h"

namespace resources {
namespace {

win::Catalogue Everything() {
  win::Catalogue c;
  c.dialogs = {MainDialogTemplate(), AnalysisDialogTemplate(), PairingDialogTemplate(),
               TrustedDialogTemplate()};
  for (auto& t : SelectionDialogTemplates()) c.dialogs.push_back(std::move(t));
  c.menuBars = MenuBarTemplates();
  c.strings = {{ids::kStrExit, L"Exit"},
               {ids::kStrMenu, L"Menu"},
               {ids::kStrCancel, L"Cancel"},
               {ids::kStrOk, L"Ok"}};
  c.bitmaps = {{ids::kRefreshBitmap, RefreshBitmap()},
               {ids::kFolderBitmap, FolderBitmap()},
               {ids::kLockBitmap, LockBitmap()}};
  return c;
}

}  // namespace

void Install() {
  // Made once and kept for the rest of the process: the window layer keeps pointers into it.
  static const win::Catalogue all = Everything();
  win::InstallCatalogue(all);
}

}  // namespace resources
