#pragma once
// Builds the main window's model (dialog 101) in `module` and initialises it through its
// procedure, as a modal run would, but with no loop running: tests then drive it by messages.
#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/state.h"
#include "resources/ids.h"
#include "window/window.h"

namespace hptest {

inline win::Hwnd OpenMainWindowModel(win::Module& module, const app::MainWindowOptions& options,
                                     bool onView) {
  app::State().instance.store(&module);
  const auto param = reinterpret_cast<win::LParam>(&options);
  win::Hwnd dialog =
      win::CreateDialogModel(&module, ids::kMainDialog, nullptr, app::MainDialogProc, param);
  if (!dialog) return dialog;
  dialog->SetOpen(onView);
  win::SendMessage(dialog, win::Msg::InitDialog, 0, param);
  return dialog;
}

}  // namespace hptest
