/*
 * Carries news from the program to the main window and questions to the user. Controls are
 * addressed by id on the window that MainWindowItself() finds at each call, so a dialog in front
 * does not receive the text. The functions ending in Later post a closure to the module's loop,
 * while the others act within the call. Until app::State() holds a module with a loop, the posted
 * forms show nothing and a question is answered with no. Transfer ends go to one installed
 * listener instead.
 */
#include "app/status.h"

#include <atomic>
#include <utility>

#include "app/main_layout.h"
#include "app/state.h"
#include "platform/translation.h"
#include "resources/ids.h"
#include "window/window.h"

namespace app {

namespace {

std::atomic<OutcomeListener*> outcomeListener{nullptr};

constexpr unsigned kErrorBox = win::MB_OK | win::MB_ICONERROR | win::MB_TOPMOST;
constexpr unsigned kQuestionBox = win::MB_YESNO | win::MB_ICONQUESTION | win::MB_TOPMOST;

}  // namespace

void SetStatus(const std::wstring& text) {
  win::SetDlgItemText(MainWindowItself(), ids::kIdcStatus, text);
}

void SetFailureStatus(const std::wstring& text) { SetStatus(text); }

void SetProgress(int percent) {
  win::SetProgressPos(MainWindowItself(), ids::kIdcProgress, percent);
}

void SetIdleState(bool idle) {
  const win::Hmenu menu = app::State().menuBar.load();
  win::EnableMenuItem(menu, ids::kCmdSendFile, idle);
  win::EnableMenuItem(menu, ids::kCmdStop, !idle);
  const win::Hwnd main = MainWindowItself();
  win::EnableDlgItem(main, ids::kIdcSend, idle);
  win::EnableDlgItem(main, ids::kIdcStop, !idle);
}

void ShowError(const std::wstring& text) {
  // Idle comes before the box, which blocks until dismissed: otherwise Send would stay disabled
  // all that time.
  SetIdleState(true);
  win::MessageBox(app::State().instance.load(), app::State().mainWindow.load(), text,
                  i18n::TrW("Status", L"Error!"), kErrorBox);
}

void ShowErrorLater(const std::wstring& text) {
  SetIdleState(true);
  win::Module* module = app::State().instance.load();
  if (!module || !module->loop) return;
  // The text is copied because the caller may be gone by then, and the owner is looked up only
  // when the box appears, since a dialog may have opened or closed meanwhile.
  module->loop->Post([module, text] {
    win::MessageBox(module, app::State().mainWindow.load(), text, i18n::TrW("Status", L"Error!"),
                    kErrorBox);
  });
}

bool AskUser(const std::wstring& text) {
  return win::MessageBox(app::State().instance.load(), MainWindowItself(), text, L"Halcyonparcels",
                         kQuestionBox) == win::IDYES;
}

void AskUserLater(const std::wstring& text, std::function<void(bool yes)> answer,
                  std::stop_token withdrawn) {
  win::Module* module = app::State().instance.load();
  if (!module || !module->loop) {
    // This answer runs on the calling thread before the function returns, the other on the UI
    // thread, so the caller must hold no lock that `answer` takes.
    answer(false);
    return;
  }
  module->loop->Post([module, text, answer = std::move(answer), withdrawn] {
    answer(win::MessageBox(module, MainWindowItself(), text, L"Halcyonparcels", kQuestionBox,
                           withdrawn) == win::IDYES);
  });
}

void ShowLinkLater(bool secure, const std::wstring& peer) {
  win::Module* module = app::State().instance.load();
  if (!module || !module->loop) return;
  module->loop->Post([secure, peer] {
    const win::Hwnd main = MainWindowItself();
    if (!main || !win::HasDlgItem(main, ids::kIdcLinkLock)) return;
    win::SetDlgItemText(main, ids::kIdcLinkPeer, secure ? peer : std::wstring());
    // Read before the lock is shown or hidden, to tell a real change. With a second secure
    // transfer in a row both values are true: the peer's name is replaced and the layout stays.
    const bool shown = win::IsDlgItemVisible(main, ids::kIdcLinkLock);
    win::ShowDlgItem(main, ids::kIdcLinkLock, secure);
    win::ShowDlgItem(main, ids::kIdcLinkPeer, secure);
    if (shown == secure) return;
    const win::Rect client = win::GetClientRect(main);
    LayOutMainWindow(main, win::ClientSize{client.Width(), client.Height()});
  });
}

void InstallOutcomeListener(OutcomeListener* listener) { outcomeListener.store(listener); }

void ReportTransferEnd(TransferSide side, const transfer::TransferOutcome& outcome) {
  // Loaded once, so the pointer tested is the pointer called even if another thread installs
  // nullptr in between.
  if (OutcomeListener* listener = outcomeListener.load()) listener->TransferEnded(side, outcome);
}

std::wstring GetMainField(int id, std::size_t maxChars) {
  return win::GetDlgItemText(MainWindowItself(), id, maxChars);
}

void SetMainField(int id, const std::wstring& text) {
  win::SetDlgItemText(MainWindowItself(), id, text);
}

win::Hwnd MainWindowItself() { return win::TopOwner(app::State().mainWindow.load()); }

}  // namespace app
