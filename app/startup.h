#pragma once
// The program's entry sequence: start-up in a fixed order, the main window run modally for the
// whole life of the program, and shutdown in the reverse order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/main_options.h"
#include "discovery/heard_peers.h"
#include "window/host.h"

namespace app {

// lo + (r mod (hi - lo + 1)) for the generator's next value r: an integer in [lo, hi]; lo when
// hi < lo.
std::int32_t RandomInRange(std::int32_t lo, std::int32_t hi,
                           const std::function<std::uint32_t()>& next);

// A fresh InstanceId, 1 to 10000000. The generator is seeded from std::random_device: copies
// started in the same millisecond on two machines must not draw the same id, or each would take
// the other's discovery datagrams for its own.
std::int32_t DrawInstanceId();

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
  // Discovery's set-up and teardown; empty: StartDiscovery and StopDiscovery, which multicast on
  // every adapter.
  std::function<void()> startDiscovery;
  std::function<void()> stopDiscovery;
  // How heard peers get their host names; none: no name server is asked.
  std::string (*peerNameLookup)(const std::string& address) = &discovery::ReverseLookup;
};

// The whole run, from "--- Start ---" to "--- Exit ---"; returns the exit code: the main
// window's end code (0 after Exit or close, -1 when it could not start), or 0 when another copy
// runs or the sockets library failed to start. The module's loop and view must outlive it.
int RunProgram(win::Module* module);
int RunProgram(win::Module* module, const StartupOptions& options);

}  // namespace app
