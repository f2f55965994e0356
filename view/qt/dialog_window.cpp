#include "view/qt/dialog_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "view/qt/qt_text.h"
#include "window/window.h"

namespace hpqt {
namespace {

// The Back key's virtual-key code, as the hot-key message carries it in its high word.
constexpr int kBackKey = 27;

// A full-screen dialog is a window of its own; any other is a pop-up dialog over its owner.
Qt::WindowFlags FlagsFor(const win::Hwnd& dialog) {
  return dialog->Template().fullScreen ? Qt::Window : Qt::Dialog;
}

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
  client_ = new ClientArea(this);
  layout->addWidget(client_, 1);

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
  for (const win::ControlTemplate& t : controls) {
    if (t.id != 0) continue;
    const win::Rect rect{t.x * ux, t.y * uy, (t.x + t.width) * ux, (t.y + t.height) * uy};
    MakeFixedLabel(t, rect, client_);
  }
  const std::vector<int> ids = dialog->ControlIds();
  for (int id : ids)
    if (id != 0) AddMirror(id);
  controlsSeen_ = ids.size();
  setWindowTitle(ToQt(dialog->Title()));
}

DialogWindow::~DialogWindow() = default;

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
  mirrors_[id] = std::move(mirror);
}

void DialogWindow::ShowFirst() {
  Sync(0);
  for (const auto& entry : mirrors_) SyncControl(entry.first);
  Place();
  show();
  raise();
  activateWindow();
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
  QWidget* target = want == 0 ? client_ : ControlWidget(want);
  const QWidget* current = focusWidget();
  const bool there = want == 0 ? current == client_ : (current && ControlIdOf(current) == want);
  if (target && !there) target->setFocus(Qt::OtherFocusReason);
}

void DialogWindow::Place() {
  const win::Rect client = dialog_->ClientRect();
  const QSize size(client.Width(), client.Height() + (bar_ ? SoftKeyBar::kHeight : 0));
  if (!dialog_->Template().fullScreen) {
    setFixedSize(size);
  } else {
    setMinimumSize(size);
    resize(size);
  }
  placed_ = true;
  if (owner_ && dialog_->Template().fullScreen) {
    // A full-screen dialog covers its owner, as it fills the handheld's screen.
    setGeometry(QRect(owner_->geometry().topLeft(), size.expandedTo(owner_->size())));
    return;
  }
  const QRect area = owner_ ? owner_->geometry()
                            : (screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600));
  move(area.center() - QPoint(size.width() / 2, size.height() / 2));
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
