#pragma once
// The transfers of this run, sent and received, as the main window's list (control 1034) shows
// them, newest first: direction, peer, what, a bar while it runs, speed and outcome. Each row
// keeps what its actions need: the request of a send (to send it again) and the folder a
// received transfer went into. Every operation may be called from any thread.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "transfer/outcome.h"
#include "transfer/sender.h"
#include "window/types.h"

namespace app {

struct RunTransfer {
  int id = 0;
  transfer::Side side = transfer::Side::kSend;
  std::string peer;
  std::wstring what;
  int percent = 0;
  std::wstring speed;
  std::wstring outcome;  // while it runs, what it does ("Connecting...")
  bool running = true;
  std::optional<transfer::TransferOutcome> end;
  transfer::SendRequest request;  // sent
  std::string stored;             // received: the store folder
  int group = 0;                  // the sends started together share a number
};

// The list's texts: in one place, as the window shows them.
std::wstring RunTransferCell(const RunTransfer& row, int column);
// "Complete", "Not complete (the connection was lost)", "Refused (busy)", "Stopped", ...
std::wstring OutcomeCellText(const transfer::TransferOutcome& outcome);
// What a selection holds, as the list says it: "photos", "a.txt and 2 more".
std::wstring SelectionText(const std::vector<std::string>& selection);

class RunTransfers {
 public:
  // Puts the list's columns into `dialog`'s control 1034 and shows the rows there (the main
  // window, once made); rows change in the main window as MainWindowItself() finds it.
  void Attach(const win::Hwnd& dialog);
  // A new row at the top; its id.
  int Add(RunTransfer row);
  // Changes one row and shows the change.
  void Update(int id, const std::function<void(RunTransfer&)>& change);
  std::optional<RunTransfer> Get(int id) const;
  // The row shown at `index` of the list (0: the top, the newest).
  std::optional<RunTransfer> AtListIndex(int index) const;
  std::vector<RunTransfer> Rows() const;

 private:
  // Shows `row` at `index` from the top (newest first), a new row there when `inserted`. The
  // window is told outside mutex_, whose rows its view may ask for while it is told (the
  // selection changing), and under showMutex_, so that the changes reach it in their order.
  void Show(const RunTransfer& row, int index, bool inserted);

  std::mutex showMutex_;
  mutable std::mutex mutex_;
  std::vector<RunTransfer> rows_;  // oldest first
  int nextId_ = 1;
};

}  // namespace app
