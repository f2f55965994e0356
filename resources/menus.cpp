// Menu bars 102, 115, 133 and 144 (the History window), with menu 102's pop-up "Menu".
#include "platform/translation.h"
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
                {{ids::kCmdSelectFile, QT_TRANSLATE_NOOP("Resources", L"Select file")},
                 {ids::kCmdSendFile, QT_TRANSLATE_NOOP("Resources", L"Send file")},
                 {ids::kCmdStop, QT_TRANSLATE_NOOP("Resources", L"Stop")},
                 {ids::kCmdRequestIp, QT_TRANSLATE_NOOP("Resources", L"Request IP")},
                 {ids::kCmdSelectDirectory, QT_TRANSLATE_NOOP("Resources", L"Select directory")},
                 {ids::kCmdAbout, QT_TRANSLATE_NOOP("Resources", L"About")},
                 // A receiving setting beside the specified commands, kept with the settings.
                 {ids::kCmdKeepBothNames,
                  QT_TRANSLATE_NOOP("Resources", L"Keep both when a name is taken"), true},
                 // The one item that hands something on to the desktop (the store folder, to
                 // the file manager).
                 {ids::kCmdOpenStoreFolder, QT_TRANSLATE_NOOP("Resources", L"Open store folder")},
                 // After the specified items, which keep their order.
                 {ids::kCmdSendAgain, QT_TRANSLATE_NOOP("Resources", L"Send again")},
                 {ids::kCmdHistory, QT_TRANSLATE_NOOP("Resources", L"History")},
                 // Last: the secure link to other copies of this program.
                 {ids::kCmdPairWith, QT_TRANSLATE_NOOP("Resources", L"Pair with...")},
                 {ids::kCmdTrustedComputers, QT_TRANSLATE_NOOP("Resources", L"Trusted computers")},
                 {ids::kCmdSecurePeersOnly, QT_TRANSLATE_NOOP("Resources", L"Secure peers only"),
                  true}}};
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
