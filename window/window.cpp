/*
 * Carries out window operations on a dialog model: callers pass a handle and a control id, and the
 * work happens in callbacks given to the dialog's Read and Change. Modal dialogs and message boxes
 * go through OnUi, which makes a calling worker thread wait for the result, while posted messages,
 * dropped files and raising are queued and return at once. Messages reach a dialog by a direct
 * call of its procedure. Several setters read first and skip Change when the value would stay the
 * same. A null dialog is tolerated throughout, giving a neutral result or no effect.
 */
#include "window/window.h"

#include <algorithm>
#include <future>

#include "window/catalogue.h"
#include "window/collate.h"

namespace win {
namespace {

// Runs f on the UI thread and returns its result; directly when already there.
template <class F>
auto OnUi(Module* module, F f) -> decltype(f()) {
  using R = decltype(f());
  // The direct call is needed on the UI thread: a task posted from there could not run while that
  // same thread waits for its result.
  if (!module || !module->loop || module->loop->OnUiThread()) return f();
  // The task is held by a shared pointer because std::function needs a copyable callable and a
  // packaged_task can only be moved.
  auto task = std::make_shared<std::packaged_task<R()>>(std::move(f));
  std::future<R> result = task->get_future();
  module->loop->Post([task] { (*task)(); });
  // Blocks until the loop has run the task; an exception thrown by f comes out here, on the
  // calling thread.
  return result.get();
}

template <class T>
T ReadItem(const Hwnd& dialog, int id, T fallback, const std::function<T(const Control&)>& f) {
  if (!dialog) return fallback;
  T value = fallback;
  dialog->Read(id, [&](const Control& c) { value = f(c); });
  return value;
}

void ChangeItem(const Hwnd& dialog, int id, const std::function<void(Control&)>& f) {
  if (dialog) dialog->Change(id, f);
}

}  // namespace

// Only builds the model, or returns null for an unknown template; opening it and sending
// InitDialog is left to the caller, as DialogBox does.
Hwnd CreateDialogModel(Module* module, int templateId, const Hwnd& owner, DialogProc proc,
                       LParam param) {
  const DialogTemplate* t = FindDialog(templateId);
  if (!t) return nullptr;
  return std::make_shared<Dialog>(module, *t, owner, proc, param);
}

std::intptr_t DialogBox(Module* module, int templateId, const Hwnd& owner, DialogProc proc,
                        LParam param) {
  if (!module || !module->loop) return -1;
  // The arguments are captured by value, and a call from a worker thread returns only after the
  // dialog has ended. An unknown template gives -1, the same as a missing loop.
  return OnUi(module, [=]() -> std::intptr_t {
    Hwnd dialog = CreateDialogModel(module, templateId, owner, proc, param);
    if (!dialog) return -1;
    dialog->SetOpen(true);
    if (module->view) module->view->Opened(dialog);
    SendMessage(dialog, Msg::InitDialog, 0, param);
    // The procedure may end the dialog during any message, so Ended is asked anew before Size and
    // again before Activate.
    if (!dialog->Ended()) {
      const Rect r = dialog->ClientRect();
      // Width goes in the low 16 bits and height in the high 16: 240 by 320 is sent as 320 * 65536
      // + 240 = 20971760.
      SendMessage(dialog, Msg::Size, 0, MakeLParam(r.Width(), r.Height()));
    }
    if (!dialog->Ended()) SendMessage(dialog, Msg::Activate, MakeWParam(WA_ACTIVE, 0), 0);
    // Runs tasks in a nested loop on this thread, so work queued for the owner and other dialogs
    // still gets done while this one is open.
    module->loop->RunUntil([&] { return dialog->Ended(); });
    dialog->SetOpen(false);
    if (module->view) module->view->Closed(dialog);
    // The owner is active again: that is how it catches up with what the dialog changed.
    if (owner && !owner->Ended()) SendMessage(owner, Msg::Activate, MakeWParam(WA_ACTIVE, 0), 0);
    return dialog->Result();
  });
}

void EndDialog(const Hwnd& dialog, std::intptr_t result) {
  if (dialog) dialog->End(result);
}

// Calls the procedure on the current thread without queueing and without asking Ended; callers
// that need either see to it themselves. False means unhandled, or no procedure to ask.
bool SendMessage(const Hwnd& dialog, Msg message, WParam wParam, LParam lParam) {
  if (!dialog || !dialog->Proc()) return false;
  return dialog->Proc()(dialog, message, wParam, lParam);
}

void PostMessage(const Hwnd& dialog, Msg message, WParam wParam, LParam lParam) {
  if (!dialog || !dialog->module() || !dialog->module()->loop) return;
  // The handle in the task keeps the dialog alive, and Ended is asked on delivery because the
  // dialog may close while the message waits. The parameters travel as plain numbers, so anything
  // lParam points to must live until then.
  dialog->module()->loop->Post([dialog, message, wParam, lParam] {
    if (!dialog->Ended()) SendMessage(dialog, message, wParam, lParam);
  });
}

void PostCommand(const Hwnd& dialog, int id, int notification) {
  // For id 7 and EN_CHANGE (0x0300) the procedure receives wParam 0x03000007, which LoWord and
  // HiWord take apart again.
  PostMessage(dialog, Msg::Command, MakeWParam(id, notification), 0);
}

Hwnd TopOwner(const Hwnd& dialog) {
  Hwnd top = dialog;
  while (top && top->Owner()) top = top->Owner();
  return top;
}

void SetWindowText(const Hwnd& dialog, const std::wstring& title) {
  if (dialog) dialog->SetTitle(title);
}

bool HasDlgItem(const Hwnd& dialog, int id) {
  // The callback gives true for any control, so the result tells whether Read found one to pass to
  // it.
  return ReadItem<bool>(dialog, id, false, [](const Control&) { return true; });
}

void SetDlgItemText(const Hwnd& dialog, int id, const std::wstring& text) {
  if (!dialog) return;
  bool same = false;
  dialog->Read(id, [&](const Control& c) { same = c.text == text; });
  if (!same) ChangeItem(dialog, id, [&](Control& c) { c.text = text; });
}

std::wstring GetDlgItemText(const Hwnd& dialog, int id, std::size_t maxChars) {
  return ReadItem<std::wstring>(dialog, id, L"", [&](const Control& c) {
    return c.text.substr(0, std::min(maxChars, c.text.size()));
  });
}

void EnableDlgItem(const Hwnd& dialog, int id, bool enabled) {
  ChangeItem(dialog, id, [&](Control& c) { c.enabled = enabled; });
}

bool IsDlgItemEnabled(const Hwnd& dialog, int id) {
  return ReadItem<bool>(dialog, id, false, [](const Control& c) { return c.enabled; });
}

void ShowDlgItem(const Hwnd& dialog, int id, bool visible) {
  ChangeItem(dialog, id, [&](Control& c) { c.visible = visible; });
}

bool IsDlgItemVisible(const Hwnd& dialog, int id) {
  return ReadItem<bool>(dialog, id, false, [](const Control& c) { return c.visible; });
}

void SetFocus(const Hwnd& dialog, int id) {
  if (dialog) dialog->SetFocusId(id);
}

int GetFocusId(const Hwnd& dialog) { return dialog ? dialog->FocusId() : 0; }

void LimitEditText(const Hwnd& dialog, int id, std::size_t chars) {
  // Only stores the limit; text already in the control is not shortened here, and SetDlgItemText
  // does not consult it.
  ChangeItem(dialog, id, [&](Control& c) { c.textLimit = chars; });
}

bool OfferEditChoice(const Hwnd& dialog, int id, const std::wstring& value,
                     const std::wstring& label, std::size_t keep) {
  bool added = false;
  ChangeItem(dialog, id, [&](Control& c) {
    auto it = std::find_if(c.choices.begin(), c.choices.end(),
                           [&](const EditChoice& e) { return e.value == value; });
    // A choice heard again moves to the top and keeps the label it has.
    EditChoice choice{value, label};
    if (it != c.choices.end()) {
      choice = *it;
      c.choices.erase(it);
    } else {
      added = true;
    }
    c.choices.insert(c.choices.begin(), std::move(choice));
    // With `keep` 2 and choices {b, a}, offering c leaves {c, b} and returns true; offering a
    // instead gives {a, b} and returns false. The oldest choice is the one dropped.
    if (c.choices.size() > keep) c.choices.resize(keep);
  });
  return added;
}

void RelabelEditChoice(const Hwnd& dialog, int id, const std::wstring& value,
                       const std::wstring& label) {
  ChangeItem(dialog, id, [&](Control& c) {
    for (EditChoice& e : c.choices)
      if (e.value == value) e.label = label;
  });
}

void SetProgressRange(const Hwnd& dialog, int id, int low, int high) {
  ChangeItem(dialog, id, [&](Control& c) {
    c.rangeLow = low;
    c.rangeHigh = high;
    // std::clamp requires its bounds in order, hence the max: with low 10 and high 5 the position
    // becomes 10.
    c.position = std::clamp(c.position, low, std::max(low, high));
  });
}

void SetProgressPos(const Hwnd& dialog, int id, int position) {
  if (!dialog) return;
  bool same = false;
  dialog->Read(id, [&](const Control& c) {
    // Compares the clamped value, so in a range of 0 to 100 a bar at 100 that is asked for 150
    // counts as unchanged.
    same = c.position == std::clamp(position, c.rangeLow, std::max(c.rangeLow, c.rangeHigh));
  });
  if (same) return;
  ChangeItem(dialog, id, [&](Control& c) {
    c.position = std::clamp(position, c.rangeLow, std::max(c.rangeLow, c.rangeHigh));
  });
}

int GetProgressPos(const Hwnd& dialog, int id) {
  return ReadItem<int>(dialog, id, 0, [](const Control& c) { return c.position; });
}

void SetPictureFile(const Hwnd& dialog, int id, const std::string& nativePath) {
  ChangeItem(dialog, id, [&](Control& c) { c.imageFile = nativePath; });
}

void SetDlgItemBold(const Hwnd& dialog, int id, bool bold) {
  ChangeItem(dialog, id, [&](Control& c) { c.bold = bold; });
}

void SetDlgItemFontPixels(const Hwnd& dialog, int id, int pixels) {
  ChangeItem(dialog, id, [&](Control& c) { c.fontPixels = pixels; });
}

Rect GetClientRect(const Hwnd& dialog) { return dialog ? dialog->ClientRect() : Rect{}; }

Rect GetDlgItemRect(const Hwnd& dialog, int id) {
  return ReadItem<Rect>(dialog, id, Rect{}, [](const Control& c) { return c.rect; });
}

void MoveDlgItem(const Hwnd& dialog, int id, const Rect& rect) {
  ChangeItem(dialog, id, [&](Control& c) { c.rect = rect; });
}

void ResizeClient(const Hwnd& dialog, int width, int height) {
  if (!dialog) return;
  const Rect old = dialog->ClientRect();
  // An unchanged size sends no Size message, so a procedure that asks for the same size while
  // handling Size does not keep triggering itself.
  if (old.Width() == width && old.Height() == height) return;
  dialog->SetClientSize(width, height);
  PostMessage(dialog, Msg::Size, 0, MakeLParam(width, height));
}

void SetMinClientSize(const Hwnd& dialog, ClientSize size) {
  if (dialog) dialog->SetMinClientSize(size);
}

void SetWaitCursor(const Hwnd& dialog, bool on) {
  if (dialog) dialog->SetWaitCursor(on);
}

WindowPlacement GetWindowPlacement(const Hwnd& dialog) {
  return dialog ? dialog->Placement() : WindowPlacement{};
}

void SetWindowPlacement(const Hwnd& dialog, const WindowPlacement& placement) {
  if (dialog) dialog->SetPlacement(placement, true);
}

void ReportWindowPlacement(const Hwnd& dialog, const WindowPlacement& placement) {
  if (dialog) dialog->SetPlacement(placement, false);
}

Rect TemplateRect(const Hwnd& dialog, int id) {
  // Labels that nothing addresses share id 0, so no single rectangle belongs to it.
  if (!dialog || id == 0) return Rect{};
  const int ux = dialog->module() ? dialog->module()->unitX : 1;
  const int uy = dialog->module() ? dialog->module()->unitY : 1;
  for (const ControlTemplate& t : dialog->Template().controls)
    if (t.id == id) return Rect{t.x * ux, t.y * uy, (t.x + t.width) * ux, (t.y + t.height) * uy};
  return Rect{};
}

void DragAcceptFiles(const Hwnd& dialog, bool accept) {
  if (dialog) dialog->SetAcceptFiles(accept);
}

void DropFiles(const Hwnd& dialog, std::vector<std::string> nativePaths) {
  if (!dialog || !dialog->module() || !dialog->module()->loop || nativePaths.empty()) return;
  // The task owns the paths, so the pointer is good only during the call, and the captured vector
  // is const: the procedure must read or copy it, not modify it. AcceptsFiles is asked on
  // delivery, so a change made in the meantime counts.
  dialog->module()->loop->Post([dialog, paths = std::move(nativePaths)] {
    if (!dialog->Ended() && dialog->AcceptsFiles())
      SendMessage(dialog, Msg::DropFiles, 0, reinterpret_cast<LParam>(&paths));
  });
}

bool CreateMenuBar(const Hwnd& dialog, int menuBarId) {
  const MenuBarTemplate* t = FindMenuBar(menuBarId);
  if (!dialog || !t) return false;
  auto button = [](const MenuBarButton& b) {
    MenuBarButtonState s;
    s.command = b.command;
    s.text = LoadText(b.stringId);
    if (!b.popup.empty()) {
      std::vector<MenuItem> items;
      for (const MenuItemTemplate& i : b.popup)
        items.push_back(MenuItem{i.command, i.text, true, i.checkable, false});
      // Each button with items gets a Menu of its own, held by shared pointer, so a handle to it
      // stays usable on its own.
      s.popup = std::make_shared<Menu>(std::move(items));
    }
    return s;
  };
  dialog->SetMenuBar(MenuBarState{button(t->left), button(t->right)});
  return true;
}

Hmenu GetMenuBarPopup(const Hwnd& dialog, int command) {
  if (!dialog) return nullptr;
  const std::optional<MenuBarState> bar = dialog->MenuBar();
  if (!bar) return nullptr;
  // The left button wins if both have the same command. A matching button without a popup ends the
  // search with its empty handle.
  if (bar->left.command == command) return bar->left.popup;
  if (bar->right.command == command) return bar->right.popup;
  return nullptr;
}

void ShowMenuBarButton(const Hwnd& dialog, int command, bool visible) {
  if (dialog) dialog->SetMenuButtonVisible(command, visible);
}

void EnableMenuItem(const Hmenu& menu, int command, bool enabled) {
  if (menu) menu->Enable(command, enabled);
}

void CheckMenuItem(const Hmenu& menu, int command, bool checked) {
  if (menu) menu->Check(command, checked);
}

bool IsMenuItemChecked(const Hmenu& menu, int command) {
  // A command for which the menu reports no state reads as not checked.
  return menu && menu->IsChecked(command).value_or(false);
}

int MessageBox(Module* module, const Hwnd& owner, const std::wstring& text,
               const std::wstring& caption, unsigned flags, std::stop_token withdrawn) {
  // The owner's module takes precedence over the one passed in, so the box appears on the loop and
  // view its owner uses.
  if (owner && owner->module()) module = owner->module();
  if (!module) return IDOK;
  return OnUi(module, [=]() -> int {
    if (!module->view) return IDOK;
    // Asked on the UI thread because the request may have waited in the queue. A box withdrawn by
    // then is not shown: a yes/no question is answered with no, others with OK.
    if (withdrawn.stop_requested()) return (flags & MB_YESNO) ? IDNO : IDOK;
    return module->view->ShowMessageBox(owner, text, caption, flags, withdrawn);
  });
}

void BringToFront(const Hwnd& dialog) {
  if (!dialog || !dialog->module()) return;
  Module* module = dialog->module();
  if (module->loop)
    module->loop->Post([dialog, module] {
      // Openness is asked when the task runs, as the dialog may have closed since. The module is
      // held by plain pointer and must outlive the task.
      if (module->view && dialog->IsOpen()) module->view->Raise(dialog);
    });
}

int ListBoxAddItem(const Hwnd& dialog, int id, const std::wstring& text, ItemIcon icon,
                   const std::wstring& detail) {
  int index = -1;
  ChangeItem(dialog, id, [&](Control& c) {
    auto at = c.items.end();
    // Folders first, as the desktop's file lists show them, then by name.
    auto before = [](const ListBoxItem& a, const ListBoxItem& b) {
      const bool fa = a.icon == ItemIcon::kFolder, fb = b.icon == ItemIcon::kFolder;
      if (fa != fb) return fa;
      return CollateLess(a.text, b.text);
    };
    const ListBoxItem item{text, false, icon, detail};
    // A new folder "c" among folder "b" and file "a" gets index 1: after "b" by name, before "a"
    // as a folder. An item equal to existing ones goes after them. The search relies on the list
    // being in this order already.
    if (c.tmpl.style & kSorted) at = std::upper_bound(c.items.begin(), c.items.end(), item, before);
    // The index is taken before inserting, because the insertion invalidates the iterator.
    index = static_cast<int>(at - c.items.begin());
    c.items.insert(at, item);
  });
  return index;
}

void ListBoxReset(const Hwnd& dialog, int id) {
  ChangeItem(dialog, id, [](Control& c) {
    c.items.clear();
    // The caret is a row index, so it must not outlive the rows it counts.
    c.caret = -1;
  });
}

int ListBoxCount(const Hwnd& dialog, int id) {
  return ReadItem<int>(dialog, id, 0,
                       [](const Control& c) { return static_cast<int>(c.items.size()); });
}

std::wstring ListBoxText(const Hwnd& dialog, int id, int index) {
  return ReadItem<std::wstring>(dialog, id, L"", [&](const Control& c) {
    // The index is tested as a signed number, so -1 for no row yields empty text.
    return index >= 0 && index < static_cast<int>(c.items.size()) ? c.items[index].text : L"";
  });
}

std::wstring ListBoxDetail(const Hwnd& dialog, int id, int index) {
  return ReadItem<std::wstring>(dialog, id, L"", [&](const Control& c) {
    return index >= 0 && index < static_cast<int>(c.items.size()) ? c.items[index].detail : L"";
  });
}

bool ListBoxSelected(const Hwnd& dialog, int id, int index) {
  return ReadItem<bool>(dialog, id, false, [&](const Control& c) {
    return index >= 0 && index < static_cast<int>(c.items.size()) && c.items[index].selected;
  });
}

void ListBoxSetSelected(const Hwnd& dialog, int id, int index, bool selected) {
  ChangeItem(dialog, id, [&](Control& c) {
    // Changes this row's flag alone and leaves other selected rows as they are; an index out of
    // range is ignored.
    if (index >= 0 && index < static_cast<int>(c.items.size())) c.items[index].selected = selected;
  });
}

int ListBoxCaret(const Hwnd& dialog, int id) {
  return ReadItem<int>(dialog, id, -1, [](const Control& c) { return c.caret; });
}

}  // namespace win
