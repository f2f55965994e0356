#pragma once
// Puts the shared application record back to how the program starts, between tests.
#include "app/state.h"

namespace hptest {

inline void ResetAppState() {
  AppState& s = app();
  s.mainWindow.store(nullptr);
  s.menuBar.store(nullptr);
  s.instance.store(nullptr);
  s.cancelRequested = false;
  s.receiving = false;
  s.instanceId.store(0);
  s.selection.clear();
  s.selectedFiles = s.selectedFolders = 0;
  s.browseDirectory = L"\\";
  s.windowRect = win::Rect{};
  s.statusSink.store(nullptr);
}

}  // namespace hptest
