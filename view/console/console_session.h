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
  // Called with the signal's number, on a thread of its own, at the first SIGINT or SIGTERM
  // (Ctrl-C) instead of ending the main window with 0: a command that has work to stop first
  // stops it and ends the session itself. A second such signal ends the main window at once,
  // with ExitForSignal of it.
  std::function<void(int signal)> interrupted;
  // Shows the progress bar, or the progress lines; false for -q.
  bool progress = true;
};

// Runs the main window until it ends: through EndConsole, or on SIGINT or SIGTERM (Ctrl-C),
// which end it with 0 unless `interrupted` is given. Returns the window's end code. Call it from main before any other thread
// starts (the signals are blocked for every thread that follows), once per process. Worker
// threads may still run when it returns; the process should end right after.
int RunConsole(const ConsoleSession& session);

// Ends the running session's main window with `code`. From any thread.
void EndConsole(int code);

// Prints a line of the command's own through the session's view (on the error stream when
// `failure`), so that it never cuts into the progress bar; straight to the stream when no
// session runs. From any thread.
void ConsolePrint(const std::string& line, bool failure);

}  // namespace console
