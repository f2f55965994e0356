#pragma once
// Running the program's main window on the console: the very same dialog procedure, thread
// routines and operations as the desktop program, on a UI thread without a screen, with the
// console view showing what the main window shows.
#include <functional>
#include <string>

#include "app/main_options.h"
#include "window/types.h"

namespace console {

struct ConsoleSession {
  // What the main window starts at initialisation. The console never starts the banner; a
  // command that needs the receiving server starts it itself from `ready`.
  app::MainWindowOptions options{false, transfer::kTransferPort, false};
  // Runs on the UI thread once the main window has initialised: fill its fields, start work,
  // post commands to it.
  std::function<void(const win::Hwnd& mainWindow)> ready;
};

// Runs the main window until it ends: through EndConsole, or on SIGINT or SIGTERM (Ctrl-C),
// which end it with 0. Returns the window's end code. Call it from main before any other thread
// starts (the signals are blocked for every thread that follows), once per process. Worker
// threads may still run when it returns; the process should end right after.
int RunConsole(const ConsoleSession& session);

// Ends the running session's main window with `code`. From any thread.
void EndConsole(int code);

}  // namespace console
