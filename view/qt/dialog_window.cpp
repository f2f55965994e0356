#include "view/qt/dialog_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "view/qt/qt_text.h"
#include "window/catalogue.h"
#include "window/window.h"

namespace hpqt {
namespace {

// The Back key's virtual-key code, as the hot-key message carries it in its high word.
constexpr int kBackKey = 27;

// A full-screen dialog is a window of its own; any other is a pop-up dialog over its owner.
Qt::WindowFlags FlagsFor(const win::Hwnd& dialog) {
  return dialog->Template().fullScreen ? Qt::Window : Qt::Dialog;
}

// The window frame's share of the screen before the window manager has framed the window: a
// title bar and thin borders, in device pixels (window managers draw frames unscaled).
constexpr QMargins kFrameGuess(2, 28, 2, 2);

}  // namespace

// The area above the soft-key bar; its size is the dialog's client size.
class DialogWindow::ClientArea : public QWidget {
 public:
  explicit ClientArea(DialogWindow* window) : QWidget(window), window_(window) {
    setObjectName(QStringLiteral("clientArea"));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (!window_->dismissed_)
      win::ResizeClient(window_->dialog_, event->size().width(), event->size().height());
    // Mirrored places depend on the width: every control is placed again.
    if (layoutDirection() == Qt::RightToLeft && !window_->dismissed_) window_->PlaceAgain();
  }

 private:
  DialogWindow* const window_;
};

DialogWindow::DialogWindow(const win::Hwnd& dialog, DialogWindow* owner, const QFont& font)
    : QWidget(owner, FlagsFor(dialog)),
      dialog_(dialog),
      owner_(owner),
      font_(font) {
  setObjectName(QStringLiteral("dialog-%1").arg(dialog->Template().id));
  setFont(font);
  if (owner) setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("clientScroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // The scroll area is no control of its own: Tab goes past it to the controls inside.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(true);
  client_ = new ClientArea(this);
  client_->setMinimumSize(LayoutMinimum());
  // A window grows for content that needs more than its template's full height, not for the
  // room between the template's least and full heights, which the window opens with.
  const int uy0 = dialog->module() ? dialog->module()->unitY : 1;
  grownFor_ = std::max(LayoutMinimum().height(), dialog->Template().height * uy0);
  scroll_->setWidget(client_);
  layout->addWidget(scroll_, 1);

  auto* back = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  back->setContext(Qt::WindowShortcut);
  connect(back, &QShortcut::activated, this, [this] {
    if (dialog_->Owner()) {
      win::PostCommand(dialog_, win::IDCANCEL);
    } else {
      win::PostMessage(dialog_, win::Msg::HotKey, 0, win::MakeLParam(0, kBackKey));
    }
  });
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return),
                                   QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    auto* ok = new QShortcut(keys, this);
    ok->setContext(Qt::WindowShortcut);
    connect(ok, &QShortcut::activated, this, [this] { win::PostCommand(dialog_, win::IDOK); });
  }

  // The template's labels that nothing addresses are made once; every other control mirrors
  // its model.
  const win::Module* module = dialog->module();
  const int ux = module ? module->unitX : 1;
  const int uy = module ? module->unitY : 1;
  const std::vector<win::ControlTemplate>& controls = dialog->Template().controls;
  std::map<const win::ControlTemplate*, QWidget*> fixedLabels;
  const auto rectOf = [&](const win::ControlTemplate& t) {
    return win::Rect{t.x * ux, t.y * uy, (t.x + t.width) * ux, (t.y + t.height) * uy};
  };
  for (const win::ControlTemplate& t : controls) {
    if (t.id != 0) continue;
    win::Rect rect = rectOf(t);
    // A translated label longer than its room takes what is free on its row, up to the next
    // control to its right (or the template's edge), so that it is not cut.
    const int needed = QFontMetrics(font).horizontalAdvance(ToQt(t.text)) + 4;
    if (needed > rect.Width()) {
      int limit = dialog->Template().width * ux - 2;
      for (const win::ControlTemplate& other : controls) {
        const win::Rect o = rectOf(other);
        if (&other != &t && o.left >= rect.right - 1 && o.top < rect.bottom && o.bottom > rect.top)
          limit = std::min(limit, o.left - 2);
      }
      rect.right = std::max(rect.right, std::min(rect.left + needed, limit));
    }
    QWidget* label = MakeFixedLabel(t, rect, client_);
    fixedLabels[&t] = label;
    fixedRects_.emplace_back(label, rect);
  }
  const std::vector<int> ids = dialog->ControlIds();
  for (int id : ids)
    if (id != 0) AddMirror(id);
  controlsSeen_ = ids.size();
  NameControls(fixedLabels);
  setWindowTitle(ToQt(dialog->Title()));
}

DialogWindow::~DialogWindow() = default;

// What a screen reader says for each control: the catalogue's name where the control's own text
// does not tell (a "..." button, a picture that is a button), else the label just before a
// field or list in the template, which becomes its buddy (Alt and the label's mnemonic reach
// it, and the label's text is the field's name).
void DialogWindow::NameControls(const std::map<const win::ControlTemplate*, QWidget*>& labels) {
  const int templateId = dialog_->Template().id;
  const QLabel* label = nullptr;
  for (const win::ControlTemplate& t : dialog_->Template().controls) {
    if (t.id == 0) {
      const auto it = labels.find(&t);
      label = it == labels.end() ? nullptr : qobject_cast<QLabel*>(it->second);
      continue;
    }
    QWidget* widget = ControlWidget(t.id);
    if (!widget) continue;
    QString name = ToQt(win::ControlName(templateId, t.id));
    const bool labelled = t.kind == win::Kind::Edit || t.kind == win::Kind::ListBox ||
                          t.kind == win::Kind::ListView || t.kind == win::Kind::TreeView;
    if (name.isEmpty() && labelled && label) {
      const_cast<QLabel*>(label)->setBuddy(widget);
      name = label->text();
      name.remove(QLatin1Char('&'));
      if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    }
    if (name.isEmpty() && t.kind != win::Kind::Static && t.kind != win::Kind::Button)
      name = ToQt(t.text);
    if (!name.isEmpty()) {
      widget->setAccessibleName(name);
      // A button that shows only "..." or a picture says what it does under the pointer too.
      if (t.kind == win::Kind::Button || t.kind == win::Kind::Picture) widget->setToolTip(name);
      if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
    }
    label = nullptr;
  }
}

QWidget* DialogWindow::ControlWidget(int id) const {
  auto it = mirrors_.find(id);
  return it == mirrors_.end() ? nullptr : it->second->Widget();
}

int DialogWindow::ControlIdOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w && w != client_ && w != this; w = w->parentWidget())
    for (const auto& [id, mirror] : mirrors_)
      if (mirror->Widget() == w) return id;
  return 0;
}

void DialogWindow::AddMirror(int id) {
  if (id == 0 || mirrors_.count(id)) return;
  win::Control control;
  if (!dialog_->Read(id, [&](const win::Control& c) { control = c; })) return;
  std::unique_ptr<ControlMirror> mirror = MakeMirror(dialog_, control, client_, font_);
  if (!mirror) return;
  mirror->Update(control);
  // A list or tree made after the template (the store picker's tree) is named by its text.
  const win::Kind kind = control.tmpl.kind;
  QWidget* widget = mirror->Widget();
  if (widget && widget->accessibleName().isEmpty() && !control.text.empty() &&
      (kind == win::Kind::ListBox || kind == win::Kind::ListView || kind == win::Kind::TreeView))
    widget->setAccessibleName(ToQt(control.text));
  mirrors_[id] = std::move(mirror);
}

void DialogWindow::ShowFirst() {
  Sync(0);
  for (const auto& entry : mirrors_) SyncControl(entry.first);
  Place();
  if (!owner_ && placement_.known && placement_.maximised) {
    showMaximized();
  } else {
    show();
  }
  raise();
  activateWindow();
  GrowToLayout();
  ReportPlacement();
}

void DialogWindow::Sync(int id) {
  if (dismissed_) return;
  if (id == 0) {
    SyncDialog();
  } else {
    SyncControl(id);
  }
}

void DialogWindow::SyncControl(int id) {
  auto it = mirrors_.find(id);
  if (it == mirrors_.end()) return;
  ControlMirror* mirror = it->second.get();
  // The model's lock is held only to copy the control; the widgets change outside it.
  win::Control copy;
  if (!dialog_->Read(id, [&](const win::Control& c) { copy = c; })) return;
  mirror->Update(copy);
}

void DialogWindow::SyncDialog() {
  const QString title = ToQt(dialog_->Title());
  if (windowTitle() != title) setWindowTitle(title);

  const std::optional<win::MenuBarState> bar = dialog_->MenuBar();
  if (bar && !bar_) {
    bar_ = new SoftKeyBar(dialog_, this);
    static_cast<QVBoxLayout*>(layout())->addWidget(bar_);
    // The bar takes its room below the client area, which keeps its size.
    if (placed_) resize(width(), height() + SoftKeyBar::kHeight);
  }
  if (!bar && bar_) {
    delete bar_;
    bar_ = nullptr;
  }
  if (bar_) bar_->Update(*bar);

  const QSize least = LayoutMinimum();
  if (client_->minimumSize() != least) client_->setMinimumSize(least);
  if (placed_ && dialog_->Template().fullScreen) UpdateLeast();

  if (!owner_ && placed_) {
    const win::WindowPlacement placement = dialog_->Placement();
    if (placement.known && placement != placement_) ApplyPlacement(placement);
  }
  GrowToLayout();
  if (acceptDrops() != dialog_->AcceptsFiles()) setAcceptDrops(dialog_->AcceptsFiles());

  const bool wait = dialog_->WaitCursor();
  if (wait != (cursor().shape() == Qt::WaitCursor && testAttribute(Qt::WA_SetCursor))) {
    if (wait) {
      setCursor(Qt::WaitCursor);
    } else {
      unsetCursor();
    }
  }

  const std::vector<int> ids = dialog_->ControlIds();
  for (std::size_t i = controlsSeen_; i < ids.size(); ++i) AddMirror(ids[i]);
  controlsSeen_ = std::max(controlsSeen_, ids.size());

  const int want = dialog_->FocusId();
  // With no control to focus the keyboard goes to the first one Tab reaches (the soft keys when
  // the client area has none), never to the nameless client area itself.
  QWidget* target = want == 0 ? FirstTabStop() : ControlWidget(want);
  const QWidget* current = focusWidget();
  const bool there = want == 0 ? (current && current != client_ && isAncestorOf(current))
                               : (current && ControlIdOf(current) == want);
  if (target && !there) target->setFocus(Qt::OtherFocusReason);
}

void DialogWindow::PlaceAgain() {
  for (const auto& [label, rect] : fixedRects_)
    if (label) label->setGeometry(Placed(rect, client_));
  for (const auto& entry : mirrors_) SyncControl(entry.first);
}

QWidget* DialogWindow::FirstTabStop() const {
  for (QWidget* w = client_->nextInFocusChain(); w && w != client_; w = w->nextInFocusChain()) {
    if (!isAncestorOf(w)) continue;
    if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  }
  return client_;
}

QSize DialogWindow::TemplateMinimum() const {
  const win::DialogTemplate& t = dialog_->Template();
  const win::Module* module = dialog_->module();
  const int ux = module ? module->unitX : 1;
  const int uy = module ? module->unitY : 1;
  return QSize((t.minWidth > 0 ? t.minWidth : t.width) * ux,
               (t.minHeight > 0 ? t.minHeight : t.height) * uy);
}

QSize DialogWindow::LayoutMinimum() const {
  const win::ClientSize needed = dialog_->MinClientSize();
  return TemplateMinimum().expandedTo(QSize(needed.width, needed.height));
}

QRect DialogWindow::Room() const {
  const QScreen* where = owner_ && owner_->screen() ? owner_->screen() : screen();
  const QRect available = where ? where->availableGeometry() : QRect(0, 0, 800, 600);
  const qreal ratio = where ? std::max<qreal>(1, where->devicePixelRatio()) : 1;
  auto logical = [ratio](int device) { return static_cast<int>(std::ceil(device / ratio)); };
  return available.marginsRemoved(QMargins(logical(kFrameGuess.left()), logical(kFrameGuess.top()),
                                           logical(kFrameGuess.right()),
                                           logical(kFrameGuess.bottom())));
}

void DialogWindow::Place() {
  const win::Rect client = dialog_->ClientRect();
  const int bar = bar_ ? SoftKeyBar::kHeight : 0;
  const QSize wanted(client.Width(), client.Height() + bar);
  placed_ = true;
  if (!dialog_->Template().fullScreen) {
    setFixedSize(wanted);
    const QRect area = owner_ ? owner_->geometry() : Room();
    move(area.center() - QPoint(wanted.width() / 2, wanted.height() / 2));
    return;
  }
  const QRect room = Room();
  UpdateLeast();
  const win::WindowPlacement placement = dialog_->Placement();
  if (!owner_ && placement.known) {
    ApplyPlacement(placement);
    return;
  }
  const QSize size = wanted.boundedTo(room.size()).expandedTo(minimumSize());
  // A dialog opens over the middle of the window that opened it; the main window in the middle
  // of the screen. Either stays on the screen.
  const QRect area = owner_ ? owner_->geometry() : room;
  QRect frame(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
  frame.moveLeft(std::clamp(frame.left(), room.left(),
                            std::max(room.left(), room.right() - size.width() + 1)));
  frame.moveTop(std::clamp(frame.top(), room.top(),
                           std::max(room.top(), room.bottom() - size.height() + 1)));
  setGeometry(frame);
}

void DialogWindow::UpdateLeast() {
  QSize least = TemplateMinimum() + QSize(0, bar_ ? SoftKeyBar::kHeight : 0);
  // A layout taller than the least scrolls there, and its scroll bar takes width that the
  // controls at the right edge must not lose.
  if (LayoutMinimum().height() > TemplateMinimum().height())
    least.rwidth() += scroll_->verticalScrollBar()->sizeHint().width();
  least = least.boundedTo(Room().size());
  if (minimumSize() != least) setMinimumSize(least);
}

void DialogWindow::GrowToLayout() {
  const int least = LayoutMinimum().height();
  if (!placed_ || !isVisible() || least <= grownFor_) return;
  grownFor_ = least;
  // A maximised or full-screen window has the size the desktop gives it.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const int missing = least - scroll_->viewport()->height();
  if (missing <= 0) return;
  const QRect room = Room();
  QRect frame = geometry();
  frame.setHeight(std::max(frame.height(), std::min(frame.height() + missing, room.height())));
  // Taller, it moves up rather than run off the bottom of the screen.
  if (frame.bottom() > room.bottom())
    frame.moveBottom(std::max(room.bottom(), room.top() + frame.height() - 1));
  setGeometry(frame);
}

void DialogWindow::ApplyPlacement(const win::WindowPlacement& placement) {
  placement_ = placement;
  const QRect room = Room();
  QRect wanted(placement.x, placement.y, placement.width, placement.height);
  wanted.setSize(wanted.size().boundedTo(room.size()).expandedTo(minimumSize()));
  // A place on a screen that is no longer there (or mostly off every screen) gives way to the
  // middle of this one.
  bool seen = false;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect both = s->availableGeometry().intersected(wanted);
    seen = seen || (both.width() >= wanted.width() / 2 && both.height() >= wanted.height() / 2);
  }
  if (!seen) wanted.moveCenter(room.center());
  if (isMaximized() && !placement.maximised) showNormal();
  setGeometry(wanted);
  if (placement.maximised && isVisible() && !isMaximized()) showMaximized();
}

void DialogWindow::ReportPlacement() {
  if (owner_ || !placed_ || dismissed_ || !isVisible() || !dialog_->Template().fullScreen) return;
  const bool maximised = isMaximized();
  // A maximised or minimised window reports the place it goes back to.
  const QRect normal = (maximised || isMinimized()) && normalGeometry().isValid()
                           ? normalGeometry()
                           : geometry();
  const win::WindowPlacement now{true, normal.x(), normal.y(), normal.width(), normal.height(),
                                 maximised};
  if (now == placement_) return;
  placement_ = now;
  win::ReportWindowPlacement(dialog_, now);
}

void DialogWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ReportPlacement();
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ReportPlacement();
}

void DialogWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    if (!(windowState() & Qt::WindowMinimized)) shownState_ = windowState();
    ReportPlacement();
  }
}

void DialogWindow::Restore() {
  if (windowState() & Qt::WindowMinimized) setWindowState(shownState_ & ~Qt::WindowMinimized);
  if (!isVisible()) show();
}

void DialogWindow::Dismiss() {
  dismissed_ = true;
  hide();
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  // Here arrive the keys that the control with the focus did not take: a line edit passes
  // Return on, a focused push button does not.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !dismissed_) {
    win::PostCommand(dialog_, win::IDOK);
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

namespace {

// The local paths among the dragged URLs, without a trailing separator (a folder from a file
// manager may carry one).
std::vector<std::string> LocalPaths(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    QString path = url.toLocalFile();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    if (!path.isEmpty()) paths.push_back(QFile::encodeName(path).toStdString());
  }
  return paths;
}

}  // namespace

void DialogWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!dismissed_ && dialog_->AcceptsFiles() && !LocalPaths(event->mimeData()).empty()) {
    event->acceptProposedAction();
    return;
  }
  QWidget::dragEnterEvent(event);
}

void DialogWindow::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths = LocalPaths(event->mimeData());
  if (dismissed_ || !dialog_->AcceptsFiles() || paths.empty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  win::DropFiles(dialog_, std::move(paths));
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  if (dismissed_) {
    event->accept();
    return;
  }
  // The close box asks; the dialog's procedure decides whether the dialog ends.
  event->ignore();
  win::PostMessage(dialog_, win::Msg::Close, 0, 0);
}

}  // namespace hpqt
