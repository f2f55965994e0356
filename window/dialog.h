#pragma once
// The model of one dialog: its controls by id with everything a view shows of them, its menu bar,
// its geometry and its procedure. The model is the truth; a view mirrors it. Every operation
// here is safe from any thread: a control is read and changed under the dialog's lock, and the
// view hears of the change afterwards.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "window/host.h"
#include "window/template.h"
#include "window/types.h"

namespace win {

// The icon a list box shows before an item's text.
enum class ItemIcon { kNone, kFolder, kFile };

struct ListBoxItem {
  std::wstring text;
  bool selected = false;
  ItemIcon icon = ItemIcon::kNone;
  // shown at the row's right end, in the list's font (a file's size); empty for none
  std::wstring detail;
};

// How a list view column takes its width: as set, as wide as its widest cell (the set width
// at least), or the room that the other columns leave (the set width at least).
enum class ColumnFit { kFixed, kContent, kStretch };

// One choice that an edit field with a drop-down offers: the text it puts into the field, and
// what the list shows for it.
struct EditChoice {
  std::wstring value;
  std::wstring label;
};

struct ListViewColumn {
  std::wstring heading;
  int width = 0;  // pixels
  ColumnFit fit = ColumnFit::kFixed;
};

struct ListViewRow {
  std::vector<std::wstring> cells;
  int image = -1;  // index into the control's image list, -1 for none
  bool selected = false;
};

struct TreeItem {
  std::intptr_t handle = 0;
  std::intptr_t parent = 0;  // 0 for a top-level item
  std::wstring text;
  int image = 0;
  int selectedImage = 0;
  bool expanded = false;
};

struct Control {
  ControlTemplate tmpl;
  std::wstring text;
  bool enabled = true;
  bool visible = true;
  Rect rect;  // pixels, in the dialog's client area
  bool bold = false;
  int fontPixels = 0;  // 0: the dialog's font
  // edit field: the most characters it takes (0: no limit), and its choices, first on top
  std::size_t textLimit = 0;
  std::vector<EditChoice> choices;
  // progress bar
  int rangeLow = 0, rangeHigh = 100, position = 0;
  // picture: a bitmap resource or an image file
  int bitmap = 0;
  std::string imageFile;
  // list box
  std::vector<ListBoxItem> items;
  int caret = -1;
  // list view: image list entries are paths whose desktop icon the view shows
  std::vector<ListViewColumn> columns;
  std::vector<ListViewRow> rows;
  std::vector<std::wstring> imageList;
  bool fullRowSelect = false;
  // tree view, items in insertion order per parent (sorted insertion keeps siblings sorted)
  std::vector<TreeItem> tree;
  std::intptr_t treeCaret = 0;
  std::intptr_t nextTreeHandle = 1;
  int imageBitmap = 0;  // tree image strip (bitmap resource)
};

struct MenuItem {
  int command = 0;
  std::wstring text;
  bool enabled = true;
  bool checkable = false;
  bool checked = false;
};

// A pop-up menu; its handle goes to whoever enables and greys its items.
class Menu {
 public:
  explicit Menu(std::vector<MenuItem> items) : items_(std::move(items)) {}
  std::vector<MenuItem> Items() const;
  bool Enable(int command, bool enabled);  // false when no such item
  bool Check(int command, bool checked);   // false when no such checkable item
  std::optional<bool> IsEnabled(int command) const;
  // The check mark of an item; none when there is no such item.
  std::optional<bool> IsChecked(int command) const;
  void SetListener(std::function<void()> changed);

 private:
  mutable std::mutex mutex_;
  std::vector<MenuItem> items_;
  std::function<void()> changed_;
};

struct MenuBarButtonState {
  int command = 0;
  std::wstring text;
  bool visible = true;
  Hmenu popup;  // none for a plain command button
};

// Where a top-level window sits on the desktop: its client area's rectangle in the desktop's
// (logical) pixels while it is neither maximised nor minimised, and whether it is maximised.
struct WindowPlacement {
  bool known = false;  // false: the view places the window as it sees fit
  int x = 0, y = 0, width = 0, height = 0;
  bool maximised = false;
  bool operator==(const WindowPlacement&) const = default;
};

struct MenuBarState {
  MenuBarButtonState left;
  MenuBarButtonState right;
};

class Dialog : public std::enable_shared_from_this<Dialog> {
 public:
  Dialog(Module* module, const DialogTemplate& tmpl, Hwnd owner, DialogProc proc, LParam param);

  Module* module() const { return module_; }
  const DialogTemplate& Template() const { return template_; }
  const Hwnd& Owner() const { return owner_; }
  DialogProc Proc() const { return proc_; }
  LParam Param() const { return param_; }

  // Runs f on the control under the lock and tells the view; false when there is no such control.
  bool Change(int id, const std::function<void(Control&)>& f);
  // Runs f on the control under the lock; false when there is no such control.
  bool Read(int id, const std::function<void(const Control&)>& f) const;
  // Adds a control at run time (a tree view the procedure creates itself).
  void AddControl(const Control& control);
  std::vector<int> ControlIds() const;

  std::wstring Title() const;
  void SetTitle(const std::wstring& title);
  Rect ClientRect() const;
  void SetClientSize(int width, int height);
  ClientSize MinClientSize() const;
  void SetMinClientSize(ClientSize size);
  std::optional<MenuBarState> MenuBar() const;
  void SetMenuBar(const MenuBarState& bar);
  void SetMenuButtonVisible(int command, bool visible);
  WindowPlacement Placement() const;
  // Stores where the window sits; `tellView` false for the view's own report of it.
  void SetPlacement(const WindowPlacement& placement, bool tellView);
  bool WaitCursor() const { return waitCursor_.load(); }
  void SetWaitCursor(bool on);
  int FocusId() const { return focus_.load(); }
  void SetFocusId(int id);
  // Whether files may be dropped on the dialog's window.
  bool AcceptsFiles() const { return acceptFiles_.load(); }
  void SetAcceptFiles(bool accept);

  bool Ended() const { return ended_.load(); }
  std::intptr_t Result() const { return result_.load(); }
  // Ends the dialog with `result`; false, changing nothing, when it has been ended already.
  bool End(std::intptr_t result);
  // The view is told of changes only while the dialog is open on a screen.
  void SetOpen(bool open) { open_.store(open); }
  bool IsOpen() const { return open_.load(); }
  void Notify(int controlId);

 private:
  Control* Find(int id);
  const Control* Find(int id) const;

  Module* const module_;
  const DialogTemplate template_;
  const Hwnd owner_;
  const DialogProc proc_;
  const LParam param_;
  mutable std::mutex mutex_;
  std::vector<Control> controls_;
  std::wstring title_;
  Rect client_;
  ClientSize minClient_;
  std::optional<MenuBarState> menuBar_;
  WindowPlacement placement_;
  std::atomic<bool> waitCursor_{false};
  std::atomic<int> focus_{0};
  std::atomic<bool> acceptFiles_{false};
  std::atomic<bool> ending_{false};  // taken by the one End() that counts
  std::atomic<bool> ended_{false};
  std::atomic<std::intptr_t> result_{0};
  std::atomic<bool> open_{false};
};

}  // namespace win
