#pragma once
// A view that shows nothing: it keeps every message box it was asked to show and answers it at
// once (with OK, or the answer set by Answer), so that the procedures under test run headless.
// Held, a box stays up instead until it is withdrawn (or Release is called), as a box on a
// screen waits for the user.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "window/host.h"
#include "window/types.h"

namespace hptest {

struct ShownBox {
  std::wstring text;
  std::wstring caption;
  unsigned flags = 0;
  // It went away because it was withdrawn, not answered.
  bool withdrawn = false;
};

class RecordingView : public win::View {
 public:
  void Opened(const win::Hwnd&) override {}
  void Closed(const win::Hwnd&) override {}
  void Changed(const win::Hwnd&, int) override {}
  int ShowMessageBox(const win::Hwnd& owner, const std::wstring& text,
                     const std::wstring& caption, unsigned flags,
                     const std::stop_token& withdrawn) override;
  void Raise(const win::Hwnd&) override { ++raised_; }

  std::vector<ShownBox> Boxes() const;
  int Raised() const { return raised_.load(); }
  // The button that answers every box from now on (IDOK, IDYES, IDNO).
  void Answer(int button);
  // From now on a box blocks the thread that shows it until it is withdrawn or released (with
  // the Answer button), for 15 s at the most (a box nothing takes away fails its test
  // rather than hold the run).
  void HoldBoxes();
  void Release();
  // Boxes up at this moment.
  int OpenBoxes() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::vector<ShownBox> boxes_;
  int answer_ = win::IDOK;
  bool hold_ = false;
  int open_ = 0;
  std::atomic<int> raised_{0};
};

}  // namespace hptest
