#include <thread>
#include <vector>

#include "main_window_fixture.h"
#include "tests/wait.h"

namespace {

void ExpectIdle(const win::Hwnd& d, bool idle) {
  EXPECT_EQ(win::IsDlgItemEnabled(d, ids::kIdcSend), idle);
  EXPECT_EQ(win::IsDlgItemEnabled(d, ids::kIdcStop), !idle);
  EXPECT_EQ(win::IsMenuItemEnabled(app().menuBar.load(), ids::kCmdSendFile), idle);
  EXPECT_EQ(win::IsMenuItemEnabled(app().menuBar.load(), ids::kCmdStop), !idle);
}

TEST_F(MainWindowTest, InitialisationLeavesTheWindowIdleWithItsTitleAndMenu) {
  EXPECT_EQ(win::GetWindowText(dialog_), L"Halcyonparcels");
  EXPECT_EQ(app().mainWindow.load(), dialog_);
  ASSERT_TRUE(app().menuBar.load());
  std::vector<int> commands;
  for (const win::MenuItem& item : app().menuBar.load()->Items()) commands.push_back(item.command);
  EXPECT_EQ(commands, (std::vector<int>{107, 108, 130, 134, 128, 132}));
  ExpectIdle(dialog_, true);
  EXPECT_FALSE(dialog_->Ended());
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
  app().selectedFiles = 2;
  app().selectedFolders = 1;
  Send(win::Msg::Activate, win::MakeWParam(win::WA_INACTIVE, 0), 0);
  EXPECT_EQ(Text(ids::kIdcSummary), L"Selected: files: 2; folders: 1");
}

TEST_F(MainWindowTest, StopWhileIdleShowsCanceledAndKeepsTheState) {
  Command(ids::kIdcStop);
  EXPECT_EQ(Text(ids::kIdcStatus), L"Canceled.");
  EXPECT_TRUE(app().cancelRequested.load());
  ExpectIdle(dialog_, true);
  app().cancelRequested = false;
  Command(ids::kCmdStop);
  EXPECT_TRUE(app().cancelRequested.load());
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

TEST_F(MainWindowTest, BackKeyAndInputPanelNotificationsDoNothing) {
  EXPECT_TRUE(Send(win::Msg::HotKey, 0, 0));
  EXPECT_TRUE(Command(ids::kIdcRecipientIp, win::EN_SETFOCUS));
  EXPECT_TRUE(Command(ids::kIdcRecipientIp, win::EN_KILLFOCUS));
  EXPECT_FALSE(dialog_->Ended());
  EXPECT_FALSE(Command(9999));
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
  app().mainWindow.store(child);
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
