// The question before a receive on the main window: the box the receiver's question puts up goes
// away, answered No, once the receiver withdraws the question (its sender gave up or was
// stopped), and is not shown at all when the question was withdrawn before the box came up.
#include <atomic>
#include <stop_token>
#include <thread>

#include "main_window_fixture.h"
#include "tests/wait.h"

namespace {

TEST_F(MainWindowTest, TheQuestionBeforeAReceiveGoesAwayWhenItIsWithdrawn) {
  struct Row {
    const char* name;
    bool beforeShown;
  };
  const Row rows[] = {{"withdrawn while the box is up", false},
                      {"withdrawn before the box came up", true}};
  view_.HoldBoxes();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t boxesBefore = view_.Boxes().size();
    std::stop_source withdraw;
    if (row.beforeShown) withdraw.request_stop();
    std::atomic<int> answer{-1};
    // As the receiving connection asks, from a thread of its own.
    std::thread([&] {
      session_->events().AskConsent(transfer::ConsentRequest{"127.0.0.1", 5, withdraw.get_token(),
                                                             transfer::NameTaken::kReplace},
                                    [&](bool yes) { answer = yes ? 1 : 0; });
    }).join();
    std::thread withdrawing;
    if (!row.beforeShown) {
      withdrawing = std::thread([&] {
        EXPECT_TRUE(hptest::WaitFor([&] { return view_.OpenBoxes() == 1; }));
        withdraw.request_stop();
      });
    }
    // Shows the box, which stays up until it is withdrawn.
    loop_.RunPending();
    if (withdrawing.joinable()) withdrawing.join();
    EXPECT_EQ(answer.load(), 0);
    EXPECT_EQ(view_.OpenBoxes(), 0);
    const std::vector<hptest::ShownBox> boxes = view_.Boxes();
    if (row.beforeShown) {
      EXPECT_EQ(boxes.size(), boxesBefore);
    } else {
      ASSERT_EQ(boxes.size(), boxesBefore + 1);
      EXPECT_EQ(boxes.back().text,
                L"127.0.0.1 wants to send you 5 B. Accept?\n\n"
                L"When a name is taken: replace the file there.");
      EXPECT_TRUE(boxes.back().withdrawn);
    }
  }
  view_.Release();
}

}  // namespace
