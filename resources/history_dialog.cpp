// The History window: every transfer recorded, newest first, with what can be done with one.
#include "platform/translation.h"
#include "resources/catalog.h"
#include "resources/ids.h"
#include "resources/transfer_ids.h"

namespace resources {

using win::Kind;

win::DialogTemplate HistoryDialogTemplate() {
  win::DialogTemplate t;
  t.id = ids::kHistoryDialog;
  t.title = QT_TRANSLATE_NOOP("Resources", L"History");
  // Laid out anew for every size; a desktop window starts wide enough for its columns.
  t.width = 300;
  t.height = 200;
  t.minWidth = 150;
  t.minHeight = 110;
  t.controls = {
      {ids::kIdcHistoryList, Kind::ListView, L"", 7, 7, 286, 166,
       win::kReport | win::kShowSelAlways | win::kBorder | win::kTabStop, 0},
      {ids::kIdcHistoryOpen, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Open folder"), 7, 179,
       140, 14, win::kTabStop, 0},
      {ids::kIdcHistoryAgain, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Send again"), 153, 179,
       140, 14, win::kTabStop, 0},
  };
  return t;
}

}  // namespace resources
