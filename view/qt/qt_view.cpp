#include "view/qt/qt_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <algorithm>
#include <vector>

#include "view/qt/qt_text.h"
#include "window/types.h"

namespace hpqt {
namespace {

// The dialog font: the desktop's own family, 12 pixels high, which is what the templates'
// controls leave room for at two pixels per dialog unit.
QFont MakeDialogFont() {
  QFont font = QApplication::font();
  font.setPixelSize(12);
  return font;
}

}  // namespace

QtView::QtView() : font_(MakeDialogFont()) {
  QApplication::setFont(font_);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

QtView::~QtView() {
  for (auto& [dialog, window] : windows_) delete window.data();
  for (QPointer<DialogWindow>& window : closed_) delete window.data();
}

DialogWindow* QtView::WindowOf(const win::Hwnd& dialog) const {
  auto it = windows_.find(dialog.get());
  return it == windows_.end() ? nullptr : it->second.data();
}

void QtView::Opened(const win::Hwnd& dialog) {
  DialogWindow* owner = WindowOf(dialog->Owner());
  auto* window = new DialogWindow(dialog, owner, font_);
  windows_[dialog.get()] = window;
  // Shown once the procedure has set the dialog up, as a dialog appears after its
  // initialisation.
  QPointer<DialogWindow> guard(window);
  QMetaObject::invokeMethod(
      this,
      [guard] {
        if (guard) guard->ShowFirst();
      },
      Qt::QueuedConnection);
}

void QtView::Closed(const win::Hwnd& dialog) {
  auto it = windows_.find(dialog.get());
  if (it == windows_.end()) return;
  QPointer<DialogWindow> window = it->second;
  windows_.erase(it);
  if (!window) return;
  DialogWindow* owner = window->OwnerWindow();
  window->Dismiss();
  window->deleteLater();
  closed_.erase(std::remove_if(closed_.begin(), closed_.end(),
                               [](const QPointer<DialogWindow>& w) { return w.isNull(); }),
                closed_.end());
  closed_.push_back(window);
  // The keyboard goes back to the window that opened the dialog, whatever the desktop's window
  // manager makes active next.
  if (owner && !owner->isHidden()) owner->activateWindow();
}

void QtView::Changed(const win::Hwnd& dialog, int controlId) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Dirty& dirty = dirty_[dialog.get()];
    if (!dirty.dialog) dirty.dialog = dialog;
    dirty.ids.insert(controlId);
    if (passPending_) return;
    passPending_ = true;
  }
  QMetaObject::invokeMethod(this, [this] { MirrorPass(); }, Qt::QueuedConnection);
}

void QtView::MirrorPass() {
  std::map<const win::Dialog*, Dirty> work;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    work.swap(dirty_);
    passPending_ = false;
  }
  for (const auto& [key, dirty] : work) {
    auto it = windows_.find(key);
    if (it == windows_.end() || !it->second) continue;
    for (int id : dirty.ids) it->second->Sync(id);
  }
}

void QtView::FocusMoved(QWidget* now) {
  if (!now) return;
  auto* window = dynamic_cast<DialogWindow*>(now->window());
  if (!window || WindowOf(window->Dialog()) != window) return;
  const int id = window->ControlIdOf(now);
  if (window->Dialog()->FocusId() != id) window->Dialog()->SetFocusId(id);
}

int QtView::ShowMessageBox(const win::Hwnd& owner, const std::wstring& text,
                           const std::wstring& caption, unsigned flags,
                           const std::stop_token& withdrawn) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if (flags & win::MB_ICONERROR) {
    icon = QMessageBox::Critical;
  } else if (flags & win::MB_ICONQUESTION) {
    icon = QMessageBox::Question;
  } else if (flags & win::MB_ICONINFORMATION) {
    icon = QMessageBox::Information;
  }
  const bool yesNo = (flags & win::MB_YESNO) != 0;
  QMessageBox box(icon, ToQt(caption), ToQt(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, WindowOf(owner));
  box.setObjectName(QStringLiteral("messageBox"));
  // Return takes the answer that changes nothing; Escape does too.
  if (yesNo) box.setDefaultButton(QMessageBox::No);
  if (flags & win::MB_TOPMOST) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Withdrawn from another thread: the box is closed on this one, if it is still up by then.
  QPointer<QMessageBox> shown(&box);
  const std::stop_callback takeAway(withdrawn, [this, shown] {
    QMetaObject::invokeMethod(
        this, [shown] {
          if (shown) shown->done(QMessageBox::No);
        },
        Qt::QueuedConnection);
  });
  // A nested loop: posted tasks and model changes keep being handled while the box is up.
  const int answer = box.exec();
  if (DialogWindow* window = WindowOf(owner); window && !window->isHidden())
    window->activateWindow();
  if (!yesNo) return win::IDOK;
  return answer == QMessageBox::Yes && !withdrawn.stop_requested() ? win::IDYES : win::IDNO;
}

void QtView::Raise(const win::Hwnd& dialog) {
  DialogWindow* window = WindowOf(dialog);
  if (!window) return;
  // Back from the taskbar in the state it had: a maximised window stays maximised, and a
  // normal one keeps its place.
  window->Restore();
  window->raise();
  window->activateWindow();
  // Dialogs that the window owns stay in front of it, as they are modal to it: raised after it,
  // each after its own owner.
  std::vector<std::pair<int, DialogWindow*>> owned;
  for (const auto& [key, other] : windows_) {
    int depth = 0;
    for (DialogWindow* up = other ? other->OwnerWindow() : nullptr; up; up = up->OwnerWindow()) {
      ++depth;
      if (up == window) {
        owned.emplace_back(depth, other.data());
        break;
      }
    }
  }
  std::sort(owned.begin(), owned.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, other] : owned) {
    other->raise();
    other->activateWindow();
  }
}

win::Rect QtView::TextExtent(const std::wstring& text, bool bold, int pixels) const {
  QFont font = font_;
  font.setBold(bold);
  if (pixels > 0) font.setPixelSize(pixels);
  const QFontMetrics metrics(font);
  return win::Rect{0, 0, metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}

}  // namespace hpqt
