#pragma once
// The desktop program's process-wide record of its windows: what the main window, its dialogs and
// the banner share. The engine keeps nothing here; its state lives in its objects (app/session.h).
// Single handles are atomics because threads publish them to each other; the rest belongs to the
// UI thread unless a comment says otherwise. It lives in static storage for the whole run: reach
// it with app::State().
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/shared_handle.h"
#include "window/host.h"
#include "window/types.h"

namespace banner {
class Advertisiment;
}  // namespace banner

namespace app {

struct AppState {
  // The file browser's directory (device form, ends in "\" once the browser opened). UI thread.
  std::wstring browseDirectory = L"\\";
  // The main window's rectangle on the screen, as the banner takes it. Banner thread.
  win::Rect windowRect;
  // The dialog that status output and child dialogs address: the main window, or the selection
  // dialog while that one runs.
  platform::SharedHandle<win::Dialog> mainWindow;
  // The main window's pop-up "Menu", holding "Send file" (108) and "Stop" (130).
  platform::SharedHandle<win::Menu> menuBar;
  // The banner once the banner thread has built it; never destroyed.
  std::atomic<banner::Advertisiment*> banner{nullptr};
  // Source of every dialog, message box and resource: the program's module.
  std::atomic<win::Module*> instance{nullptr};
  // Counts of the selection entries taken as files and as folders. UI thread.
  std::int32_t selectedFiles = 0;
  std::int32_t selectedFolders = 0;
  // The user's chosen files and folders (device paths), in the order added. UI thread; a send
  // takes a copy.
  std::vector<std::string> selection;
  // Files handed to the main window (dropped, or from a second start) while the selection dialog
  // runs: that dialog shows the selection it was opened with, so they wait until it closes. UI
  // thread.
  bool selectionDialogRunning = false;
  std::vector<std::string> handedFiles;
  // The user typed into the recipient field (122), or chose a peer from its list, in this run:
  // an address offered by discovery no longer replaces what the field holds. Set on the UI
  // thread, read by discovery's.
  std::atomic<bool> recipientTyped{false};
};

AppState& State();

}  // namespace app
