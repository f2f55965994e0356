#pragma once
// The one process-wide record that every subsystem shares. Flags and single handles are atomics
// because threads publish them to each other; the lists are used in turn (see the comments),
// never by two threads at once. It lives in static storage for the whole run: reach it with
// app::State().
#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/shared_handle.h"
#include "platform/socket_field.h"
#include "transfer/send_list.h"
#include "window/host.h"
#include "window/types.h"

namespace banner {
class Advertisiment;
}  // namespace banner

namespace app {

class OutcomeListener;
class StatusSink;

struct AppState {
  // The file browser's directory (device form, ends in "\" once the browser opened). UI thread.
  std::wstring browseDirectory = L"\\";
  // The main window's rectangle on the screen, as the banner takes it. Banner thread.
  win::Rect windowRect;
  // The dialog that status output and child dialogs address: the main window, or the selection
  // dialog while that one runs.
  platform::SharedHandle<win::Dialog> mainWindow;
  // The socket of the transfer being sent; Stop may cut it off.
  platform::SocketField transferSocket;
  // The main window's pop-up "Menu", holding "Send file" (108) and "Stop" (130).
  platform::SharedHandle<win::Menu> menuBar;
  // The banner once the banner thread has built it; never destroyed.
  std::atomic<banner::Advertisiment*> banner{nullptr};
  // Source of every dialog, message box and resource: the program's module.
  std::atomic<win::Module*> instance{nullptr};
  // The socket of the incoming transfer being received; Stop may cut it off.
  platform::SocketField receiveSocket;
  std::atomic<bool> cancelRequested{false};
  std::atomic<bool> receiving{false};
  // This run's InstanceId, 1 or more; set once before any other thread starts.
  std::atomic<std::int32_t> instanceId{0};
  // Counts of the selection entries taken as files and as folders. UI thread.
  std::int32_t selectedFiles = 0;
  std::int32_t selectedFolders = 0;
  // What one send transmits: emptied by the sending thread, filled by the analysis thread while
  // the sending thread waits, then read by the sending thread.
  std::int64_t totalBytes = 0;
  transfer::SendList sendList;
  std::vector<std::string> directoryList;
  // What the analysis left out of the send and why, filled and read in turn like the two lists
  // above; every entry makes the send end as not complete.
  std::vector<transfer::SkippedEntry> skippedList;
  // Set while a sending thread owns the three fields above; a second send is refused meanwhile.
  std::atomic<bool> sending{false};
  // File bodies go out by read and send instead of sendfile, as on a kernel that cannot send
  // from the file; what reaches the peer is the same. Set by the tests of that path.
  std::atomic<bool> plainFileBodies{false};
  // Discovery: entry i of the three lists belongs to one adapter.
  std::vector<sockaddr_in> discoveryLocalAddresses;
  std::vector<sockaddr_in> discoveryGroupAddresses;
  // The user's chosen files and folders (device paths), in the order added. UI thread; the
  // analysis thread reads it while the UI cannot change it.
  std::vector<std::string> selection;
  std::vector<int> discoverySockets;
  // Whether the wireless adapter test prints its diagnostic lines on standard output; cleared,
  // they go to the trace. The console keeps them out of its output unless asked (-v).
  std::atomic<bool> printAdapterDiagnostics{true};
  // Files handed to the main window (dropped, or from a second start) while the selection dialog
  // runs: that dialog shows the selection it was opened with, so they wait until it closes. UI
  // thread.
  bool selectionDialogRunning = false;
  std::vector<std::string> handedFiles;
  // Where SetStatus and the other status operations go; none: the main window (app/status.h).
  std::atomic<StatusSink*> statusSink{nullptr};
  // Who hears how transfers end; none by default (app/status.h).
  std::atomic<OutcomeListener*> outcomeListener{nullptr};
  // How heard peers get their host names (discovery/heard_peers.h): none until start-up sets the
  // reverse lookup, so that nothing asks a name server unless the program runs. The lookups
  // still waiting on one.
  std::atomic<std::string (*)(const std::string& address)> peerNameLookup{nullptr};
  std::atomic<int> peerLookups{0};
};

AppState& State();

}  // namespace app
