#pragma once
// The console front end's view: the main window as lines of text. It prints the status line
// (field 110) each time it changes, draws the progress bar (113) on the line below it while a
// transfer runs (a terminal only; elsewhere a plain line at each tenth of the way) and turns
// every message box into a message on the error stream, answered at once. Only the main window
// (dialog 101) is shown; the model stays the truth and this view just reads it. Status texts
// that say something was not done (PrintFailureStatus) go to the error stream, and so does
// every line printed as a failure (PrintLine).
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

#include "window/host.h"

namespace console {

class ConsoleView : public win::View {
 public:
  // `terminal`: `out` is a terminal, on which the bar is redrawn in place.
  ConsoleView(std::FILE* out, std::FILE* err, bool terminal);

  void Opened(const win::Hwnd&) override {}
  void Closed(const win::Hwnd& dialog) override;
  void Changed(const win::Hwnd& dialog, int controlId) override;
  int ShowMessageBox(const win::Hwnd& owner, const std::wstring& text, const std::wstring& caption,
                     unsigned flags) override;
  void Raise(const win::Hwnd&) override {}

  // Called on the changing thread with each new status text, after it has been printed.
  void OnStatus(std::function<void(const std::wstring&)> listener);

  // False: neither the bar nor the progress lines are shown (-q).
  void ShowProgress(bool show);
  // A status text that says something was not done, printed on the error stream at once; the
  // change of field 110 to the same text that follows prints nothing more.
  void PrintFailureStatus(const std::wstring& status);
  // A line of the console's own (a summary, a skipped path), on the error stream when `failure`;
  // the bar is redrawn below it. From any thread.
  void PrintLine(const std::string& line, bool failure);

 private:
  void PrintStatus(const std::wstring& status);
  void PrintLocked(const std::string& line, bool failure);
  void PrintProgress(int percent);
  void SetBusy(bool busy);
  void DrawBar();
  void EraseBar();

  std::FILE* const out_;
  std::FILE* const err_;
  const bool terminal_;
  bool showProgress_ = true;
  std::mutex mutex_;
  std::function<void(const std::wstring&)> listener_;
  std::wstring status_;
  int percent_ = 0;
  int printedStep_ = 0;  // plain output: the last tenth printed
  bool busy_ = false;    // a transfer runs (Stop enabled): the bar is shown
  bool barDrawn_ = false;
};

}  // namespace console
