#include "resources/resources.h"

#include "resources/catalog.h"
#include "resources/ids.h"
#include "resources/transfer_ids.h"
#include "window/catalogue.h"

namespace resources {
namespace {

win::Catalogue Everything() {
  win::Catalogue c;
  c.dialogs = {MainDialogTemplate(), AnalysisDialogTemplate(), HistoryDialogTemplate()};
  for (auto& t : SelectionDialogTemplates()) c.dialogs.push_back(std::move(t));
  c.menuBars = MenuBarTemplates();
  c.strings = {{ids::kStrExit, L"Exit"},
               {ids::kStrMenu, L"Menu"},
               {ids::kStrCancel, L"Cancel"},
               {ids::kStrOk, L"Ok"},
               {ids::kStrClose, L"Close"},
               {ids::kStrSendAgain, L"Send again"}};
  c.bitmaps = {{ids::kRefreshBitmap, RefreshBitmap()}, {ids::kFolderBitmap, FolderBitmap()}};
  return c;
}

}  // namespace

void Install() {
  // Made once and kept for the rest of the process: the window layer keeps pointers into it.
  static const win::Catalogue all = Everything();
  win::InstallCatalogue(all);
}

}  // namespace resources
