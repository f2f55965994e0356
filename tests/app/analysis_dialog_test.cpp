// The analysis dialog (127) as a send's walk drives it, and its Cancel, which stops that send
// alone.
#include "app/analysis_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "app/session.h"
#include "app/status.h"
#include "main_window_fixture.h"
#include "platform/paths.h"
#include "tests/temp_dir.h"
#include "tests/transfer/listener.h"
#include "tests/support/dialog_probe.h"
#include "tests/wait.h"
#include "transfer/message_writer.h"

namespace {

namespace fs = std::filesystem;

// A view that lets a test act on the analysis dialog while it runs.
class HookView : public hptest::RecordingView {
 public:
  std::function<void(const win::Hwnd&)> opened;
  std::function<void(const win::Hwnd&, int)> changed;
  void Opened(const win::Hwnd& dialog) override {
    hptest::RecordingView::Opened(dialog);
    if (opened) opened(dialog);
  }
  void Changed(const win::Hwnd& dialog, int id) override {
    if (changed) changed(dialog, id);
  }
};

// Hears how transfers end.
class Ends final : public app::OutcomeListener {
 public:
  void TransferEnded(app::TransferSide side, const transfer::TransferOutcome& outcome) override {
    std::lock_guard<std::mutex> lock(mutex_);
    ends_.push_back({side, outcome});
  }
  std::vector<std::pair<app::TransferSide, transfer::TransferOutcome>> ends() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ends_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<app::TransferSide, transfer::TransferOutcome>> ends_;
};

class AnalysisDialogTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(dir_.ok());
    module_.view = &hook_;
    app::InstallOutcomeListener(&ends_);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    app::InstallOutcomeListener(nullptr);
  }
  std::string Chosen(const std::string& name, std::size_t bytes = 1) {
    std::ofstream(dir_.path() / name, std::ios::binary) << std::string(bytes, 'x');
    return platform::NativeToDevicePath((dir_.path() / name).string());
  }
  // Runs the UI thread until `done`.
  bool RunUntil(const std::function<bool()>& done) {
    return WaitFor([&] {
      loop_.RunPending();
      return done();
    });
  }

  hptest::TempDir dir_;
  HookView hook_;
  Ends ends_;
};

TEST_F(AnalysisDialogTest, RunsWhileTheWalkRunsAndEndsWithTheBarAtTheLastEntry) {
  app::AnalysisDialog analysis;
  std::atomic<bool> shown{false};
  win::Hwnd seen;
  hook_.opened = [&](const win::Hwnd& dialog) {
    if (dialog == dialog_) return;
    seen = dialog;
    shown = true;
  };
  std::stop_source cancel;
  analysis.Open(4, cancel);
  // The walk goes on while the dialog runs its own loop on the UI thread.
  std::thread walk([&] {
    ASSERT_TRUE(WaitFor([&] { return shown.load(); }));
    for (std::size_t i = 0; i < 4; ++i) analysis.Progress(i);
    analysis.End();
  });
  ASSERT_TRUE(RunUntil([&] { return shown.load() && seen->Ended(); }));
  walk.join();
  EXPECT_EQ(hptest::GetWindowText(seen), L"Wait...");
  EXPECT_EQ(win::GetProgressPos(seen, ids::kIdcAnalysisProgress), 3);
  EXPECT_FALSE(cancel.stop_requested());
}

TEST_F(AnalysisDialogTest, AWalkThatEndsBeforeTheDialogShowsTakesItDownAtOnce) {
  app::AnalysisDialog analysis;
  std::vector<win::Hwnd> seen;
  hook_.opened = [&](const win::Hwnd& dialog) { seen.push_back(dialog); };
  analysis.Open(2, std::stop_source());
  analysis.End();
  loop_.RunPending();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0]->Ended());
}

TEST_F(AnalysisDialogTest, CancelOkAndTheCloseBoxStopTheWalk) {
  const struct {
    const char* name;
    win::Msg message;
    win::WParam wParam;
    bool ends;
  } rows[] = {
      {"Cancel", win::Msg::Command, win::MakeWParam(win::IDCANCEL, win::BN_CLICKED), true},
      {"Ok", win::Msg::Command, win::MakeWParam(win::IDOK, win::BN_CLICKED), true},
      {"close box", win::Msg::Close, 0, true},
      {"other notification", win::Msg::Command, win::MakeWParam(win::IDCANCEL, 5), false},
      {"other command", win::Msg::Command, win::MakeWParam(1022, win::BN_CLICKED), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    app::AnalysisDialog analysis;
    std::stop_source cancel;
    win::Hwnd seen;
    bool endedByIt = false;
    // Pressed while the dialog runs; the walk's end then takes down a dialog still up.
    hook_.opened = [&](const win::Hwnd& dialog) {
      seen = dialog;
      loop_.Post([&] {
        win::SendMessage(seen, row.message, row.wParam, 0);
        endedByIt = seen->Ended();
        analysis.End();
      });
    };
    analysis.Open(1, cancel);
    ASSERT_TRUE(RunUntil([&] { return seen && seen->Ended(); }));
    EXPECT_EQ(endedByIt, row.ends);
    EXPECT_EQ(cancel.stop_requested(), row.ends);
  }
}

// Cancel in a send's analysis ends that send; a receive that runs at that moment goes on and
// stores every byte.
TEST_F(AnalysisDialogTest, CancelStopsTheSendAndNotAReceiveThatRuns) {
  const fs::path store = dir_.path() / "store";
  fs::create_directory(store);
  win::SetDlgItemText(dialog_, ids::kIdcStorePath, store.wstring());
  ASSERT_EQ(session_->StartReceiver(0).failed, transfer::ServerStartStep::kNone);
  const int peer = hptest::ConnectTo(session_->receiver()->port());
  ASSERT_GE(peer, 0);
  const std::string body(100000, 'r');
  const std::string stream = transfer::OpeningHeaderText(100000) +
                             transfer::FileHeaderText(100000, "in.bin", "/") + body;
  const std::size_t half = stream.size() / 2;
  ASSERT_EQ(write(peer, stream.data(), half), static_cast<ssize_t>(half));
  ASSERT_TRUE(RunUntil([&] { return session_->receiver()->Receiving(); }));

  // The user presses Cancel as soon as the dialog is up, while the walk still runs: the same
  // file chosen many times keeps the walk busy far longer than the dialog takes to show.
  const std::string chosen = Chosen("f");
  app::State().selection.assign(200000, chosen);
  hptest::Listener recipient(8);
  ASSERT_TRUE(recipient.ok());
  options_.sendPort = recipient.port();
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  hook_.opened = [&](const win::Hwnd& dialog) {
    if (dialog != dialog_) win::PostCommand(dialog, win::IDCANCEL);
  };
  ASSERT_TRUE(Command(ids::kIdcSend));
  ASSERT_TRUE(RunUntil([&] { return SendEnded(); }));
  EXPECT_EQ(*session_->send()->outcome(),
            (transfer::TransferOutcome{transfer::TransferEnd::kCancelled,
                                       transfer::TransferReason::kAnalysisCancelled}));
  EXPECT_FALSE(recipient.Pending());

  // The rest of the stream, and the orderly end.
  ASSERT_EQ(write(peer, stream.data() + half, stream.size() - half),
            static_cast<ssize_t>(stream.size() - half));
  shutdown(peer, SHUT_WR);
  char end;
  EXPECT_EQ(read(peer, &end, 1), 0);  // closed in order: everything stored
  close(peer);
  ASSERT_TRUE(RunUntil([&] { return ends_.ends().size() == 2; }));
  EXPECT_EQ(ends_.ends()[1].first, app::TransferSide::kReceive);
  EXPECT_EQ(ends_.ends()[1].second,
            (transfer::TransferOutcome{transfer::TransferEnd::kComplete,
                                       transfer::TransferReason::kNone}));
  std::ifstream in(store / "in.bin", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), body);
  ASSERT_TRUE(RunUntil([&] { return Text(ids::kIdcStatus) == L"Receiving complete."; }));
}

}  // namespace
