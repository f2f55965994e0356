#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "app/settings.h"
#include "main_window_fixture.h"
#include "platform/paths.h"
#include "platform/user_dirs.h"
#include "tests/support/dialog_probe.h"
#include "tests/temp_dir.h"
#include "tests/transfer/listener.h"
#include "tests/wait.h"
#include "transfer/message_writer.h"

using app::GetMainField;
using app::MainDialogProc;
using app::ReadSetting;
using app::SetIdleState;
using app::SetProgress;
using app::SetStatus;
using app::ShowError;

namespace {

void ExpectIdle(const win::Hwnd& d, bool idle) {
  EXPECT_EQ(win::IsDlgItemEnabled(d, ids::kIdcSend), idle);
  EXPECT_EQ(win::IsDlgItemEnabled(d, ids::kIdcStop), !idle);
  EXPECT_EQ(hptest::IsMenuItemEnabled(app::State().menuBar.load(), ids::kCmdSendFile), idle);
  EXPECT_EQ(hptest::IsMenuItemEnabled(app::State().menuBar.load(), ids::kCmdStop), !idle);
}

TEST_F(MainWindowTest, InitialisationLeavesTheWindowIdleWithItsTitleAndMenu) {
  EXPECT_EQ(hptest::GetWindowText(dialog_), L"Halcyonparcels");
  EXPECT_EQ(app::State().mainWindow.load(), dialog_);
  ASSERT_TRUE(app::State().menuBar.load());
  std::vector<int> commands;
  for (const win::MenuItem& item : app::State().menuBar.load()->Items())
    commands.push_back(item.command);
  // The specified six, then the desktop's receiving setting, "Open store folder", "Send again",
  // "History", then the secure link's three.
  EXPECT_EQ(commands,
            (std::vector<int>{107, 108, 130, 134, 128, 132, 141, 140, 142, 143, 152, 153, 154}));
  ExpectIdle(dialog_, true);
  EXPECT_FALSE(dialog_->Ended());
}

// The tick of "Keep both when a name is taken" is the KeepBothNames setting: each click turns it
// over in the settings file, and the receiver's next transfer asks for it there.
TEST_F(MainWindowTest, KeepBothNamesTurnsTheSettingOverAndTicksTheItem) {
  const auto ticked = [&] {
    for (const win::MenuItem& item : app::State().menuBar.load()->Items())
      if (item.command == ids::kCmdKeepBothNames) return item.checkable && item.checked;
    return false;
  };
  EXPECT_FALSE(ticked());
  EXPECT_EQ(session_->events().WhenNameTaken(), transfer::NameTaken::kReplace);
  Command(ids::kCmdKeepBothNames);
  EXPECT_TRUE(ticked());
  EXPECT_TRUE(app::ReadKeepBothNamesSetting());
  EXPECT_EQ(session_->events().WhenNameTaken(), transfer::NameTaken::kKeepBoth);
  Command(ids::kCmdKeepBothNames);
  EXPECT_FALSE(ticked());
  EXPECT_FALSE(app::ReadKeepBothNamesSetting());
  EXPECT_EQ(session_->events().WhenNameTaken(), transfer::NameTaken::kReplace);
}

TEST_F(MainWindowTest, IdleAndBusyStatesSwitchButtonsAndMenuItems) {
  SetIdleState(false);
  ExpectIdle(dialog_, false);
  SetIdleState(true);
  ExpectIdle(dialog_, true);
}

TEST_F(MainWindowTest, ActivationWritesTheSelectionSummary) {
  Send(win::Msg::Activate, win::MakeWParam(win::WA_ACTIVE, 0), 0);
  EXPECT_EQ(Text(ids::kIdcSummary), L"Please, select files ->");
  app::State().selectedFiles = 2;
  app::State().selectedFolders = 1;
  Send(win::Msg::Activate, win::MakeWParam(win::WA_INACTIVE, 0), 0);
  EXPECT_EQ(Text(ids::kIdcSummary), L"Selected: files: 2; folders: 1");
}

TEST_F(MainWindowTest, StopWhileIdleShowsCanceledAndKeepsTheState) {
  Command(ids::kIdcStop);
  EXPECT_EQ(Text(ids::kIdcStatus), L"Canceled.");
  ExpectIdle(dialog_, true);
  SetStatus(L"");
  Command(ids::kCmdStop);
  EXPECT_EQ(Text(ids::kIdcStatus), L"Canceled.");
  EXPECT_FALSE(session_->Busy());
}

TEST_F(MainWindowTest, ShowErrorReturnsToIdleAndShowsTheBox) {
  SetIdleState(false);
  ShowError(L"Connect error 111\n");
  ExpectIdle(dialog_, true);
  const auto boxes = view_.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"Error!");
  EXPECT_EQ(boxes[0].text, L"Connect error 111\n");
  EXPECT_TRUE(boxes[0].flags & win::MB_ICONERROR);
  EXPECT_TRUE(boxes[0].flags & win::MB_TOPMOST);
}

TEST_F(MainWindowTest, AboutShowsTheVersionFirst) {
  Command(ids::kCmdAbout);
  const auto boxes = view_.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"About");
  EXPECT_EQ(boxes[0].text.rfind(L"Halcyonparcels v3.0\n", 0), 0u);
}

TEST_F(MainWindowTest, ExitAndCloseEndWithZero) {
  Command(ids::kCmdExit);
  EXPECT_TRUE(dialog_->Ended());
  EXPECT_EQ(dialog_->Result(), 0);
  auto other = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, MainDialogProc);
  win::SendMessage(other, win::Msg::Close, 0, 0);
  EXPECT_TRUE(other->Ended());
  EXPECT_EQ(other->Result(), 0);
}

// Exit and the close box during a transfer ask first; only a yes stops the transfer and ends the
// window. With no transfer they end it at once, asking nothing.
TEST_F(MainWindowTest, QuittingDuringATransferAsksFirst) {
  enum class Running { kNone, kSend, kReceive };
  const struct {
    const char* name;
    Running running;
    bool byClose;
    int answer;
    bool asks, ends;
  } rows[] = {
      {"exit, idle", Running::kNone, false, win::IDNO, false, true},
      {"close box, idle", Running::kNone, true, win::IDNO, false, true},
      {"exit while sending, no", Running::kSend, false, win::IDNO, true, false},
      {"exit while sending, yes", Running::kSend, false, win::IDYES, true, true},
      {"close box while receiving, no", Running::kReceive, true, win::IDNO, true, false},
      {"close box while receiving, yes", Running::kReceive, true, win::IDYES, true, true},
  };
  hptest::TempDir files;
  const std::string file = (files.path() / "parcel.txt").string();
  std::ofstream(file) << "parcel";
  app::State().selection.push_back(platform::NativeToDevicePath(file));
  win::SetDlgItemText(dialog_, ids::kIdcStorePath, files.path().wstring());
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  // A send waits for a recipient that never reads to confirm it; a receive waits for the rest of
  // a stream that has only begun.
  hptest::Listener recipient(8);
  ASSERT_TRUE(recipient.ok());
  options_.sendPort = recipient.port();
  ASSERT_EQ(session_->StartReceiver(0).failed, transfer::ServerStartStep::kNone);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    int sender = -1;
    if (row.running == Running::kSend) {
      ASSERT_TRUE(Command(ids::kIdcSend));
    }
    if (row.running == Running::kReceive) {
      sender = hptest::ConnectTo(session_->receiver()->port());
      ASSERT_GE(sender, 0);
      const std::string opening = transfer::OpeningHeaderText(1000);
      ASSERT_EQ(write(sender, opening.data(), opening.size()),
                static_cast<ssize_t>(opening.size()));
    }
    // Under way: a send once it says "Sending" (what it said before is then on the status line
    // and cannot come after a "Canceled."), a receive once it has read the store path and says
    // "Receiving" (the window below takes the procedure's main window, which has none).
    if (row.running != Running::kNone) {
      ASSERT_TRUE(WaitFor([&] {
        loop_.RunPending();
        return session_->Busy() && Text(ids::kIdcStatus) == (row.running == Running::kReceive
                                                                 ? L"Receiving"
                                                                 : L"Sending");
      }));
    }
    hptest::RecordingView view;
    view.Answer(row.answer);
    module_.view = &view;
    win::Hwnd d = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, MainDialogProc);
    if (row.byClose) {
      EXPECT_TRUE(win::SendMessage(d, win::Msg::Close, 0, 0));
    } else {
      EXPECT_TRUE(win::SendMessage(d, win::Msg::Command, win::MakeWParam(ids::kCmdExit, 0), 0));
    }
    const auto boxes = view.Boxes();
    ASSERT_EQ(boxes.size(), row.asks ? 1u : 0u);
    if (row.asks) {
      EXPECT_EQ(boxes[0].text, L"A transfer is running. Stop it and quit?");
      EXPECT_TRUE(boxes[0].flags & win::MB_YESNO);
    }
    EXPECT_EQ(d->Ended(), row.ends);
    if (row.ends) {
      EXPECT_EQ(d->Result(), 0);
    }
    // A yes stops the transfer as Stop does; a no leaves it alone.
    if (row.asks) {
      const std::wstring status = win::GetDlgItemText(d, ids::kIdcStatus, 100);
      if (row.answer == win::IDYES) {
        EXPECT_EQ(status, L"Canceled.");
      } else {
        EXPECT_NE(status, L"Canceled.");
      }
      if (row.answer == win::IDYES) {
        EXPECT_TRUE(WaitFor([&] { return !session_->Busy(); }));
      } else {
        EXPECT_TRUE(session_->Busy());
      }
    }
    session_->Stop();
    EXPECT_TRUE(WaitFor([&] {
      loop_.RunPending();
      return !session_->Busy();
    }));
    if (sender >= 0) close(sender);
    // The procedure took the row's window for the main window; the next row's transfer reports
    // to the fixture's own again.
    app::State().mainWindow.store(dialog_);
    module_.view = &view_;
    SetStatus(L"");
  }
}

// Return reaches the window as the default button (IDOK): in the recipient field it is Send file,
// which stores the address and starts a send; elsewhere, or while busy, it is nothing.
TEST_F(MainWindowTest, ReturnInTheRecipientFieldIsSendFile) {
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  win::SetFocus(dialog_, ids::kIdcStorePath);
  EXPECT_FALSE(Command(win::IDOK));
  win::SetFocus(dialog_, ids::kIdcRecipientIp);
  SetIdleState(false);
  EXPECT_FALSE(Command(win::IDOK));
  EXPECT_TRUE(view_.Boxes().empty());
  SetIdleState(true);
  EXPECT_TRUE(Command(win::IDOK));
  // With nothing selected the send ends after its error box.
  EXPECT_TRUE(WaitFor([&] {
    loop_.RunPending();
    return !view_.Boxes().empty() && SendEnded();
  }));
  EXPECT_EQ(view_.Boxes()[0].text, L"You must choose files.");
  std::wstring stored;
  EXPECT_TRUE(ReadSetting(L"IP", 100, stored));
  EXPECT_EQ(stored, L"127.0.0.1");
}

// A send that ends in an error box leaves its outcome on the status line, not "Connecting...",
// and the bar of the transfer before it does not stay: a send starts its bar at 0.
TEST_F(MainWindowTest, ASendThatEndsInAnErrorShowsItsOutcomeOverAnEmptyBar) {
  hptest::TempDir files;
  const std::string file = (files.path() / "parcel.txt").string();
  std::ofstream(file) << "parcel";
  const std::wstring refused =
      L"Connect error " + std::to_wstring(ECONNREFUSED) + L" (Connection refused)";
  const struct {
    const char* name;
    bool chosen;
    std::wstring status;
    std::wstring box;
  } rows[] = {
      {"nothing chosen", false, L"You must choose files.", L"You must choose files."},
      {"nobody listens", true, refused, refused + L"\n"},
  };
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  options_.sendPort = hptest::UnusedPort();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    app::State().selection.clear();
    if (row.chosen) app::State().selection.push_back(platform::NativeToDevicePath(file));
    // What the transfer before this one left.
    SetStatus(L"Transfer complete.");
    SetProgress(100);
    const std::size_t before = view_.Boxes().size();
    ASSERT_TRUE(Command(ids::kIdcSend));
    ASSERT_TRUE(WaitFor([&] {
      loop_.RunPending();
      return view_.Boxes().size() > before && SendEnded();
    }));
    EXPECT_EQ(view_.Boxes().back().text, row.box);
    EXPECT_EQ(Text(ids::kIdcStatus), row.status);
    EXPECT_EQ(win::GetProgressPos(dialog_, ids::kIdcProgress), 0);
    ExpectIdle(dialog_, true);
  }
}

// Stop while the send connects: the connect's error box comes over "Canceled.", which stays.
TEST_F(MainWindowTest, StopWhileASendConnectsKeepsCanceled) {
  hptest::TempDir files;
  const std::string file = (files.path() / "parcel.txt").string();
  std::ofstream(file) << "parcel";
  app::State().selection.push_back(platform::NativeToDevicePath(file));
  // A listener whose queue is full drops further handshakes: the connect waits.
  hptest::Listener listener(0);
  ASSERT_TRUE(listener.ok());
  const int filler = hptest::ConnectTo(listener.port());
  ASSERT_GE(filler, 0);
  options_.sendPort = listener.port();
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  ASSERT_TRUE(Command(ids::kIdcSend));
  bool stopped = false;
  const bool ended = WaitFor([&] {
    loop_.RunPending();
    if (!stopped && hptest::ConnectPendingTo(listener.port())) {
      Command(ids::kIdcStop);
      stopped = true;
    }
    return stopped && !view_.Boxes().empty() && SendEnded();
  });
  if (!ended) session_->Shutdown();
  close(filler);
  ASSERT_TRUE(ended);
  EXPECT_EQ(view_.Boxes().back().text.rfind(L"Connect error ", 0), 0u);
  EXPECT_EQ(Text(ids::kIdcStatus), L"Canceled.");
  ExpectIdle(dialog_, true);
}

TEST_F(MainWindowTest, BackKeyAndInputPanelNotificationsDoNothing) {
  EXPECT_TRUE(Send(win::Msg::HotKey, 0, 0));
  EXPECT_TRUE(Command(ids::kIdcRecipientIp, win::EN_SETFOCUS));
  EXPECT_TRUE(Command(ids::kIdcRecipientIp, win::EN_KILLFOCUS));
  EXPECT_FALSE(dialog_->Ended());
  EXPECT_FALSE(Command(9999));
}

// A discovery datagram offers its sender as the recipient; anybody can send one, so the offer
// never lands while the user is in the field, and replaces no address the user typed (or chose
// from the list) in this run. An empty field is still filled once the user has left it.
TEST_F(MainWindowTest, AnOfferedRecipientNeverReplacesWhatTheUserIsTypingOrTyped) {
  struct Row {
    const char* name;
    const wchar_t* field;  // what the field holds before the offer
    bool typed;            // it was typed: EN_CHANGE came, as the view sends it for typing
    bool focused;          // the user is in the field
    bool replace;          // "request" (replace) or "notify"
    const wchar_t* after;
  };
  const Row rows[] = {
      {"request over a loaded address", L"10.0.0.1", false, false, true, L"10.9.9.9"},
      {"notify over a loaded address", L"10.0.0.1", false, false, false, L"10.0.0.1"},
      {"notify into an empty field", L"", false, false, false, L"10.9.9.9"},
      {"request over a typed address", L"10.0.0.5", true, false, true, L"10.0.0.5"},
      {"request while the user is in the field", L"10.0.0.1", false, true, true, L"10.0.0.1"},
      {"notify into an empty field the user is in", L"", false, true, false, L""},
      {"a typed field emptied again is filled", L"", true, false, true, L"10.9.9.9"},
  };
  for (const Row& row : rows) {
    app::State().recipientTyped.store(false);
    win::SetFocus(dialog_, 0);
    win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, row.field);
    if (row.typed) {
      EXPECT_TRUE(Command(ids::kIdcRecipientIp, win::EN_CHANGE)) << row.name;
    }
    if (row.focused) win::SetFocus(dialog_, ids::kIdcRecipientIp);
    session_->events().RecipientOffered("10.9.9.9", row.replace);
    EXPECT_EQ(Text(ids::kIdcRecipientIp), row.after) << row.name;
  }
  // The program's own writes into the field are no typing.
  app::State().recipientTyped.store(false);
  win::SetFocus(dialog_, 0);
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"10.0.0.1");
  loop_.RunPending();
  EXPECT_FALSE(app::State().recipientTyped.load());
  session_->events().RecipientOffered("10.9.9.8", true);
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"10.9.9.8");
}

TEST_F(MainWindowTest, BannerTapBeforeTheBannerLoadedDoesNothing) {
  EXPECT_TRUE(Command(ids::kIdcBannerTitle, win::STN_CLICKED));
  EXPECT_TRUE(view_.Boxes().empty());
}

// While a dialog owned by the main window is in front, `mainWindow` names it; the operations
// and the main window's fields must still reach the main window itself.
TEST_F(MainWindowTest, OperationsReachTheMainWindowWhileAChildDialogIsInFront) {
  win::SetDlgItemText(dialog_, ids::kIdcStorePath, L"/tmp/store");
  auto child = win::CreateDialogModel(&module_, ids::kAnalysisDialog, dialog_, nullptr);
  app::State().mainWindow.store(child);
  SetStatus(L"Receiving");
  SetProgress(40);
  SetIdleState(false);
  EXPECT_EQ(Text(ids::kIdcStatus), L"Receiving");
  EXPECT_EQ(win::GetProgressPos(dialog_, ids::kIdcProgress), 40);
  ExpectIdle(dialog_, false);
  EXPECT_EQ(GetMainField(ids::kIdcStorePath, 259), L"/tmp/store");
}

TEST_F(MainWindowTest, OperationsAreSafeFromManyThreads) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i <= 100; ++i) {
        SetProgress(i);
        SetStatus(L"Receiving (" + std::to_wstring(t * 1000 + i) + L" kb/sec)");
        SetIdleState(i % 2 == 0);
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(win::GetProgressPos(dialog_, ids::kIdcProgress), 100);
  ExpectIdle(dialog_, true);
}

TEST_F(MainWindowTest, ShowErrorFromAWorkerWaitsForTheUiThread) {
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    ShowError(L"You must set store path first.");
    returned = true;
  });
  EXPECT_TRUE(WaitFor([&] {
    loop_.RunPending();
    return returned.load();
  }));
  worker.join();
  ASSERT_EQ(view_.Boxes().size(), 1u);
  EXPECT_EQ(view_.Boxes()[0].text, L"You must set store path first.");
}

}  // namespace

namespace {

// Without an adapter that has an address "Your IP:" says so, as the console does, and peers
// are told no address rather than that word.
TEST_F(MainWindowTest, YourIpSaysNoneWhenNoAdapterHasAnAddress) {
  hptest::TempDir empty;
  app::MainWindowOptions options = options_;
  options.localAddress.sysfsRoot = empty.path().string();
  options.localAddress.routeTable = (empty.path() / "route").string();
  options.localAddress.listAdapters = [](std::vector<platform::AdapterRecord>& adapters) {
    adapters.clear();
    return 0;
  };
  const win::Hwnd other = hptest::OpenMainWindowModel(module_, options, false);
  ASSERT_TRUE(other);
  EXPECT_EQ(win::GetDlgItemText(other, ids::kIdcOwnIp, 100), L"none");
  EXPECT_EQ(session_->events().OwnAddress(), "");
  win::SetDlgItemText(other, ids::kIdcOwnIp, L"10.1.2.3");
  EXPECT_EQ(session_->events().OwnAddress(), "10.1.2.3");
}

}  // namespace

namespace {

// "Open store folder" makes the default store folder when no file has made it yet, and says why
// on the status line when it cannot show the folder.
TEST_F(MainWindowTest, OpenStoreFolderMakesTheDefaultOneAndSaysWhyItCannotOpenOthers) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::ofstream(std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "user-dirs.dirs")
      << "XDG_DOWNLOAD_DIR=\"" << (dir.path() / "dl").string() << "\"\n";
  const std::string defaultStore = platform::DefaultStoreDirectory();
  ASSERT_EQ(defaultStore, (dir.path() / "dl" / "Halcyonparcels").string());
  std::ofstream(dir.path() / "file") << "x";
  std::vector<std::string> shown;
  module_.openFolder = [&](const std::string& folder) { shown.push_back(folder); };
  const struct {
    const char* name;
    std::string folder;
    std::wstring status;  // empty: shown
  } rows[] = {
      {"the default folder, not made yet", defaultStore, L""},
      {"a chosen folder that is gone", (dir.path() / "gone").string(),
       L"Cannot open the store folder " + (dir.path() / "gone").wstring() +
           L" (No such file or directory)"},
      {"a file", (dir.path() / "file").string(),
       L"Cannot open the store folder " + (dir.path() / "file").wstring() + L" (Not a directory)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    shown.clear();
    SetStatus(L"");
    win::SetDlgItemText(dialog_, ids::kIdcStorePath,
                        std::wstring(row.folder.begin(), row.folder.end()));
    Command(ids::kCmdOpenStoreFolder);
    EXPECT_EQ(Text(ids::kIdcStatus), row.status);
    EXPECT_EQ(shown, row.status.empty() ? std::vector<std::string>{row.folder}
                                        : std::vector<std::string>{});
  }
  EXPECT_TRUE(std::filesystem::is_directory(defaultStore));
  EXPECT_EQ(std::filesystem::status(defaultStore).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

}  // namespace
