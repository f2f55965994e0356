// Dialog template 101: the main window.
#include "platform/translation.h"
#include "resources/catalog.h"
#include "resources/ids.h"
#include "resources/transfer_ids.h"

namespace resources {

using win::Kind;

win::DialogTemplate MainDialogTemplate() {
  win::DialogTemplate t;
  t.id = ids::kMainDialog;
  t.title = L"Halcyonparcels";
  t.width = 161;
  // Taller than the handheld's screen: below the specified controls the other recipients and
  // the run's transfers, which show their last few rows at the opening size.
  t.height = 300;
  t.fullScreen = true;
  // The least size keeps every field, button, the status line and the progress bar in view; the
  // banner below them scrolls in a window shorter than that.
  t.minWidth = 161;
  t.minHeight = 133;
  t.controls = {
      {0, Kind::Static, QT_TRANSLATE_NOOP("Resources", L"Your IP:"), 7, 10, 40, 8, win::kLeft, 0},
      {ids::kIdcOwnIp, Kind::Edit, L"", 65, 7, 89, 14,
       win::kReadOnly | win::kNoBorder | win::kHScroll | win::kTabStop, 0},
      {0, Kind::Static, QT_TRANSLATE_NOOP("Resources", L"Recepient IP:"), 7, 26, 53, 8, win::kLeft,
       0},
      {ids::kIdcRecipientIp, Kind::Edit, L"", 65, 23, 71, 14,
       win::kBorder | win::kHScroll | win::kTabStop | win::kDropDown, 0},
      {ids::kIdcRequestIp, Kind::Picture, L"", 141, 24, 16, 16,
       win::kNotify | win::kTabStop | win::kModalFrame, ids::kRefreshBitmap},
      {ids::kIdcSummary, Kind::Static, L"", 7, 46, 124, 8, win::kCentre, 0},
      {ids::kIdcSelect, Kind::Button, L"...", 139, 43, 15, 14, win::kTabStop, 0},
      {ids::kIdcStop, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Stop"), 7, 61, 68, 14,
       win::kTabStop, 0},
      {ids::kIdcSend, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Send file"), 86, 61, 68, 14,
       win::kTabStop, 0},
      {0, Kind::Static, QT_TRANSLATE_NOOP("Resources", L"File store path:"), 7, 80, 147, 8,
       win::kLeft, 0},
      {ids::kIdcStorePath, Kind::Edit, L"", 7, 90, 127, 14,
       win::kReadOnly | win::kBorder | win::kHScroll | win::kTabStop, 0},
      {ids::kIdcStoreBrowse, Kind::Button, L"...", 139, 90, 15, 14, win::kTabStop, 0},
      {ids::kIdcStatus, Kind::Static, L"", 7, 111, 147, 10, win::kLeft, 0},
      // Shown only while a transfer goes over the secure link; the status line then ends
      // before the lock.
      {ids::kIdcLinkLock, Kind::Picture, L"", 96, 111, 8, 10, 0, ids::kLockBitmap},
      {ids::kIdcLinkPeer, Kind::Static, L"", 105, 111, 49, 10, win::kLeft | win::kEndEllipsis, 0},
      {ids::kIdcProgress, Kind::Progress, L"", 7, 125, 147, 6, win::kSmooth, 0},
      {ids::kIdcBannerTitle, Kind::Static, L"", 7, 156, 10, 8, win::kCentre | win::kNotify, 0},
      {ids::kIdcBannerText, Kind::Static, L"", 73, 156, 10, 8, win::kCentre | win::kNotify, 0},
      {ids::kIdcBannerPicture, Kind::Picture, L"", 139, 151, 15, 13, win::kNotify, 0},
      // After the specified controls, so that they keep their order (the tab order too). The
      // main window's layout puts these below the progress bar and the banner.
      {ids::kIdcAlsoToLabel, Kind::Static,
       QT_TRANSLATE_NOOP("Resources", L"Also send to (select one or more):"), 7, 137, 147, 8,
       win::kLeft, 0},
      {ids::kIdcAlsoTo, Kind::ListBox, L"", 7, 147, 100, 34,
       win::kMultiSelect | win::kVScroll | win::kBorder | win::kTabStop, 0},
      // As wide as the languages' words for "Add" need.
      {ids::kIdcAddRecipient, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Add"), 111, 147, 43,
       14, win::kTabStop, 0},
      {ids::kIdcTransfersLabel, Kind::Static,
       QT_TRANSLATE_NOOP("Resources", L"Transfers in this run:"), 7, 186, 147, 8, win::kLeft, 0},
      {ids::kIdcTransfers, Kind::ListView, L"", 7, 196, 147, 80,
       win::kReport | win::kShowSelAlways | win::kBorder | win::kTabStop, 0},
      {ids::kIdcTransferOpen, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Open folder"), 7, 280,
       70, 14, win::kTabStop, 0},
      {ids::kIdcTransferAgain, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Send again"), 84, 280,
       70, 14, win::kTabStop, 0},
  };
  return t;
}

}  // namespace resources
