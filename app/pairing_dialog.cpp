#include "app/pairing_dialog.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "app/state.h"
#include "app/status.h"
#include "platform/codepage.h"
#include "platform/translation.h"
#include "resources/ids.h"
#include "window/window.h"

namespace app {

namespace {

// The code's height on screen, in pixels: large enough to read across a desk.
constexpr int kCodePixels = 30;

// One question on its way to an answer. The posted task owns it while the dialog runs; the
// withdrawal hook and the dialog procedure reach it through it.
class Question {
 public:
  Question(transfer::PairingRequest request, transfer::PairingReply reply)
      : request_(std::move(request)), reply_(std::move(reply)) {}

  const transfer::PairingRequest& request() const { return request_; }

  // From the time the dialog may come up: a withdrawal from now on takes it down.
  void Watch() {
    withdrawal_.emplace(request_.withdrawn, [this] { End(); });
  }
  // Before the question goes: no withdrawal runs after this.
  void Unwatch() { withdrawal_.reset(); }

  // The dialog is up; false when the question was withdrawn meanwhile (the dialog ends at once).
  bool Shown(const win::Hwnd& dialog) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (withdrawn_) return false;
    dialog_ = dialog;
    return true;
  }
  void Gone() {
    std::lock_guard<std::mutex> lock(mutex_);
    dialog_.reset();
  }
  // Takes the dialog down, or keeps it from coming up.
  void End() {
    win::Hwnd open;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      withdrawn_ = true;
      open = std::exchange(dialog_, nullptr);
    }
    if (open) win::EndDialog(open, 0);
    Answer(false, {});
  }

  // The first answer counts.
  void Answer(bool accept, const std::string& name) {
    transfer::PairingReply reply;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      reply.swap(reply_);
    }
    if (reply) reply(accept, name);
  }

 private:
  const transfer::PairingRequest request_;
  std::mutex mutex_;
  transfer::PairingReply reply_;  // empty once answered
  win::Hwnd dialog_;              // while it is up
  bool withdrawn_ = false;
  std::optional<std::stop_callback<std::function<void()>>> withdrawal_;
};

// The questions whose dialog is up or on its way, for EndPairingDialogs. UI thread.
std::vector<std::weak_ptr<Question>>& OpenQuestions() {
  static std::vector<std::weak_ptr<Question>> open;
  return open;
}

std::wstring QuestionText(const transfer::PairingRequest& q) {
  const std::wstring address(q.peer.begin(), q.peer.end());
  const std::wstring who =
      q.proposedName.empty()
          ? address
          : platform::FillIn(i18n::TrW("Pairing", L"%1 (%2)"), {platform::Utf8ToWide(q.proposedName), address});
  return platform::FillIn(
      i18n::TrW("Pairing", L"Pairing with %1. Pair only if its screen shows the same code:"),
      {who});
}

bool Proc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam, win::LParam lParam) {
  auto* question = reinterpret_cast<Question*>(dialog->Param());
  switch (message) {
    case win::Msg::InitDialog: {
      (void)lParam;
      const transfer::PairingRequest& q = question->request();
      win::SetDlgItemText(dialog, ids::kIdcPairingText, QuestionText(q));
      win::SetDlgItemText(dialog, ids::kIdcPairingCode, platform::Utf8ToWide(q.code));
      win::SetDlgItemBold(dialog, ids::kIdcPairingCode, true);
      win::SetDlgItemFontPixels(dialog, ids::kIdcPairingCode, kCodePixels);
      win::SetDlgItemText(dialog, ids::kIdcPairingFingerprint,
                          platform::FillIn(i18n::TrW("Pairing", L"Its certificate: %1"),
                                           {FingerprintShort(q.fingerprint)}));
      win::LimitEditText(dialog, ids::kIdcPairingName, ids::kPeerNameChars);
      win::SetDlgItemText(dialog, ids::kIdcPairingName,
                          platform::Utf8ToWide(q.proposedName).substr(0, ids::kPeerNameChars));
      // The name is what the user may change; Return in it pairs, as the Pair button does.
      win::SetFocus(dialog, ids::kIdcPairingName);
      if (!question->Shown(dialog)) win::EndDialog(dialog, 0);
      return false;
    }
    case win::Msg::Command: {
      if (win::HiWord(wParam) != win::BN_CLICKED) return false;
      const int command = win::LoWord(wParam);
      if (command == win::IDOK) {
        // Return in the name field arrives as IDOK as well.
        const std::string name =
            TypedName(win::GetDlgItemText(dialog, ids::kIdcPairingName, ids::kPeerNameChars));
        question->Gone();
        question->Answer(true, name);
        win::EndDialog(dialog, 1);
        return true;
      }
      if (command != win::IDCANCEL) return false;
      [[fallthrough]];
    }
    case win::Msg::Close:
      // The close box refuses, as Refuse does.
      question->Gone();
      question->Answer(false, {});
      win::EndDialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

std::wstring FingerprintShort(const std::string& fingerprint) {
  std::wstring text;
  for (std::size_t i = 0; i < fingerprint.size() && i < 16; ++i) {
    if (i > 0 && i % 4 == 0) text += L' ';
    text += static_cast<wchar_t>(static_cast<unsigned char>(fingerprint[i]));
  }
  return text;
}

std::string TypedName(const std::wstring& typed) {
  const std::wstring::size_type begin = typed.find_first_not_of(L" \t");
  if (begin == std::wstring::npos) return {};
  const std::wstring::size_type end = typed.find_last_not_of(L" \t");
  return platform::WideToUtf8(typed.substr(begin, end - begin + 1));
}

void AskPairingLater(const transfer::PairingRequest& request, transfer::PairingReply reply) {
  win::Module* module = app::State().instance.load();
  if (!module || !module->loop || request.withdrawn.stop_requested()) {
    reply(false, {});
    return;
  }
  auto question = std::make_shared<Question>(request, std::move(reply));
  question->Watch();
  module->loop->Post([module, question] {
    std::vector<std::weak_ptr<Question>>& open = OpenQuestions();
    open.push_back(question);
    win::DialogBox(module, ids::kPairingDialog, MainWindowItself(), &Proc,
                   reinterpret_cast<win::LParam>(question.get()));
    std::erase_if(open, [&](const std::weak_ptr<Question>& q) {
      return q.expired() || q.lock() == question;
    });
    question->Unwatch();
    // A dialog that could not open answers no.
    question->Answer(false, {});
  });
}

void EndPairingDialogs() {
  // Copied first: each dialog's loop returns only after this, and takes itself off the list then.
  const std::vector<std::weak_ptr<Question>> open = OpenQuestions();
  for (const std::weak_ptr<Question>& q : open)
    if (const std::shared_ptr<Question> question = q.lock()) question->End();
}

}  // namespace app
