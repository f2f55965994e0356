// Dialog template 127: "Wait..." while the selection is expanded into what is sent.
#include "platform/translation.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace resources {

using win::Kind;

win::DialogTemplate AnalysisDialogTemplate() {
  win::DialogTemplate t;
  t.id = ids::kAnalysisDialog;
  t.title = QT_TRANSLATE_NOOP("Resources", L"Wait...");
  t.width = 105;
  t.height = 70;
  t.fullScreen = false;  // a centred pop-up with caption and system menu
  t.controls = {
      {win::IDCANCEL, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Cancel"), 24, 49, 50, 14,
       win::kTabStop, 0},
      {ids::kIdcAnalysisProgress, Kind::Progress, L"", 7, 32, 91, 8, win::kBorder, 0},
      {0, Kind::Static, QT_TRANSLATE_NOOP("Resources", L"Analyzing selected files and foldes..."),
       7, 7, 91, 18, win::kLeft, 0},
  };
  return t;
}

}  // namespace resources
