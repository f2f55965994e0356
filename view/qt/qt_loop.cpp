#include "view/qt/qt_loop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>

namespace hpqt {

QtLoop::QtLoop() {
  // Dialogs end through their procedures, never because a last window went away; a quit would
  // also stop every nested run at once.
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

bool QtLoop::OnUiThread() const { return QThread::currentThread() == thread(); }

void QtLoop::Post(std::function<void()> task) {
  QMetaObject::invokeMethod(
      this,
      [this, task = std::move(task)] {
        task();
        CheckFrames();
      },
      Qt::QueuedConnection);
}

void QtLoop::Wake() {
  QMetaObject::invokeMethod(this, [this] { CheckFrames(); }, Qt::QueuedConnection);
}

void QtLoop::RunUntil(const std::function<bool()>& done) {
  while (!done()) {
    QEventLoop loop;
    frames_.push_back(Frame{&done, &loop});
    loop.exec();
    frames_.erase(std::find_if(frames_.begin(), frames_.end(),
                               [&](const Frame& f) { return f.loop == &loop; }));
  }
}

void QtLoop::CheckFrames() {
  for (const Frame& frame : std::vector<Frame>(frames_))
    if ((*frame.done)()) frame.loop->exit(0);
}

}  // namespace hpqt
