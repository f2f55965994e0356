#pragma once
// Puts the shared application record back to how the program starts, between tests. Every field
// of AppState (app/state.h) is here: a field added there belongs here too.
#include "app/state.h"
#include "platform/socket_field.h"

namespace hptest {

inline void ResetAppState() {
  app::AppState& s = app::State();
  s.browseDirectory = L"\\";
  s.windowRect = win::Rect{};
  s.mainWindow.store(nullptr);
  // A socket still held here belongs to a thread that outlived its test: shut it down and leave
  // the closing to that thread, as Stop does.
  s.transferSocket.Interrupt();
  s.menuBar.store(nullptr);
  s.banner.store(nullptr);  // a banner is never destroyed; a test's own one is simply forgotten
  s.instance.store(nullptr);
  s.receiveSocket.Interrupt();
  s.cancelRequested = false;
  s.receiving = false;
  s.instanceId.store(0);
  s.selectedFiles = s.selectedFolders = 0;
  s.totalBytes = 0;
  s.sendList.clear();
  s.directoryList.clear();
  s.skippedList.clear();
  s.sending = false;
  s.plainFileBodies = false;
  s.discoveryLocalAddresses.clear();
  s.discoveryGroupAddresses.clear();
  s.selection.clear();
  s.discoverySockets.clear();
  s.statusSink.store(nullptr);
  s.outcomeListener.store(nullptr);
  s.peerNameLookup.store(nullptr);
  // Lookups still running belong to threads that outlived their test; they count themselves out.
  s.selectionDialogRunning = false;
  s.handedFiles.clear();
}

}  // namespace hptest
