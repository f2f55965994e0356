#pragma once
// A main window on a headless UI thread: the model of dialog 101 driven through its procedure,
// with message boxes recorded instead of shown, and a session of its own (no discovery sockets,
// no receiver until a test starts one).
#include <gtest/gtest.h>

#include <memory>

#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/session.h"
#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "tests/app/main_window_model.h"
#include "tests/app_state_reset.h"
#include "tests/config_home.h"
#include "tests/support/recording_view.h"
#include "tests/support/test_loop.h"
#include "window/window.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    module_.loop = &loop_;
    module_.view = &view_;
    session_ = std::make_unique<app::Session>();
    app::InstallSession(session_.get());
    dialog_ = hptest::OpenMainWindowModel(module_, options_, false);
    ASSERT_TRUE(dialog_);
  }
  void TearDown() override {
    // Every engine thread stopped and joined before the window and its loop go.
    app::InstallSession(nullptr);
    session_.reset();
    loop_.RunPending();
    ResetState();
  }

  static void ResetState() { hptest::ResetAppState(); }

  bool Send(win::Msg m, win::WParam w, win::LParam l) { return win::SendMessage(dialog_, m, w, l); }
  bool Command(int id, int code = win::BN_CLICKED) {
    return Send(win::Msg::Command, win::MakeWParam(id, code), 0);
  }
  std::wstring Text(int id) { return win::GetDlgItemText(dialog_, id, 1000); }
  // The last send has ended (one that never started has not).
  bool SendEnded() const { return session_->send() && !session_->send()->Running(); }

  // The window loads the user's settings at initialisation: keep it away from the real ones.
  hptest::ScopedConfigHome configHome_;
  // Nothing started: no server, no banner.
  app::MainWindowOptions options_{.startServer = false, .serverPort = 0, .startBanner = false,
      .sendPort = transfer::kTransferPort, .localAddress = {}};
  hptest::TestLoop loop_;
  hptest::RecordingView view_;
  win::Module module_;
  win::Hwnd dialog_;
  std::unique_ptr<app::Session> session_;
};
