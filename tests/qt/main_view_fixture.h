#pragma once
// The main window on the Qt view: the model of dialog 101 opened on a QtView, set up by its
// procedure as a modal run would set it up, and shown. Messages that reach the procedure are
// recorded on the way.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/session.h"
#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "tests/app_state_reset.h"
#include "tests/qt/qt_wait.h"
#include "view/qt/qt_loop.h"
#include "view/qt/qt_view.h"
#include "window/window.h"

namespace hptest {

struct Delivered {
  win::Msg message;
  win::WParam wParam;
  win::LParam lParam;
};

// Procedures run on the GUI thread only, so the record needs no lock.
inline std::vector<Delivered>& DeliveredMessages() {
  static std::vector<Delivered> messages;
  return messages;
}

inline bool RecordingMainProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                              win::LParam lParam) {
  DeliveredMessages().push_back(Delivered{message, wParam, lParam});
  return app::MainDialogProc(dialog, message, wParam, lParam);
}

class MainViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    DeliveredMessages().clear();
    module_.loop = &loop_;
    module_.view = &view_;
    app::State().instance.store(&module_);
    session_ = std::make_unique<app::Session>();
    app::InstallSession(session_.get());
    dialog_ = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, RecordingMainProc,
                                     reinterpret_cast<win::LParam>(&options_));
    ASSERT_TRUE(dialog_);
    dialog_->SetOpen(true);
    view_.Opened(dialog_);
    win::SendMessage(dialog_, win::Msg::InitDialog, 0, reinterpret_cast<win::LParam>(&options_));
    win::SendMessage(dialog_, win::Msg::Activate, win::MakeWParam(win::WA_ACTIVE, 0), 0);
    ASSERT_TRUE(WaitWithEvents([&] { return Window() && Window()->isVisible(); }));
  }

  void TearDown() override {
    // Every engine thread stopped and joined before the window goes.
    app::InstallSession(nullptr);
    session_.reset();
    dialog_->SetOpen(false);
    view_.Closed(dialog_);
    WaitWithEvents([] { return true; });
    ResetState();
  }
  // The last send has ended (one that never started has not).
  bool SendEnded() const { return session_->send() && !session_->send()->Running(); }

  static void ResetState() {
    hptest::ResetAppState();
  }


  hpqt::DialogWindow* Window() const { return view_.WindowOf(dialog_); }
  template <class W>
  W* Control(int id) const {
    return Window() ? qobject_cast<W*>(Window()->ControlWidget(id)) : nullptr;
  }
  // The line edit of an edit field, also of one with a drop-down (an editable combo box).
  QLineEdit* EditOf(int id) const {
    if (auto* combo = Control<QComboBox>(id)) return combo->lineEdit();
    return Control<QLineEdit>(id);
  }
  bool Received(win::Msg message, int id, int code) const {
    for (const Delivered& d : DeliveredMessages())
      if (d.message == message && (message != win::Msg::Command ||
                                   (win::LoWord(d.wParam) == id && win::HiWord(d.wParam) == code)))
        return true;
    return false;
  }

  // Nothing started: no server, no banner.
  app::MainWindowOptions options_{.startServer = false, .serverPort = 0, .startBanner = false,
      .sendPort = transfer::kTransferPort, .localAddress = {}};
  hpqt::QtLoop loop_;
  hpqt::QtView view_;
  win::Module module_;
  win::Hwnd dialog_;
  std::unique_ptr<app::Session> session_;
};

}  // namespace hptest
