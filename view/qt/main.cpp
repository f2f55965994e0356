// The desktop program: Qt's event loop is the UI thread, and a window mirrors each dialog.
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "view/qt/qt_loop.h"
#include "view/qt/qt_view.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  QApplication application(argc, argv);
  hpqt::QtLoop loop;
  hpqt::QtView view;
  win::Module module;
  module.loop = &loop;
  module.view = &view;
  module.openUrl = [](const std::string& url) {
    const QUrl link(QString::fromStdString(url));
    if (link.scheme() != QLatin1String("http") && link.scheme() != QLatin1String("https")) return;
    // The desktop is asked from the GUI thread, whichever thread hands the link over.
    QMetaObject::invokeMethod(
        qApp, [link] { QDesktopServices::openUrl(link); }, Qt::QueuedConnection);
  };
  const int code = RunProgram(&module);
  // Worker threads are never joined (the receiving server, transfers, the banner) and may still
  // reach the loop, the view and the shared state: end the process here, before any of those
  // is destroyed under them.
  std::fflush(nullptr);
  std::_Exit(code);
}
