#pragma once
// Puts the desktop program's shared record of its windows back to how the program starts,
// between tests. Every field of AppState (app/state.h) is here: a field added there belongs here
// too. The engine keeps nothing there; a test owns its engine objects.
#include "app/state.h"

namespace hptest {

inline void ResetAppState() {
  app::AppState& s = app::State();
  s.browseDirectory = L"\\";
  s.windowRect = win::Rect{};
  s.mainWindow.store(nullptr);
  s.menuBar.store(nullptr);
  s.banner.store(nullptr);  // a banner is never destroyed; a test's own one is simply forgotten
  s.instance.store(nullptr);
  s.selectedFiles = s.selectedFolders = 0;
  s.selection.clear();
  s.selectionDialogRunning = false;
  s.handedFiles.clear();
  s.recipientTyped.store(false);
}

}  // namespace hptest
