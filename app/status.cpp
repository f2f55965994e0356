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
std::wstring GetMainField(int id, std::size_t maxChars) { return Sink().Field(id, maxChars); }
void SetMainField(int id, const std::wstring& text) { Sink().SetField(id, text); }

win::Hwnd MainWindowItself() { return win::TopOwner(app::State().mainWindow.load()); }

}  // namespace app
