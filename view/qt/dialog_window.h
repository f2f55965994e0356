#pragma once
// The window of one open dialog: its client area with a widget per control at the control's
// pixel rectangle, and the soft-key bar below it when the dialog has a menu bar. It mirrors the
// dialog's model and turns the window's own events into messages: the close box is Close (the
// dialog decides), a new client size goes to the model, and so does a top-level window's place
// on the desktop. A window is never smaller than its template's least size, which keeps the
// dialog's buttons, fields and totals in view (as much of it as the screen has room for); a window
// smaller than the layout its dialog keeps (room the model asks for beyond the template's, as the
// banner does) scrolls the client area, so every control stays reachable while the soft keys
// stay in view; a window opens at
// its template's size or as much of it as the screen has room for. When the model's layout comes
// to need more height than the window shows (content that arrives later), the window grows by
// what it lacks, once, as far as the screen has room, and reports its new place as it reports
// any other. Keys follow the desktop's dialog manager: Escape is Cancel (command IDCANCEL) in a
// dialog that has an owner and the Back key (HotKey) in the main window; Return that no control
// takes, and Ctrl+Return anywhere, is the default button (command IDOK).
#include <QFont>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "view/qt/control_mirror.h"
#include "view/qt/soft_key_bar.h"
#include "window/dialog.h"

namespace hpqt {

class DialogWindow : public QWidget {
 public:
  // `owner` is the owner's window, none for a top-level dialog.
  DialogWindow(const win::Hwnd& dialog, DialogWindow* owner, const QFont& font);
  ~DialogWindow() override;

  const win::Hwnd& Dialog() const { return dialog_; }
  DialogWindow* OwnerWindow() const { return owner_; }
  QWidget* Client() const { return client_; }
  // The smallest client size the dialog's layout keeps, in pixels: its template's, or more where
  // the model asks for more.
  QSize LayoutMinimum() const;
  // The template's least client size in pixels (its full size where it names no least): the
  // window's own least, with the soft keys below.
  QSize TemplateMinimum() const;
  // The widget of control `id`; none when the dialog has no such control.
  QWidget* ControlWidget(int id) const;
  // The soft-key bar; none while the dialog has no menu bar.
  SoftKeyBar* Bar() const { return bar_; }
  // The control whose widget `widget` is or lies in; 0 for the dialog itself.
  int ControlIdOf(const QWidget* widget) const;

  // Mirrors everything, then places the window and shows it.
  void ShowFirst();
  // Mirrors control `id` (0: the dialog itself: title, menu bar, cursor, focus, and controls
  // added at run time).
  void Sync(int id);
  // Shows the window again, out of the taskbar, in the state it had before it was minimised:
  // maximised, full screen or normal. A window that is not minimised keeps its state.
  void Restore();
  // Ends the window: from now on closing it is not the user's.
  void Dismiss();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Local files and folders dropped on a dialog that accepts files become DropFiles.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class ClientArea;
  void SyncDialog();
  void SyncControl(int id);
  void AddMirror(int id);
  QWidget* FirstTabStop() const;
  void PlaceAgain();
  void NameControls(const std::map<const win::ControlTemplate*, QWidget*>& labels);
  void Place();
  // The window's least size: the template's least client size with the soft keys, and room for
  // a vertical scroll bar while the layout needs more height than that; within the screen.
  void UpdateLeast();
  // Makes a shown window taller by what its client area lacks of the layout's least height, when
  // that least has risen since the window last took it in.
  void GrowToLayout();
  // The area the window may take on its screen, the window frame left out.
  QRect Room() const;
  void ReportPlacement();
  void ApplyPlacement(const win::WindowPlacement& placement);

  const win::Hwnd dialog_;
  DialogWindow* const owner_;
  const QFont font_;
  QWidget* client_ = nullptr;  // a ClientArea
  QScrollArea* scroll_ = nullptr;
  SoftKeyBar* bar_ = nullptr;
  std::map<int, std::unique_ptr<ControlMirror>> mirrors_;
  // The template's fixed labels and their places (left to right), placed again when mirrored.
  std::vector<std::pair<QPointer<QWidget>, win::Rect>> fixedRects_;
  std::size_t controlsSeen_ = 0;  // controls of the model mirrored so far, in model order
  bool dismissed_ = false;
  bool placed_ = false;
  win::WindowPlacement placement_;  // as last applied or reported
  // The state the window was last shown in while not minimised; platforms differ in whether a
  // minimised window's state still says it was maximised.
  Qt::WindowStates shownState_ = Qt::WindowNoState;
  int grownFor_ = 0;  // the least client height that the window has last grown for, or opened with
};

}  // namespace hpqt
