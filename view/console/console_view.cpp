#include "view/console/console_view.h"

#include <algorithm>

#include "platform/codepage.h"
#include "resources/ids.h"
#include "window/window.h"

namespace console {

namespace {

constexpr int kBarWidth = 30;
constexpr std::size_t kStatusChars = 1000;

std::string Local(const std::wstring& text) { return platform::WideToMultiByte(text); }

bool IsMainWindow(const win::Hwnd& dialog) {
  return dialog && dialog->Template().id == ids::kMainDialog;
}

}  // namespace

ConsoleView::ConsoleView(std::FILE* out, std::FILE* err, bool terminal)
    : out_(out), err_(err), terminal_(terminal) {}

void ConsoleView::OnStatus(std::function<void(const std::wstring&)> listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  listener_ = std::move(listener);
}

void ConsoleView::ShowProgress(bool show) {
  std::lock_guard<std::mutex> lock(mutex_);
  showProgress_ = show;
  if (!show) EraseBar();
}

void ConsoleView::PrintFailureStatus(const std::wstring& status) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (status.empty() || status == status_) return;
  status_ = status;
  PrintLocked(Local(status), true);
}

void ConsoleView::PrintLine(const std::string& line, bool failure) {
  std::lock_guard<std::mutex> lock(mutex_);
  PrintLocked(line, failure);
}

void ConsoleView::PrintLocked(const std::string& line, bool failure) {
  const bool bar = barDrawn_;
  EraseBar();
  std::fflush(out_);
  std::FILE* to = failure ? err_ : out_;
  std::fprintf(to, "%s\n", line.c_str());
  std::fflush(to);
  if (bar) DrawBar();
  std::fflush(out_);
}

void ConsoleView::Closed(const win::Hwnd& dialog) {
  if (!IsMainWindow(dialog)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  EraseBar();
  std::fflush(out_);
}

void ConsoleView::Changed(const win::Hwnd& dialog, int controlId) {
  if (!IsMainWindow(dialog)) return;
  std::function<void(const std::wstring&)> listener;
  std::wstring status;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    switch (controlId) {
      case ids::kIdcStatus:
        // Several threads write the status line; each change is read back from the model, so
        // a text that another change has replaced meanwhile is printed once, not twice.
        status = win::GetDlgItemText(dialog, ids::kIdcStatus, kStatusChars);
        if (status == status_) return;
        status_ = status;
        PrintStatus(status);
        listener = listener_;
        break;
      case ids::kIdcProgress:
        PrintProgress(win::GetProgressPos(dialog, ids::kIdcProgress));
        break;
      case ids::kIdcStop:
        SetBusy(win::IsDlgItemEnabled(dialog, ids::kIdcStop));
        break;
      default:
        return;
    }
    std::fflush(out_);
  }
  if (listener) listener(status);
}

int ConsoleView::ShowMessageBox(const win::Hwnd&, const std::wstring& text,
                                const std::wstring& caption, unsigned) {
  std::wstring message = text;
  while (!message.empty() && message.back() == L'\n') message.pop_back();
  std::lock_guard<std::mutex> lock(mutex_);
  const bool bar = barDrawn_;
  EraseBar();
  std::fflush(out_);
  std::fprintf(err_, "%s: %s\n", Local(caption).c_str(), Local(message).c_str());
  std::fflush(err_);
  if (bar) DrawBar();
  std::fflush(out_);
  return win::IDOK;
}

void ConsoleView::PrintStatus(const std::wstring& status) {
  // An emptied status line has nothing to say on a console.
  if (status.empty()) return;
  EraseBar();
  std::fprintf(out_, "%s\n", Local(status).c_str());
  if (busy_) DrawBar();
}

void ConsoleView::PrintProgress(int percent) {
  if (!showProgress_) return;
  if (terminal_) {
    percent_ = percent;
    if (busy_) DrawBar();
    return;
  }
  // A bar that starts again (a new transfer sets 0) counts its tenths from the start.
  if (percent < percent_) printedStep_ = 0;
  percent_ = percent;
  if (percent / 10 > printedStep_) {
    printedStep_ = percent / 10;
    std::fprintf(out_, "Progress: %d%%\n", printedStep_ * 10);
  }
}

void ConsoleView::SetBusy(bool busy) {
  busy_ = busy;
  if (busy_) {
    DrawBar();
  } else {
    EraseBar();
  }
}

void ConsoleView::DrawBar() {
  if (!terminal_ || !showProgress_) return;
  const int filled = std::max(0, std::min(percent_, 100)) * kBarWidth / 100;
  std::string bar = "\r\033[K[";
  bar.append(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(kBarWidth - filled), '-');
  std::fprintf(out_, "%s] %3d%%", bar.c_str(), percent_);
  barDrawn_ = true;
}

void ConsoleView::EraseBar() {
  if (!barDrawn_) return;
  std::fputs("\r\033[K", out_);
  barDrawn_ = false;
}

}  // namespace console
