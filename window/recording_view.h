#pragma once
// A view that shows nothing: it keeps every message box it was asked to show and answers it at
// once (with OK, or the answer set by Answer), so that the program's procedures run headless
// (tests, the console front end).
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "window/host.h"
#include "window/types.h"

namespace win {

struct ShownBox {
  std::wstring text;
  std::wstring caption;
  unsigned flags = 0;
};

class RecordingView : public View {
 public:
  void Opened(const Hwnd&) override {}
  void Closed(const Hwnd&) override {}
  void Changed(const Hwnd&, int) override {}
  int ShowMessageBox(const Hwnd& owner, const std::wstring& text, const std::wstring& caption,
                     unsigned flags) override;
  void Raise(const Hwnd&) override { ++raised_; }

  std::vector<ShownBox> Boxes() const;
  int Raised() const { return raised_.load(); }
  // Called with each box before it is answered (for example to print it).
  void OnBox(std::function<void(const ShownBox&)> hook);
  // The button that answers every box from now on (IDOK, IDYES, IDNO).
  void Answer(int button);

 private:
  mutable std::mutex mutex_;
  std::vector<ShownBox> boxes_;
  std::function<void(const ShownBox&)> hook_;
  int answer_ = IDOK;
  std::atomic<int> raised_{0};
};

}  // namespace win
