// "Ask before receiving": an incoming transfer waits for the user's answer after its opening
// header. Yes stores it as usual; No resets the connection and stores nothing. Off, nothing is
// asked.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "tests/transfer/receiving_server_fixture.h"

using app::InstallOutcomeListener;
using app::OutcomeListener;
using app::ReadAskBeforeReceivingSetting;
using app::TransferSide;
using app::WriteSetting;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::SendBytes;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

using hptest::ReadFile;
using hptest::Tree;

std::string OneFile(const std::string& name, const std::string& content) {
  return OpeningHeaderText(static_cast<int64_t>(content.size())) +
         FileHeaderText(static_cast<int64_t>(content.size()), name, "/") + content;
}

// The connection's end as the sender sees it: true when it was reset.
bool WasReset(int s) {
  char byte;
  for (;;) {
    const ssize_t n = recv(s, &byte, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == ECONNRESET;
  }
}

// Hears the ends as the desktop view does, on the connection's thread.
class HeardEnds final : public OutcomeListener {
 public:
  void TransferEnded(TransferSide side, const TransferOutcome& outcome) override {
    std::lock_guard<std::mutex> lock(mutex_);
    heard_.emplace_back(side, outcome);
  }
  std::vector<std::pair<TransferSide, TransferOutcome>> Heard() {
    std::lock_guard<std::mutex> lock(mutex_);
    return heard_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<TransferSide, TransferOutcome>> heard_;
};

TEST_F(ReceivingServerTest, AskBeforeReceivingStoresOnYesAndResetsOnNoWritingNothing) {
  HeardEnds ends;
  InstallOutcomeListener(&ends);
  WriteSetting(L"AskBeforeReceiving", L"true", 66);
  ASSERT_TRUE(ReadAskBeforeReceivingSetting());
  struct Row {
    const char* name;
    int answer;
    TransferOutcome outcome;
    bool stored;
  };
  const Row rows[] = {
      {"yes", win::IDYES, {TransferEnd::kComplete, TransferReason::kNone}, true},
      {"no", win::IDNO, {TransferEnd::kFailed, TransferReason::kDeclined}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(store_);
    std::filesystem::create_directory(store_);
    view_.Answer(row.answer);
    const std::size_t boxesBefore = Boxes().size();
    const int finished = seams_.finished.load();
    const int s = Connect();
    ASSERT_GE(s, 0);
    const std::string stream = OneFile("report.txt", "hello");
    SendBytes(s, stream.data(), stream.size());
    // The sender keeps its end open: what it sees next is the receiver's doing.
    if (row.answer == win::IDYES) shutdown(s, SHUT_WR);
    ASSERT_TRUE(Until([&] { return seams_.finished.load() > finished; }));
    EXPECT_EQ(LastOutcome(), row.outcome);
    ASSERT_FALSE(ends.Heard().empty());
    EXPECT_EQ(ends.Heard().back().first, TransferSide::kReceive);
    EXPECT_EQ(ends.Heard().back().second, row.outcome);
    if (row.answer == win::IDNO) {
      EXPECT_TRUE(WasReset(s));
    }
    close(s);

    const std::vector<hptest::ShownBox> boxes = Boxes();
    ASSERT_EQ(boxes.size(), boxesBefore + 1);
    EXPECT_EQ(boxes.back().text, L"127.0.0.1 wants to send you 5 B. Accept?");
    EXPECT_TRUE(boxes.back().flags & win::MB_YESNO);
    if (row.stored) {
      EXPECT_EQ(ReadFile(store_ / "report.txt"), "hello");
    } else {
      EXPECT_TRUE(Tree(store_).empty());
      EXPECT_EQ(Text(ids::kIdcStatus), L"Transfer not accepted.");
    }
    EXPECT_TRUE(Idle());
  }
  InstallOutcomeListener(nullptr);
}

TEST_F(ReceivingServerTest, WithoutTheSettingNothingIsAsked) {
  for (const wchar_t* value : {L"", L"false", L"0", L"maybe"}) {
    SCOPED_TRACE(testing::Message() << "value \"" << std::string(value, value + wcslen(value)) << "\"");
    WriteSetting(L"AskBeforeReceiving", value, 66);
    EXPECT_FALSE(ReadAskBeforeReceivingSetting());
    std::filesystem::remove(store_ / "report.txt");
    Deliver(OneFile("report.txt", "hello"));
    EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
    EXPECT_EQ(ReadFile(store_ / "report.txt"), "hello");
  }
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
