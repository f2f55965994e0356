#pragma once
// A view that shows nothing: it keeps every message box it was asked to show and answers it at
// once (with OK, or the answer set by Answer), so that the procedures under test run headless.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "window/host.h"
#include "window/types.h"

namespace hptest {

struct ShownBox {
  std::wstring text;
  std::wstring caption;
  unsigned flags = 0;
};

class RecordingView : public win::View {
 public:
  void Opened(const win::Hwnd&) override {}
  void Closed(const win::Hwnd&) override {}
  void Changed(const win::Hwnd&, int) override {}
  int ShowMessageBox(const win::Hwnd& owner, const std::wstring& text,
                     const std::wstring& caption, unsigned flags) override;
  void Raise(const win::Hwnd&) override { ++raised_; }

  std::vector<ShownBox> Boxes() const;
  int Raised() const { return raised_.load(); }
  // The button that answers every box from now on (IDOK, IDYES, IDNO).
  void Answer(int button);

 private:
  mutable std::mutex mutex_;
  std::vector<ShownBox> boxes_;
  int answer_ = win::IDOK;
  std::atomic<int> raised_{0};
};

}  // namespace hptest
