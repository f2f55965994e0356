/*
 * Holds the state of a dialog and its pop-up menus for several threads at once. A change is made
 * under the dialog's mutex, and Notify() runs after the lock is released, passing the change to
 * the view only while the dialog is open. Menus have a mutex of their own and reach the same
 * Notify() through the listener that SetMenuBar() installs. The cursor, focus and ending flags are
 * atomics outside the lock. Notify() hands out shared_from_this(), so an open dialog must be owned
 * by a shared_ptr.
 */
#include "window/dialog.h"

#include <algorithm>

namespace win {

std::vector<MenuItem> Menu::Items() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return items_;
}

// Returns true for an item already in the wanted state, but then leaves the listener uncalled, so
// repeated calls cause no view updates.
bool Menu::Enable(int command, bool enabled) {
  std::function<void()> changed;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const MenuItem& item) { return item.command == command; });
    if (it == items_.end()) return false;
    if (it->enabled == enabled) return true;
    it->enabled = enabled;
    // The listener is copied here and called after the unlock: it leads to the view, and a view
    // that reads Items() in response would deadlock on this non-recursive mutex.
    changed = changed_;
  }
  if (changed) changed();
  return true;
}

bool Menu::Check(int command, bool checked) {
  std::function<void()> changed;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(items_.begin(), items_.end(), [&](const MenuItem& item) {
      return item.command == command && item.checkable;
    });
    if (it == items_.end()) return false;
    if (it->checked == checked) return true;
    it->checked = checked;
    changed = changed_;
  }
  if (changed) changed();
  return true;
}

std::optional<bool> Menu::IsEnabled(int command) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const MenuItem& item : items_)
    if (item.command == command) return item.enabled;
  return std::nullopt;
}

// Unlike Check(), this does not ask whether the item is checkable: a plain item answers false, not
// nullopt.
std::optional<bool> Menu::IsChecked(int command) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const MenuItem& item : items_)
    if (item.command == command) return item.checked;
  return std::nullopt;
}

// There is one listener per menu; a new one replaces the last.
void Menu::SetListener(std::function<void()> changed) {
  std::lock_guard<std::mutex> lock(mutex_);
  changed_ = std::move(changed);
}

Dialog::Dialog(Module* module, const DialogTemplate& tmpl, Hwnd owner, DialogProc proc,
               LParam param)
    : module_(module), template_(tmpl), owner_(std::move(owner)), proc_(proc), param_(param),
      title_(tmpl.title) {
  // Templates measure in dialog units. With unitX 2, a control at x 10 of width 50 gets left 20
  // and right 120; without a module one unit is one pixel.
  const int ux = module ? module->unitX : 1;
  const int uy = module ? module->unitY : 1;
  client_ = Rect{0, 0, tmpl.width * ux, tmpl.height * uy};
  for (const ControlTemplate& t : tmpl.controls) {
    Control c;
    c.tmpl = t;
    c.text = t.text;
    c.bitmap = t.bitmap;
    c.rect = Rect{t.x * ux, t.y * uy, (t.x + t.width) * ux, (t.y + t.height) * uy};
    controls_.push_back(std::move(c));
  }
}

// The caller must hold mutex_ and drop the pointer before unlocking, since AddControl() may
// reallocate the vector. Id 0 never matches, so controls without an id cannot be reached here;
// among duplicates the first wins.
Control* Dialog::Find(int id) {
  for (Control& c : controls_)
    if (c.tmpl.id == id && id != 0) return &c;
  return nullptr;
}

const Control* Dialog::Find(int id) const {
  for (const Control& c : controls_)
    if (c.tmpl.id == id && id != 0) return &c;
  return nullptr;
}

// Since f runs under the lock, it must not call a Dialog method that locks, such as Read() or
// Title(). The view is told even if f left the control as it was.
bool Dialog::Change(int id, const std::function<void(Control&)>& f) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Control* c = Find(id);
    if (!c) return false;
    f(*c);
  }
  Notify(id);
  return true;
}

bool Dialog::Read(int id, const std::function<void(const Control&)>& f) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Control* c = Find(id);
  if (!c) return false;
  f(*c);
  return true;
}

void Dialog::AddControl(const Control& control) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    controls_.push_back(control);
  }
  Notify(0);
}

std::vector<int> Dialog::ControlIds() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<int> ids;
  for (const Control& c : controls_) ids.push_back(c.tmpl.id);
  return ids;
}

std::wstring Dialog::Title() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return title_;
}

void Dialog::SetTitle(const std::wstring& title) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    title_ = title;
  }
  Notify(0);
}

Rect Dialog::ClientRect() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return client_;
}

// Does not notify the view, unlike SetMinClientSize().
void Dialog::SetClientSize(int width, int height) {
  std::lock_guard<std::mutex> lock(mutex_);
  client_ = Rect{0, 0, width, height};
}

ClientSize Dialog::MinClientSize() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return minClient_;
}

void Dialog::SetMinClientSize(ClientSize size) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (minClient_.width == size.width && minClient_.height == size.height) return;
    minClient_ = size;
  }
  Notify(0);
}

std::optional<MenuBarState> Dialog::MenuBar() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return menuBar_;
}

void Dialog::SetMenuBar(const MenuBarState& bar) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    menuBar_ = bar;
  }
  // The listener holds the dialog weakly, so a menu handle kept elsewhere neither keeps the dialog
  // alive nor calls into a destroyed one.
  std::weak_ptr<Dialog> self = weak_from_this();
  for (const Hmenu& popup : {bar.left.popup, bar.right.popup})
    if (popup)
      popup->SetListener([self] {
        if (auto d = self.lock()) d->Notify(0);
      });
  Notify(0);
}

void Dialog::SetMenuButtonVisible(int command, bool visible) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!menuBar_) return;
    if (menuBar_->left.command == command) menuBar_->left.visible = visible;
    if (menuBar_->right.command == command) menuBar_->right.visible = visible;
  }
  Notify(0);
}

WindowPlacement Dialog::Placement() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return placement_;
}

void Dialog::SetPlacement(const WindowPlacement& placement, bool tellView) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // An equal placement stops here, so storing the same geometry again sends nothing to the view,
    // whatever tellView says.
    if (placement_ == placement) return;
    placement_ = placement;
  }
  if (tellView) Notify(0);
}

void Dialog::SetWaitCursor(bool on) {
  waitCursor_.store(on);
  Notify(0);
}

void Dialog::SetAcceptFiles(bool accept) {
  acceptFiles_.store(accept);
  Notify(0);
}

void Dialog::SetFocusId(int id) {
  focus_.store(id);
  Notify(0);
}

bool Dialog::End(std::intptr_t result) {
  // One step decides who ends the dialog: of two threads that end it at once, only one stores
  // its result. Ended() turns true only after the result is in place.
  if (ending_.exchange(true)) return false;
  result_.store(result);
  ended_.store(true);
  // RunUntil() tests its condition only after a task or a Wake(), so a loop waiting for Ended()
  // needs this call when another thread ends the dialog.
  if (module_ && module_->loop) module_->loop->Wake();
  return true;
}

void Dialog::Notify(int controlId) {
  if (!open_.load() || !module_ || !module_->view) return;
  module_->view->Changed(shared_from_this(), controlId);
}

}  // namespace win
