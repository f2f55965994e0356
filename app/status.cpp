#include "app/status.h"

#include "app/state.h"
#include "resources/ids.h"
#include "window/window.h"

namespace app {

namespace {

// The program's own sink: the controls of dialog 101 through the window layer, which hands each
// change to the UI thread.
class MainWindowSink final : public StatusSink {
 public:
  void Status(const std::wstring& text) override {
    win::SetDlgItemText(MainWindowItself(), ids::kIdcStatus, text);
  }
  void Progress(int percent) override {
    win::SetProgressPos(MainWindowItself(), ids::kIdcProgress, percent);
  }
  void IdleState(bool idle) override {
    const win::Hmenu menu = app::State().menuBar.load();
    win::EnableMenuItem(menu, ids::kCmdSendFile, idle);
    win::EnableMenuItem(menu, ids::kCmdStop, !idle);
    const win::Hwnd main = MainWindowItself();
    win::EnableDlgItem(main, ids::kIdcSend, idle);
    win::EnableDlgItem(main, ids::kIdcStop, !idle);
  }
  void Error(const std::wstring& text) override {
    IdleState(true);
    win::MessageBox(app::State().instance.load(), app::State().mainWindow.load(), text, L"Error!",
                    win::MB_OK | win::MB_ICONERROR | win::MB_TOPMOST);
  }
  std::wstring Field(int id, std::size_t maxChars) override {
    return win::GetDlgItemText(MainWindowItself(), id, maxChars);
  }
  void SetField(int id, const std::wstring& text) override {
    win::SetDlgItemText(MainWindowItself(), id, text);
  }
  bool OfferChoice(int id, const std::wstring& value, const std::wstring& label,
                   std::size_t keep) override {
    return win::OfferEditChoice(MainWindowItself(), id, value, label, keep);
  }
  void RelabelChoice(int id, const std::wstring& value, const std::wstring& label) override {
    win::RelabelEditChoice(MainWindowItself(), id, value, label);
  }
  bool Question(const std::wstring& text) override {
    return win::MessageBox(app::State().instance.load(), MainWindowItself(), text, L"Halcyonparcels",
                           win::MB_YESNO | win::MB_ICONQUESTION | win::MB_TOPMOST) == win::IDYES;
  }
};

StatusSink& Sink() {
  StatusSink* installed = app::State().statusSink.load();
  return installed ? *installed : MainWindowStatusSink();
}

}  // namespace

StatusSink& MainWindowStatusSink() {
  // Holds nothing of its own, so one for the whole run serves every thread.
  static MainWindowSink mainWindow;
  return mainWindow;
}

void InstallStatusSink(StatusSink* sink) { app::State().statusSink.store(sink); }

void SetStatus(const std::wstring& text) { Sink().Status(text); }
void SetFailureStatus(const std::wstring& text) { Sink().FailureStatus(text); }
void SetProgress(int percent) { Sink().Progress(percent); }
void SetIdleState(bool idle) { Sink().IdleState(idle); }
void ShowError(const std::wstring& text) { Sink().Error(text); }
bool AskUser(const std::wstring& text) { return Sink().Question(text); }

void InstallOutcomeListener(OutcomeListener* listener) { app::State().outcomeListener.store(listener); }

void ReportTransferEnd(TransferSide side, const transfer::TransferOutcome& outcome) {
  if (OutcomeListener* listener = app::State().outcomeListener.load())
    listener->TransferEnded(side, outcome);
}
std::wstring GetMainField(int id, std::size_t maxChars) { return Sink().Field(id, maxChars); }
void SetMainField(int id, const std::wstring& text) { Sink().SetField(id, text); }
bool OfferMainFieldChoice(int id, const std::wstring& value, const std::wstring& label,
                          std::size_t keep) {
  return Sink().OfferChoice(id, value, label, keep);
}
void RelabelMainFieldChoice(int id, const std::wstring& value, const std::wstring& label) {
  Sink().RelabelChoice(id, value, label);
}

win::Hwnd MainWindowItself() { return win::TopOwner(app::State().mainWindow.load()); }

}  // namespace app
