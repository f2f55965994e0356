// Dialog templates 141 and 142: the pairing question and the list of trusted computers.
#include "platform/translation.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace resources {

using win::Kind;

// The layout keeps a margin of 7 on every side: the widest rows start at 7 and are 142 wide,
// ending at 149 of 156, and the buttons end at 87 + 14 = 101 of 108. A change to the width or
// height has to move these with it.
win::DialogTemplate PairingDialogTemplate() {
  win::DialogTemplate t;
  t.id = ids::kPairingDialog;
  // Still English at this point; Localize translates the title and the control texts once the
  // template is in the catalogue.
  t.title = QT_TRANSLATE_NOOP("Resources", L"Pair with a computer");
  // No wider than the main window, over which it opens.
  t.width = 156;
  t.height = 108;
  t.fullScreen = false;  // a centred pop-up over the main window
  // The "Name:" label has number 0 because it is fixed text with no identifier of its own.
  // "Refuse" carries IDCANCEL, so it shares its command number with a cancel.
  t.controls = {
      {ids::kIdcPairingText, Kind::Static, L"", 7, 7, 142, 18, win::kLeft, 0},
      {ids::kIdcPairingCode, Kind::Static, L"", 7, 27, 142, 20, win::kCentre, 0},
      {ids::kIdcPairingFingerprint, Kind::Static, L"", 7, 50, 142, 8, win::kCentre, 0},
      {0, Kind::Static, QT_TRANSLATE_NOOP("Resources", L"Name:"), 7, 67, 28, 8, win::kLeft, 0},
      {ids::kIdcPairingName, Kind::Edit, L"", 37, 64, 112, 14,
       win::kBorder | win::kHScroll | win::kTabStop, 0},
      {win::IDCANCEL, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Refuse"), 7, 87, 69, 14,
       win::kTabStop, 0},
      {win::IDOK, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Pair"), 80, 87, 69, 14,
       win::kTabStop, 0},
  };
  return t;
}

win::DialogTemplate TrustedDialogTemplate() {
  win::DialogTemplate t;
  t.id = ids::kTrustedDialog;
  t.title = QT_TRANSLATE_NOOP("Resources", L"Trusted computers");
  t.width = 270;
  t.height = 150;
  t.fullScreen = false;
  // The empty-list notice spans 50 to 60 down, inside the list's 7 to 103, so the two overlap
  // whenever both are shown. In the bottom row the buttons end at 97, 193 and 263, which leaves
  // the margin of 7 before the width of 270.
  t.controls = {
      {ids::kIdcTrustedList, Kind::ListView, L"", 7, 7, 256, 96,
       win::kReport | win::kShowSelAlways | win::kBorder | win::kTabStop, 0},
      {ids::kIdcTrustedEmpty, Kind::Static,
       QT_TRANSLATE_NOOP("Resources", L"No computer is paired yet."), 7, 50, 256, 10, win::kCentre,
       0},
      {0, Kind::Static, QT_TRANSLATE_NOOP("Resources", L"Name:"), 7, 111, 28, 8, win::kLeft, 0},
      {ids::kIdcTrustedName, Kind::Edit, L"", 37, 108, 156, 14,
       win::kBorder | win::kHScroll | win::kTabStop, 0},
      {ids::kIdcTrustedRename, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Rename"), 199, 108,
       64, 14, win::kTabStop, 0},
      {ids::kIdcTrustedRemove, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Remove"), 7, 129, 90,
       14, win::kTabStop, 0},
      {ids::kIdcTrustedAlways, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Always accept"), 101,
       129, 92, 14, win::kTabStop, 0},
      {win::IDOK, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Close"), 199, 129, 64, 14,
       win::kTabStop, 0},
  };
  return t;
}

}  // namespace resources
