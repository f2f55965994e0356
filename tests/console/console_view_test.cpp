// The console view as the engine drives it: what a console user reads.
#include "view/console/console_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "transfer/events.h"
#include "transfer/outcome.h"

using console::ConsoleView;
using transfer::Side;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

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
  // A receive as the receiver reports it.
  void Receive() {
    view_.Busy(true);
    view_.Status("Receiving");
    view_.Progress(0);
    for (int p = 0; p <= 100; p += 7) view_.Progress(p);
    view_.Progress(100);
    view_.Status("Receiving (512 kb/sec)");
    view_.Status("Receiving complete.");
    view_.Busy(false);
  }

  Capture out_, err_;
  ConsoleView view_{out_.file(), err_.file(), GetParam()};
};

TEST_P(ConsoleViewTest, PrintsEachNewStatusOnceAndErrorsOnTheErrorStream) {
  view_.Status("Server running");
  view_.Status("Server running");
  Receive();
  view_.Error("Error bind 98\n");
  // An emptied status line prints nothing, but the same text after it is new again.
  view_.Status("Receiving");
  view_.Status("");
  view_.Status("Receiving");
  EXPECT_EQ(err_.Text(), "Error!: Error bind 98\n");
  const std::string out = out_.Text();
  size_t at = 0;
  for (const char* line : {"Server running\n", "Receiving\n", "Receiving (512 kb/sec)\n",
                           "Receiving complete.\n", "Receiving\n", "Receiving\n"}) {
    const size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " in " << out;
    at = found + 1;
  }
  if (!GetParam()) {
    EXPECT_EQ(out.find("Server running\n"), out.rfind("Server running\n")) << out;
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
  view_.Busy(true);
  view_.Status("Sending");
  view_.Progress(40);
  view_.FailureStatus("Some files may not sent.");
  // The same text as a status after it prints nothing more.
  view_.Status("Some files may not sent.");
  view_.PrintLine("Not sent: /a/fifo: not a regular file", true);
  view_.PrintLine("Sent 1 file, 4 B in 0.0 s (4.0 kB/s)", false);
  view_.Busy(false);
  EXPECT_EQ(err_.Text(), "Some files may not sent.\nNot sent: /a/fifo: not a regular file\n");
  const std::string out = out_.Text();
  EXPECT_EQ(out.find("Some files may not sent."), std::string::npos) << out;
  EXPECT_NE(out.find("Sending\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Sent 1 file, 4 B in 0.0 s (4.0 kB/s)\n"), std::string::npos) << out;
}

// A send's failure as the engine tells it, its first line on the status line and then the error:
// printed once, on the error stream. A receiver's view prints such a status as ever, since
// there discovery tells a failed answer by a status alone.
TEST_P(ConsoleViewTest, ASendsFailureIsPrintedOnceOnTheErrorStream) {
  const std::string errors[] = {"Connect error 111 (Connection refused)\n",
                                "Invalid address 10.77.1 (not four dotted decimal numbers)\n",
                                "Invalid address nas.local (name not found)\n",
                                "You must choose files."};
  for (const std::string& error : errors) {
    const std::string first = error.substr(0, error.find('\n'));
    for (const bool sending : {true, false}) {
      Capture out, err;
      ConsoleView view(out.file(), err.file(), GetParam());
      view.LeaveErrorStatusesToErrors(sending);
      view.Status("Preparing...");
      view.Busy(true);
      view.Status("Connecting...");
      view.Status(first);
      view.Busy(false);
      if (sending) view.Error(error);
      const std::string printed = out.Text();
      if (sending) {
        EXPECT_EQ(printed.find(first), std::string::npos) << printed;
        EXPECT_EQ(err.Text(), "Error!: " + first + "\n");
        EXPECT_NE(printed.find("Preparing...\n"), std::string::npos) << printed;
        EXPECT_NE(printed.find("Connecting...\n"), std::string::npos) << printed;
      } else {
        EXPECT_NE(printed.find(first + "\n"), std::string::npos) << printed;
        EXPECT_EQ(err.Text(), "");
      }
    }
  }
}

TEST_P(ConsoleViewTest, WithoutProgressNeitherBarNorProgressLinesAreShown) {
  view_.ShowProgress(false);
  Receive();
  EXPECT_EQ(out_.Text(), "Receiving\nReceiving (512 kb/sec)\nReceiving complete.\n");
}

// An error takes the bar down, as the desktop's error box comes over an idle window; a line of
// the console's own is printed above the bar, which is drawn again below it.
TEST_P(ConsoleViewTest, AnErrorEndsTheBarAndOwnLinesKeepIt) {
  view_.Busy(true);
  view_.Progress(50);
  view_.PrintLine("Your IP: none", false);
  const std::string before = out_.Text();
  view_.Error("Connect error 111 (Connection refused)\n");
  const std::string after = out_.Text().substr(before.size());
  EXPECT_EQ(err_.Text(), "Error!: Connect error 111 (Connection refused)\n");
  if (GetParam()) {
    EXPECT_NE(before.find("\r\033[KYour IP: none\n\r\033[K[###############"), std::string::npos)
        << before;
    EXPECT_EQ(after, "\r\033[K");
  } else {
    EXPECT_EQ(before, "Progress: 50%\nYour IP: none\n");
    EXPECT_EQ(after, "");
  }
}

// The line of each received connection and the answers the engine asks for.
TEST_P(ConsoleViewTest, TellsHowEachReceivedConnectionEndedAndAnswersTheEngine) {
  std::vector<std::pair<Side, TransferOutcome>> heard;
  view_.OnEnded([&](Side side, const TransferOutcome& outcome) { heard.emplace_back(side, outcome); });
  const TransferOutcome complete{TransferEnd::kComplete, TransferReason::kNone};
  const TransferOutcome cut{TransferEnd::kPartial, TransferReason::kConnectionLost};
  const TransferOutcome busy{TransferEnd::kFailed, TransferReason::kBusy};
  const TransferOutcome stopped{TransferEnd::kCancelled, TransferReason::kStopped};
  const TransferOutcome address{TransferEnd::kAddress, TransferReason::kNone};
  view_.Ended(Side::kReceive, "10.0.0.5", complete);
  view_.Ended(Side::kReceive, "", cut);
  view_.Ended(Side::kReceive, "10.0.0.5", busy);
  view_.Ended(Side::kReceive, "10.0.0.5", stopped);
  view_.Ended(Side::kReceive, "10.0.0.5", address);
  // A send's end is the send command's to tell.
  view_.Ended(Side::kSend, "10.0.0.5", cut);
  EXPECT_EQ(out_.Text(), "Transfer from 10.0.0.5: complete\n");
  EXPECT_EQ(err_.Text(),
            "Transfer from ?: not complete (the connection was lost)\n"
            "Transfer from 10.0.0.5: refused (another transfer was being received)\n"
            "Transfer from 10.0.0.5: stopped\n");
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_EQ(heard[4].second, address);
  EXPECT_EQ(heard[5].first, Side::kSend);

  EXPECT_EQ(view_.StoreRoot(), "");
  EXPECT_EQ(view_.OwnAddress(), "");
  EXPECT_FALSE(view_.ConsentWanted());
  view_.SetStoreRoot("/srv/store");
  view_.SetOwnAddress("10.0.0.2");
  bool ask = true;
  view_.SetConsentWanted([&] { return ask; });
  EXPECT_EQ(view_.StoreRoot(), "/srv/store");
  EXPECT_EQ(view_.OwnAddress(), "10.0.0.2");
  EXPECT_TRUE(view_.ConsentWanted());
  ask = false;
  EXPECT_FALSE(view_.ConsentWanted());
  // Nobody here can say yes.
  int answers = 0;
  view_.AskConsent({"10.0.0.5", 100}, [&](bool accept) {
    EXPECT_FALSE(accept);
    ++answers;
  });
  EXPECT_EQ(answers, 1);
}

INSTANTIATE_TEST_SUITE_P(Output, ConsoleViewTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Terminal" : "Plain"; });

}  // namespace
