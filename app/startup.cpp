#include "app/startup.h"

#include <chrono>
#include <cstdio>
#include <cwchar>

#include "app/mainwindow.h"
#include "app/session.h"
#include "app/settings.h"
#include "app/state.h"
#include "app/status.h"
#include "platform/single_instance.h"
#include "platform/socket_library.h"
#include "platform/trace.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "selection/command_line_files.h"
#include "selection/file_browser.h"
#include "window/window.h"

namespace app {

using selection::AbsoluteNativePaths;
using selection::SelectCommandLineFiles;

namespace {

// How long a second copy tries to reach the first before it gives up and ends anyway.
constexpr std::chrono::milliseconds kRaiseTimeout{3000};

}  // namespace

int RunProgram(win::Module* module) { return RunProgram(module, StartupOptions{}); }

int RunProgram(win::Module* module, const StartupOptions& options) {
  AppState& s = app::State();
  Trace("--- Start ---");
  resources::Install();
  // The InstanceId is drawn first, before anything can be heard.
  SessionOptions sessionOptions;
  sessionOptions.discovery.lookup = options.peerNameLookup;
  // This copy's key pair and certificate, made on the first run; without them the program still
  // speaks the plain protocol.
  auto link = std::make_shared<transfer::secure::SecureLink>(
      transfer::secure::LinkOptions{options.dataFolder, {}, ReadSecurePeersOnlySetting()});
  if (link->Ready()) {
    sessionOptions.link = std::move(link);
  } else {
    Trace("Secure link: no key pair; the plain protocol only");
  }
  Session session(std::move(sessionOptions));

  platform::SingleInstance single(options.instanceDirectory.empty()
                                      ? platform::InstanceDirectory()
                                      : options.instanceDirectory);
  if (single.TryClaim() == platform::SingleInstance::Claim::kAnotherRuns) {
    Trace("Another copy runs");
    single.AskToRaise(kRaiseTimeout, AbsoluteNativePaths(options.files));
    return 0;
  }
  for (const std::string& problem : SelectCommandLineFiles(options.files))
    std::fprintf(stderr, "halcyonparcels: %s\n", problem.c_str());

  s.instance.store(module);
  // The file browser opens in the home folder until a LastFile setting says otherwise.
  s.browseDirectory = selection::HomeBrowseDirectory();
  const int socketError = options.startSockets ? options.startSockets()
                                               : platform::StartSocketLibrary();
  if (socketError != 0) {
    wchar_t text[64];
    std::swprintf(text, 64, L"WSAStart error %d\n", socketError);
    ShowError(text);
    Trace("WSAStartup failed");
    return 0;
  }
  Trace("WSAStartup OK");
  if (options.startDiscovery) {
    options.startDiscovery();
  } else {
    session.discovery().Start();
  }
  InstallSession(&session);

  single.Serve([module](std::vector<std::string> paths) {
    Trace("Raise request");
    // On the UI thread, where the main window exists once its dialog has started: a request that
    // came while this copy was starting up waits for it.
    if (!module->loop) return;
    module->loop->Post([paths = std::move(paths)]() mutable {
      const win::Hwnd main = MainWindowItself();
      win::DropFiles(main, std::move(paths));
      win::BringToFront(main);
    });
  });
  const std::intptr_t endCode =
      win::DialogBox(module, ids::kMainDialog, nullptr, MainDialogProc,
                     reinterpret_cast<win::LParam>(options.mainWindow));

  // Every transfer stopped and every engine thread joined before the sockets library goes.
  InstallSession(nullptr);
  session.Shutdown();
  if (options.stopDiscovery) options.stopDiscovery();
  platform::StopSocketLibrary();
  Trace("WSACleanup");
  Trace("--- Exit ---\n\n");
  return static_cast<int>(endCode);
}

}  // namespace app
