// Dialog templates 102 (selection), 109 (file browser) and 126 (store directory picker).
#include "platform/translation.h"
#include "resources/catalog.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"

namespace resources {
namespace {

using win::Kind;

win::DialogTemplate SelectionTemplate() {
  win::DialogTemplate t;
  t.id = ids::kSelectionDialog;
  t.title = L"Dialog";
  // The controls are laid out anew for every size; a desktop window starts wide enough for the
  // three columns side by side.
  t.width = 220;
  t.height = 190;
  t.minWidth = 150;
  t.minHeight = 110;
  t.controls = {
      {ids::kIdcSelectionView, Kind::ListView, L"", 7, 7, 142, 143,
       win::kReport | win::kShowSelAlways | win::kSorted | win::kLeft | win::kMultiSelect |
           win::kBorder | win::kTabStop,
       0},
      {ids::kIdcDelete, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Delete"), 7, 156, 66, 14,
       win::kTabStop, 0},
      {ids::kIdcAdd, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Add"), 83, 156, 66, 14,
       win::kTabStop, 0},
      {ids::kIdcSelectionTotal, Kind::Static, L"", 7, 150, 142, 8, win::kLeft, 0},
  };
  return t;
}

win::DialogTemplate FileBrowserTemplate() {
  win::DialogTemplate t;
  t.id = ids::kFileBrowserDialog;
  t.title = L"Dialog";
  // Laid out anew for every size, like the selection dialog, which it covers.
  t.width = 220;
  t.height = 214;
  t.minWidth = 150;
  t.minHeight = 110;
  t.controls = {
      {ids::kIdcUp, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"Up"), 7, 7, 147, 14,
       win::kTabStop, 0},
      {ids::kIdcBrowserList, Kind::ListBox, L"", 7, 28, 147, 179,
       win::kSorted | win::kMultiSelect | win::kNotify | win::kVScroll | win::kBorder |
           win::kTabStop,
       0},
      {ids::kIdcBrowserFolder, Kind::Static, L"", 7, 21, 147, 8, win::kLeft | win::kPathEllipsis,
       0},
  };
  return t;
}

win::DialogTemplate SelectDirTemplate() {
  win::DialogTemplate t;
  t.id = ids::kSelectDirDialog;
  t.title = L"SelectDir";
  t.width = 156;
  t.height = 177;
  t.minWidth = 110;
  t.minHeight = 110;
  // The folder tree is made at run time, above this button.
  t.controls = {
      {ids::kIdcNewFolder, Kind::Button, QT_TRANSLATE_NOOP("Resources", L"New folder"), 3, 160, 150,
       14, win::kTabStop, 0},
  };
  return t;
}

}  // namespace

std::vector<win::DialogTemplate> SelectionDialogTemplates() {
  return {SelectionTemplate(), FileBrowserTemplate(), SelectDirTemplate()};
}

}  // namespace resources
