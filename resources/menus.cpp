// Menu bars 102, 115, 133 and 144 (the History window), with menu 102's pop-up "Menu".
#include "resources/catalog.h"
#include "resources/ids.h"
#include "resources/transfer_ids.h"

namespace resources {

std::vector<win::MenuBarTemplate> MenuBarTemplates() {
  win::MenuBarTemplate main;
  main.id = ids::kMainMenuBar;
  main.left = {ids::kCmdExit, ids::kStrExit, {}};
  main.right = {ids::kCmdMenu,
                ids::kStrMenu,
                {{ids::kCmdSelectFile, L"Select file"},
                 {ids::kCmdSendFile, L"Send file"},
                 {ids::kCmdStop, L"Stop"},
                 {ids::kCmdRequestIp, L"Request IP"},
                 {ids::kCmdSelectDirectory, L"Select directory"},
                 {ids::kCmdAbout, L"About"},
                 // Last: the one item that hands something on to the desktop (the store
                 // folder, to the file manager).
                 {ids::kCmdOpenStoreFolder, L"Open store folder"},
                 // After the specified items, which keep their order.
                 {ids::kCmdSendAgain, L"Send again"},
                 {ids::kCmdHistory, L"History"}}};
  win::MenuBarTemplate okCancel;
  okCancel.id = ids::kOkCancelMenuBar;
  okCancel.left = {ids::kCmdCancel, ids::kStrCancel, {}};
  okCancel.right = {ids::kCmdOk, ids::kStrOk, {}};
  win::MenuBarTemplate selection = okCancel;
  selection.id = ids::kSelectionMenuBar;
  win::MenuBarTemplate history;
  history.id = ids::kHistoryMenuBar;
  history.left = {ids::kCmdHistoryClose, ids::kStrClose, {}};
  history.right = {ids::kIdcHistoryAgain, ids::kStrSendAgain, {}};
  return {main, okCancel, selection, history};
}

}  // namespace resources
