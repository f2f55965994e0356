#pragma once
// The program's entry sequence: start-up in a fixed order, the main window run modally for the
// whole life of the program, and shutdown in the reverse order.
#include <functional>
#include <string>
#include <vector>

#include "app/main_options.h"
#include "discovery/heard_peers.h"
#include "window/host.h"

namespace app {

// What a run starts with, and what a test changes about it.
struct StartupOptions {
  // The files and folders named on the command line (native form, relative to the working
  // directory unless absolute): selected at start, or handed to the copy that already runs.
  std::vector<std::string> files;
  // Where the single-instance lock and socket live; empty: platform::InstanceDirectory().
  std::string instanceDirectory;
  // The main window's creation parameter; none: the program's defaults (parameter 0).
  const MainWindowOptions* mainWindow = nullptr;
  // The sockets library's start-up, 0 or its error code; empty: the platform's.
  std::function<int()> startSockets;
  // Discovery's set-up, in place of the session's own, which multicasts on every adapter; and
  // what runs after its teardown.
  std::function<void()> startDiscovery;
  std::function<void()> stopDiscovery;
  // Where the secure link's key pair, certificate and trusted peers are kept; empty: the
  // per-user data folder.
  std::string dataFolder;
  // How heard peers get their host names; empty: no name server is asked.
  discovery::NameLookup peerNameLookup = &discovery::ReverseLookup;
};

// The whole run, from "--- Start ---" to "--- Exit ---"; returns the exit code: the main
// window's end code (0 after Exit or close, -1 when it could not start), or 0 when another copy
// runs or the sockets library failed to start. The module's loop and view must outlive it.
int RunProgram(win::Module* module);
int RunProgram(win::Module* module, const StartupOptions& options);

}  // namespace app
