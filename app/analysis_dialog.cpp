#include "app/analysis_dialog.h"

#include <algorithm>
#include <utility>

#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "window/window.h"

namespace app {

namespace {

// The bar's range is a 16-bit value.
int BarSteps(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, 0xFFFF)); }

}  // namespace

void AnalysisDialog::Open(std::size_t entries, std::stop_source cancel) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_ = entries;
    done_ = 0;
    ended_ = false;
    cancel_ = std::move(cancel);
  }
  win::Module* module = app::State().instance.load();
  if (!module || !module->loop) return;
  // Posted, so that the send goes on while the dialog runs its own loop on the UI thread.
  module->loop->Post([this, module] {
    win::DialogBox(module, ids::kAnalysisDialog, MainWindowItself(), &AnalysisDialog::Proc,
                   reinterpret_cast<win::LParam>(this));
  });
}

void AnalysisDialog::Progress(std::size_t done) {
  std::lock_guard<std::mutex> lock(mutex_);
  done_ = done;
  if (dialog_) win::SetProgressPos(dialog_, ids::kIdcAnalysisProgress, BarSteps(done));
}

void AnalysisDialog::End() {
  std::lock_guard<std::mutex> lock(mutex_);
  ended_ = true;
  if (dialog_) win::EndDialog(dialog_, 0);
  dialog_.reset();
}

bool AnalysisDialog::Proc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                          win::LParam lParam) {
  auto* self = reinterpret_cast<AnalysisDialog*>(dialog->Param());
  switch (message) {
    case win::Msg::InitDialog: {
      (void)lParam;
      std::lock_guard<std::mutex> lock(self->mutex_);
      win::SetProgressRange(dialog, ids::kIdcAnalysisProgress, 0, BarSteps(self->entries_));
      win::SetProgressPos(dialog, ids::kIdcAnalysisProgress, BarSteps(self->done_));
      // A walk that ended before the dialog could open takes it down at once.
      if (self->ended_) {
        win::EndDialog(dialog, 0);
      } else {
        self->dialog_ = dialog;
      }
      return false;
    }
    case win::Msg::Command:
      if (win::HiWord(wParam) != win::BN_CLICKED) return false;
      if (win::LoWord(wParam) != win::IDOK && win::LoWord(wParam) != win::IDCANCEL) return false;
      [[fallthrough]];
    case win::Msg::Close: {
      // The close box of a dialog is its Cancel; it stops this send alone.
      std::lock_guard<std::mutex> lock(self->mutex_);
      if (self->cancel_.stop_possible()) self->cancel_.request_stop();
      self->dialog_.reset();
      win::EndDialog(dialog, 0);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace app
