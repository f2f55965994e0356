// The pairing question on the headless UI thread: answered once, whatever comes first, the user's
// answer or the question's withdrawal, and the dialog goes either way.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>

#include "app/pairing_dialog.h"
#include "main_window_fixture.h"
#include "tests/wait.h"

namespace {

// A view that hands the test each pairing dialog as it opens.
class PairingView : public hptest::RecordingView {
 public:
  void Opened(const win::Hwnd& dialog) override {
    if (dialog->Template().id != ids::kPairingDialog) return;
    std::lock_guard<std::mutex> lock(mutex_);
    dialog_ = dialog;
  }
  void Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    dialog_.reset();
  }
  win::Hwnd Dialog() {
    std::lock_guard<std::mutex> lock(mutex_);
    return dialog_;
  }

 private:
  std::mutex mutex_;
  win::Hwnd dialog_;
};

class PairingQuestionTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    module_.view = &pairing_;
  }
  PairingView pairing_;
};

TEST_F(PairingQuestionTest, TheFirstOfAnswerAndWithdrawalCountsAndTheDialogGoes) {
  struct Row {
    const char* name;
    bool userFirst;  // the user answers, then the question is withdrawn; else the reverse
  };
  for (const Row& row : {Row{"answer, then withdrawn", true}, Row{"withdrawn, then answer", false}}) {
    SCOPED_TRACE(row.name);
    std::stop_source withdraw;
    std::mutex mutex;
    int answers = 0;
    std::optional<std::pair<bool, std::string>> heard;
    session_->events().AskPairing(
        transfer::PairingRequest{"192.0.2.7", "Kestrel", "042917", std::string(64, 'a'),
                                 withdraw.get_token()},
        [&](bool accept, const std::string& name) {
          std::lock_guard<std::mutex> lock(mutex);
          ++answers;
          heard.emplace(accept, name);
        });
    // The user and the connection act from threads of their own while the dialog runs its loop.
    std::thread actors([&] {
      // The view hears of the dialog just before it is set up: the code shows, and then the
      // peer's own name fills the name field, once it is. Typed before that, the name would be
      // written over.
      ASSERT_TRUE(hptest::WaitFor([&] {
        const win::Hwnd opened = pairing_.Dialog();
        return opened && win::GetDlgItemText(opened, ids::kIdcPairingCode, 10) == L"042917" &&
               win::GetDlgItemText(opened, ids::kIdcPairingName, 64) == L"Kestrel";
      }));
      const win::Hwnd dialog = pairing_.Dialog();
      win::SetDlgItemText(dialog, ids::kIdcPairingName, L"Den");
      if (row.userFirst) {
        win::PostCommand(dialog, win::IDOK);
        ASSERT_TRUE(hptest::WaitFor([&] { return dialog->Ended(); }));
        withdraw.request_stop();
      } else {
        withdraw.request_stop();
        win::PostCommand(dialog, win::IDOK);
      }
    });
    loop_.RunPending();
    actors.join();
    loop_.RunPending();
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->first, row.userFirst);
    EXPECT_EQ(heard->second, row.userFirst ? "Den" : "");
    EXPECT_TRUE(pairing_.Dialog()->Ended());
    pairing_.Forget();
  }
}

}  // namespace
