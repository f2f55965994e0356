// Menu bars 102, 115 and 133, with menu 102's pop-up "Menu".
#include "resources/catalog.h"
#include "resources/ids.h"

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
                 // After the program's own items: the one item that hands something on to
                 // the desktop (the store folder, to the file manager).
                 {ids::kCmdOpenStoreFolder, L"Open store folder"},
                 // Last: the secure link to other copies of this program.
                 {ids::kCmdPairWith, L"Pair with..."},
                 {ids::kCmdTrustedComputers, L"Trusted computers"},
                 {ids::kCmdSecurePeersOnly, L"Secure peers only", true}}};
  win::MenuBarTemplate okCancel;
  okCancel.id = ids::kOkCancelMenuBar;
  okCancel.left = {ids::kCmdCancel, ids::kStrCancel, {}};
  okCancel.right = {ids::kCmdOk, ids::kStrOk, {}};
  win::MenuBarTemplate selection = okCancel;
  selection.id = ids::kSelectionMenuBar;
  return {main, okCancel, selection};
}

}  // namespace resources
