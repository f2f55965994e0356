#pragma once
// Dialog templates, menu bars and the string table as data: the controls of each dialog with
// their ids, kinds, texts, positions (dialog units) and styles, looked up by number.
#include <string>
#include <vector>

#include "window/types.h"

namespace win {

enum class Kind { Static, Edit, Button, Picture, ListBox, ListView, TreeView, Progress };

// Style bits; only those that some dialog uses.
enum Style : unsigned {
  kLeft = 0,
  kCentre = 1u << 0,
  kReadOnly = 1u << 1,
  kBorder = 1u << 2,
  kNotify = 1u << 3,
  kTabStop = 1u << 4,
  kHScroll = 1u << 5,
  kVScroll = 1u << 6,
  kSorted = 1u << 7,
  kMultiSelect = 1u << 8,
  kSmooth = 1u << 9,
  kModalFrame = 1u << 10,
  kReport = 1u << 11,
  kShowSelAlways = 1u << 12,
  kNoBorder = 1u << 13,
  // A static that shows a path: what does not fit is left out in the middle ("/home/…/photos/").
  kPathEllipsis = 1u << 14,
  kDropDown = 1u << 15,  // an edit field that also offers its choices in a drop-down list
  // A static of one line (a name): what does not fit is left out at its end ("Wren's lap…").
  kEndEllipsis = 1u << 16,
};

struct ControlTemplate {
  int id = 0;  // 0 for a label that nothing addresses
  Kind kind = Kind::Static;
  std::wstring text;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  unsigned style = 0;
  int bitmap = 0;  // resource number of a picture's bitmap, 0 for none
};

struct DialogTemplate {
  int id = 0;
  std::wstring title;
  int width = 0, height = 0;  // dialog units
  bool fullScreen = true;     // a secondary window that fills the screen; else centred pop-up
  // The smallest client area (dialog units) that the dialog's layout keeps every control usable
  // in; 0: the template's own size. A window smaller still scrolls its client area.
  int minWidth = 0, minHeight = 0;
  std::vector<ControlTemplate> controls;
};

struct MenuItemTemplate {
  int command = 0;
  std::wstring text;
  // A setting shown with a tick (win::CheckMenuItem), which starts cleared.
  bool checkable = false;
};

// A menu bar of two soft buttons; a button with popup items opens that menu.
struct MenuBarButton {
  int command = 0;
  int stringId = 0;
  std::vector<MenuItemTemplate> popup;
};

struct MenuBarTemplate {
  int id = 0;
  MenuBarButton left;
  MenuBarButton right;
};

}  // namespace win
