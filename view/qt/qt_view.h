#pragma once
// The window layer's view on a Qt desktop: a window per open dialog that mirrors its model.
//
// Models change on any thread and often (a progress step per file block), so Changed() only
// marks the control dirty and posts one mirror pass while none is pending; the pass reads each
// dirty control once and touches only the widgets whose values differ.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "view/qt/dialog_window.h"
#include "window/host.h"

namespace hpqt {

class QtView : public QObject, public win::View {
 public:
  // Made on the GUI thread, after the application object.
  QtView();
  ~QtView() override;

  void Opened(const win::Hwnd& dialog) override;
  void Closed(const win::Hwnd& dialog) override;
  void Changed(const win::Hwnd& dialog, int controlId) override;
  int ShowMessageBox(const win::Hwnd& owner, const std::wstring& text,
                     const std::wstring& caption, unsigned flags,
                     const std::stop_token& withdrawn) override;
  void Raise(const win::Hwnd& dialog) override;
  win::Rect TextExtent(const std::wstring& text, bool bold, int pixels) const override;

  // The dialog's window while it is open; GUI thread.
  DialogWindow* WindowOf(const win::Hwnd& dialog) const;

 private:
  struct Dirty {
    win::Hwnd dialog;  // keeps the model alive until the pass has read it
    std::set<int> ids;  // 0, the dialog itself, comes first
  };
  void MirrorPass();
  // The user moved the keyboard focus: the model follows, so that it stays where the user put it.
  void FocusMoved(QWidget* now);

  const QFont font_;
  std::map<const win::Dialog*, QPointer<DialogWindow>> windows_;  // GUI thread
  // Closed windows, deleted once the event loop gets to them, and at the latest with the view:
  // none may outlive the loop its controls post to.
  std::vector<QPointer<DialogWindow>> closed_;
  std::mutex mutex_;
  std::map<const win::Dialog*, Dirty> dirty_;  // under mutex_
  bool passPending_ = false;                   // under mutex_
};

}  // namespace hpqt
