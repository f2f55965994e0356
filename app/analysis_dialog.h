#pragma once
// The analysis dialog (127): a bar over the entries of a send's selection while they are
// expanded, and Cancel, which stops that send alone. The engine tells when the walk starts,
// moves and ends (from the send's thread); the dialog runs on the UI thread and the send never
// waits for it.
#include <cstddef>
#include <mutex>
#include <stop_token>

#include "window/types.h"

namespace app {

class AnalysisDialog {
 public:
  // Opens the dialog over the main window, with a bar of `entries` steps; Cancel requests
  // `cancel`. From any thread; returns at once.
  void Open(std::size_t entries, std::stop_source cancel);
  void Progress(std::size_t done);
  // Ends the dialog, also when it has not shown yet (it then ends as soon as it opens).
  void End();

  // The dialog's procedure; lParam of its creation points to its AnalysisDialog.
  static bool Proc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                   win::LParam lParam);

 private:
  std::mutex mutex_;
  win::Hwnd dialog_;         // while it is open
  std::size_t entries_ = 0;
  std::size_t done_ = 0;
  bool ended_ = true;
  std::stop_source cancel_{std::nostopstate};
};

}  // namespace app
