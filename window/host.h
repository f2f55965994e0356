#pragma once
// What the window layer needs from whoever puts dialogs on a screen: a UI thread to run tasks
// and modal loops on, and a view that mirrors the models and shows message boxes.
#include <functional>
#include <stop_token>
#include <string>

#include "window/types.h"

namespace win {

// The UI thread: every dialog procedure runs on it.
class Loop {
 public:
  virtual ~Loop() = default;
  virtual bool OnUiThread() const = 0;
  // Runs the task later on the UI thread; callable from any thread.
  virtual void Post(std::function<void()> task) = 0;
  // On the UI thread: handles posted tasks and user input until done() holds. done() is checked
  // after each task and whenever Wake() is called.
  virtual void RunUntil(const std::function<bool()>& done) = 0;
  virtual void Wake() = 0;
};

// Mirrors dialog models on a screen. Opened and Closed are called on the UI thread; Changed on
// any thread, as often as models change, so a view coalesces them.
class View {
 public:
  virtual ~View() = default;
  virtual void Opened(const Hwnd& dialog) = 0;
  virtual void Closed(const Hwnd& dialog) = 0;
  // controlId 0: the dialog itself (title, menu bar, cursor).
  virtual void Changed(const Hwnd& dialog, int controlId) = 0;
  // On the UI thread; returns when the user dismisses the box, with the button's id, or when
  // `withdrawn` is requested (from any thread) while it is up: the box then goes away as if No
  // (OK on a box without Yes/No) had been pressed.
  virtual int ShowMessageBox(const Hwnd& owner, const std::wstring& text,
                             const std::wstring& caption, unsigned flags,
                             const std::stop_token& withdrawn) = 0;
  // Brings the dialog's window to the front.
  virtual void Raise(const Hwnd& dialog) = 0;
  // Width and height in pixels of one line of text in the dialog font, or bold, or at a pixel
  // height (0: the dialog font). A view without a screen estimates.
  virtual Rect TextExtent(const std::wstring& text, bool bold, int pixels) const {
    const int h = pixels > 0 ? pixels : 13;
    return Rect{0, 0, static_cast<int>(text.size()) * h * (bold ? 7 : 6) / 13, h};
  }
};

// Where dialogs come from and go to: the module handle of the program.
struct Module {
  Loop* loop = nullptr;
  View* view = nullptr;
  // Pixels per dialog unit, horizontally and vertically.
  int unitX = 2;
  int unitY = 2;
  // Hands a link to the desktop's browser; none where nothing can open links.
  std::function<void(const std::string& url)> openUrl;
  // Shows a folder (absolute native path) in the desktop's file manager; none where nothing can.
  std::function<void(const std::string& nativePath)> openFolder;
};

}  // namespace win
