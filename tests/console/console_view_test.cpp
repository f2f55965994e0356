// The console view over the real main window: what a console user reads.
#include "view/console/console_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "tests/app/main_window_model.h"
#include "tests/app_state_reset.h"
#include "tests/config_home.h"
#include "window/queue_loop.h"
#include "window/window.h"

using app::MainWindowOptions;
using app::SetIdleState;
using app::SetProgress;
using app::SetStatus;
using app::ShowError;
using console::ConsoleView;

namespace {

// A stream in memory that the view prints to.
class Capture {
 public:
  Capture() : file_(open_memstream(&data_, &size_)) {}
  ~Capture() {
    std::fclose(file_);
    std::free(data_);
  }
  std::FILE* file() { return file_; }
  std::string Text() {
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  std::FILE* file_;
};

class ConsoleViewTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    module_.loop = &loop_;
    module_.view = &view_;
    dialog_ = hptest::OpenMainWindowModel(module_, options_, true);
    ASSERT_TRUE(dialog_);
    view_.OnStatus([this](const std::wstring& s) { statuses_.push_back(s); });
  }
  void TearDown() override {
    dialog_->SetOpen(false);
    hptest::ResetAppState();
  }

  // A receive as the receiver reports it.
  void Receive() {
    SetIdleState(false);
    SetStatus(L"Receiving");
    SetProgress(0);
    for (int p = 0; p <= 100; p += 7) SetProgress(p);
    SetProgress(100);
    SetStatus(L"Receiving (512 kb/sec)");
    SetStatus(L"Receiving complete.");
    SetIdleState(true);
  }

  // The window loads the user's settings at initialisation: keep it away from the real ones.
  hptest::ScopedConfigHome configHome_;
  MainWindowOptions options_{false, 0, false};
  win::QueueLoop loop_;
  Capture out_, err_;
  ConsoleView view_{out_.file(), err_.file(), GetParam()};
  win::Module module_;
  win::Hwnd dialog_;
  std::vector<std::wstring> statuses_;
};

TEST_P(ConsoleViewTest, PrintsEachNewStatusOnceAndErrorBoxesOnTheErrorStream) {
  SetStatus(L"Server running");
  SetStatus(L"Server running");
  Receive();
  ShowError(L"Error bind 98\n");
  EXPECT_EQ(err_.Text(), "Error!: Error bind 98\n");
  EXPECT_EQ(statuses_, (std::vector<std::wstring>{L"Server running", L"Receiving",
                                                  L"Receiving (512 kb/sec)",
                                                  L"Receiving complete."}));
  const std::string out = out_.Text();
  size_t at = 0;
  for (const char* line : {"Server running\n", "Receiving\n", "Receiving (512 kb/sec)\n",
                           "Receiving complete.\n"}) {
    const size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " in " << out;
    at = found + 1;
  }
}

TEST_P(ConsoleViewTest, ShowsProgressAsABarOnATerminalAndAtEachTenthElsewhere) {
  Receive();
  const std::string out = out_.Text();
  if (GetParam()) {
    EXPECT_NE(out.find("\r\033[K[##############----------------]  49%"), std::string::npos)
        << out;
    EXPECT_NE(out.find("[##############################] 100%"), std::string::npos) << out;
    // Once the receive has ended the bar is gone from the last line.
    EXPECT_EQ(out.substr(out.size() - 4), "\r\033[K");
    EXPECT_EQ(out.find("Progress:"), std::string::npos);
  } else {
    EXPECT_EQ(out,
              "Receiving\nProgress: 10%\nProgress: 20%\nProgress: 30%\nProgress: 40%\n"
              "Progress: 50%\nProgress: 60%\nProgress: 70%\nProgress: 80%\nProgress: 90%\n"
              "Progress: 100%\nReceiving (512 kb/sec)\nReceiving complete.\n");
  }
  // A second receive counts its tenths from the start again.
  const size_t before = out.size();
  Receive();
  const std::string again = out_.Text().substr(before);
  if (!GetParam()) {
    EXPECT_NE(again.find("Progress: 10%\n"), std::string::npos) << again;
  }
}

TEST_P(ConsoleViewTest, FailureStatusesAndFailureLinesGoToTheErrorStreamOnce) {
  SetIdleState(false);
  SetStatus(L"Sending");
  SetProgress(40);
  // As the console's status sink does it: the view prints, then the main window shows it.
  view_.PrintFailureStatus(L"Some files may not sent.");
  SetStatus(L"Some files may not sent.");
  view_.PrintLine("Not sent: /a/fifo: not a regular file", true);
  view_.PrintLine("Sent 1 file, 4 B in 0.0 s (4.0 kB/s)", false);
  SetIdleState(true);
  EXPECT_EQ(err_.Text(), "Some files may not sent.\nNot sent: /a/fifo: not a regular file\n");
  const std::string out = out_.Text();
  EXPECT_EQ(out.find("Some files may not sent."), std::string::npos) << out;
  EXPECT_NE(out.find("Sending\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Sent 1 file, 4 B in 0.0 s (4.0 kB/s)\n"), std::string::npos) << out;
}

TEST_P(ConsoleViewTest, WithoutProgressNeitherBarNorProgressLinesAreShown) {
  view_.ShowProgress(false);
  Receive();
  EXPECT_EQ(out_.Text(), "Receiving\nReceiving (512 kb/sec)\nReceiving complete.\n");
}

INSTANTIATE_TEST_SUITE_P(Output, ConsoleViewTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Terminal" : "Plain"; });

}  // namespace
