// The desktop program: Qt's event loop is the UI thread, and a window mirrors each dialog.
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFile>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTranslator>
#include <QUrl>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/desktop_arguments.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/status.h"
#include "discovery/wifi_peek.h"
#include "platform/codepage.h"
#include "platform/translation.h"
#include "resources/ids.h"
#include "view/qt/desktop_notifications.h"
#include "view/qt/outcome_notices.h"
#include "view/qt/qt_loop.h"
#include "view/qt/qt_view.h"

using app::DesktopArguments;
using app::DesktopHelpText;
using app::DesktopVersionText;
using app::ParseDesktopArguments;
using app::GetMainField;
using app::InstallOutcomeListener;
using app::RunProgram;
using app::StartupOptions;

namespace {

std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
  // SIGTERM (the session ending, a service manager) and SIGINT end the program as Exit does:
  // blocked here, before any thread starts, so that every thread inherits the mask, and read on
  // the GUI thread from a signalfd.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGINT);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
  std::setlocale(LC_ALL, "");
  // The texts of the engine, the window layer and the resources come from the same catalogue as
  // Qt's own; it is read before the first of them is made, the help text included.
  const std::string language = platform::LoadTranslations();
  // Answered before the application object exists: it would need a display.
  const DesktopArguments early = ParseDesktopArguments(Arguments(argc, argv), false);
  if (early.action == DesktopArguments::Action::kHelp) {
    std::fputs(DesktopHelpText().c_str(), stdout);
    return 0;
  }
  if (early.action == DesktopArguments::Action::kVersion) {
    std::fputs(DesktopVersionText().c_str(), stdout);
    return 0;
  }
  // Qt ends the process with an abort when it finds no display; say what to do instead.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "halcyonparcels: %s\n",
                 i18n::Tr("Desktop",
                          "no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                          "Use halcyonparcels-cli on a console, or run it under xvfb-run.")
                     .c_str());
    return 255;
  }
  QApplication application(argc, argv);
  QTranslator translator;
  if (!language.empty() &&
      translator.load(QStringLiteral("halcyonparcels_") + QString::fromStdString(language),
                      QString::fromStdString(platform::TranslationsDirectory().string())))
    QApplication::installTranslator(&translator);
  // Qt's own texts (the buttons of a question box) from Qt's catalogue for the same language.
  QTranslator qtTexts;
  if (!language.empty() &&
      qtTexts.load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  // Right-to-left languages mirror every layout.
  if (platform::RightToLeft()) QApplication::setLayoutDirection(Qt::RightToLeft);
  // A desktop program's standard output is seldom seen; the wireless adapter test's lines go to
  // the trace, as the console program keeps them unless -v.
  discovery::PrintAdapterDiagnostics(false);
  // Qt has taken its own options out of argv by now.
  const DesktopArguments arguments = ParseDesktopArguments(Arguments(argc, argv), true);
  if (arguments.action == DesktopArguments::Action::kUsageError) {
    std::fprintf(stderr, "halcyonparcels: %s\n%s\n", arguments.error.c_str(),
                 platform::FillIn(i18n::Tr("Console", "Run '%1 --help' for its usage."),
                                  {"halcyonparcels"})
                     .c_str());
    return 2;
  }
  const int endingSignals = signalfd(-1, &ending, SFD_CLOEXEC | SFD_NONBLOCK);
  QSocketNotifier signalNotifier(endingSignals, QSocketNotifier::Read);
  QObject::connect(&signalNotifier, &QSocketNotifier::activated, [endingSignals] {
    signalfd_siginfo info{};
    if (read(endingSignals, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) return;
    // A question or message box in front has a loop of its own: it goes first.
    while (QWidget* modal = QApplication::activeModalWidget()) {
      if (!modal->close()) break;
    }
    app::EndProgram();
  });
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
  module.openFolder = [](const std::string& nativePath) {
    const QUrl folder = QUrl::fromLocalFile(QFile::decodeName(nativePath.c_str()));
    QMetaObject::invokeMethod(
        qApp, [folder] { QDesktopServices::openUrl(folder); }, Qt::QueuedConnection);
  };
  // How a transfer ended, told by the desktop when the window is not in front.
  // The notification's "Open folder" opens it as the menu's "Open store folder" does.
  hpqt::DesktopNotifications notifications(
      QDBusConnection::sessionBus(), [&module](const std::string& folder) {
        std::wstring why;
        if (!app::ShowStoreFolder(&module, folder, why)) app::SetFailureStatus(why);
      });
  hpqt::OutcomeNotices notices(
      &notifications,
      {[] { return QApplication::activeWindow() != nullptr; },
       [] {
         return platform::WideToMultiByte(GetMainField(ids::kIdcStorePath, ids::kStorePathChars));
       }});
  InstallOutcomeListener(&notices);
  StartupOptions options;
  options.files = arguments.files;
  // RunProgram stops every transfer, discovery and the banner and joins their threads before
  // it returns, so the loop, the view and the notifications below outlive them all.
  const int code = RunProgram(&module, options);
  InstallOutcomeListener(nullptr);
  if (endingSignals >= 0) close(endingSignals);
  return code;
}
