#pragma once
// A main window on a headless UI thread: the model of dialog 101 driven through its procedure,
// with message boxes recorded instead of shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/state.h"
#include "platform/window/queue_loop.h"
#include "platform/window/recording_view.h"
#include "platform/window/window.h"
#include "resources/ids.h"
#include "tests/temp_dir.h"
#include "tests/app_state_reset.h"

class MainWindowTest : public ::testing::Test {
 protected:
  // The window loads the user's settings at initialisation: keep it away from the real ones.
  MainWindowTest() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) savedConfigHome_ = old;
    setenv("XDG_CONFIG_HOME", configHome_.path().c_str(), 1);
  }
  ~MainWindowTest() override {
    if (savedConfigHome_)
      setenv("XDG_CONFIG_HOME", savedConfigHome_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  void SetUp() override {
    ResetState();
    module_.loop = &loop_;
    module_.view = &view_;
    app().instance.store(&module_);
    dialog_ = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, MainDialogProc,
                                     reinterpret_cast<win::LParam>(&options_));
    ASSERT_TRUE(dialog_);
    Send(win::Msg::InitDialog, 0, reinterpret_cast<win::LParam>(&options_));
  }
  void TearDown() override { ResetState(); }

  static void ResetState() {
    hptest::ResetAppState();
  }


  bool Send(win::Msg m, win::WParam w, win::LParam l) { return win::SendMessage(dialog_, m, w, l); }
  bool Command(int id, int code = win::BN_CLICKED) {
    return Send(win::Msg::Command, win::MakeWParam(id, code), 0);
  }
  std::wstring Text(int id) { return win::GetDlgItemText(dialog_, id, 1000); }

  hptest::TempDir configHome_;
  std::optional<std::string> savedConfigHome_;
  MainWindowOptions options_{false, 0, false};
  win::QueueLoop loop_;
  win::RecordingView view_;
  win::Module module_;
  win::Hwnd dialog_;
};
