// Ending a dialog from two threads at once: exactly one of them ends it, and the dialog's result
// is the winner's.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "resources/ids.h"
#include "window/dialog.h"
#include "window/queue_loop.h"
#include "window/window.h"

namespace {

bool Ignore(const win::Hwnd&, win::Msg, win::WParam, win::LParam) { return false; }

TEST(DialogEndTest, OfTwoThreadsThatEndADialogAtOnceOnlyOneWins) {
  win::QueueLoop loop;
  win::Module module;
  module.loop = &loop;
  constexpr int kRounds = 2000;
  for (int round = 0; round < kRounds; ++round) {
    const win::Hwnd dialog =
        win::CreateDialogModel(&module, ids::kAnalysisDialog, nullptr, Ignore, 0);
    ASSERT_TRUE(dialog);
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    bool won[2] = {false, false};
    const auto racer = [&](int which) {
      ++ready;
      while (!go.load()) {
      }
      won[which] = dialog->End(100 + which);
    };
    std::thread first(racer, 0), second(racer, 1);
    while (ready.load() < 2) {
    }
    go = true;
    first.join();
    second.join();
    ASSERT_NE(won[0], won[1]) << "round " << round;
    EXPECT_TRUE(dialog->Ended());
    EXPECT_EQ(dialog->Result(), won[0] ? 100 : 101) << "round " << round;
    // An end that comes later changes nothing.
    EXPECT_FALSE(dialog->End(7));
    EXPECT_EQ(dialog->Result(), won[0] ? 100 : 101);
  }
}

}  // namespace
