#pragma once
// The file-selection dialogs and the store directory picker on a headless UI thread, over a real
// temporary folder tree: the dialogs' models driven through their procedures, with the dialogs
// that a procedure opens modally recorded so that a test can act on them while they run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/state.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "tests/app_state_reset.h"
#include "tests/support/recording_view.h"
#include "tests/temp_dir.h"
#include "window/queue_loop.h"
#include "window/window.h"

namespace hptest {

// Records every dialog opened modally and, for dialogs marked open, the wait cursor's state at
// each change of the dialog itself.
class DialogRecorder : public hptest::RecordingView {
 public:
  void Opened(const win::Hwnd& dialog) override {
    std::lock_guard<std::mutex> lock(mutex_);
    opened_.push_back(dialog);
  }
  void Changed(const win::Hwnd& dialog, int controlId) override {
    if (controlId != 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    cursor_.push_back(dialog->WaitCursor());
  }
  std::vector<win::Hwnd> Opened() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return opened_;
  }
  std::vector<bool> CursorStates() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cursor_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<win::Hwnd> opened_;
  std::vector<bool> cursor_;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    ASSERT_TRUE(dir_.ok());
    ASSERT_TRUE(config_.ok());
    // The settings file of a test lives in a directory of its own, never the user's.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
    setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
    module_.loop = &loop_;
    module_.view = &view_;
    app::State().instance.store(&module_);
    // The main window's model only: the picker reads and writes its store path field.
    main_ = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, nullptr);
    ASSERT_TRUE(main_);
    app::State().mainWindow.store(main_);
  }
  void TearDown() override {
    ResetState();
    if (oldConfigHome_)
      setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  // A stored setting's text; nullopt when it was never stored.
  static std::optional<std::wstring> Setting(const std::wstring& name) {
    std::wstring text;
    if (!app::ReadSetting(name, 520, text)) return std::nullopt;
    return text;
  }

  static void ResetState() {
    hptest::ResetAppState();
  }


  // The "\" path (8-bit and wide) of a name below the temporary folder; "" for the folder itself.
  std::string Device(const std::string& relative = "") const {
    const std::filesystem::path p = relative.empty() ? dir_.path() : dir_.path() / relative;
    return platform::NativeToDevicePath(p.string());
  }
  std::wstring WideDevice(const std::string& relative = "") const { return Wide(Device(relative)); }
  static std::wstring Wide(const std::string& text) {
    std::wstring wide;
    platform::MultiByteToWide(text, wide);
    return wide;
  }

  void MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(dir_.path() / relative);
  }
  void MakeFile(const std::string& relative, std::size_t bytes = 0) const {
    std::filesystem::create_directories((dir_.path() / relative).parent_path());
    std::ofstream(dir_.path() / relative, std::ios::binary) << std::string(bytes, 'x');
  }

  win::Hwnd Make(int templateId, win::DialogProc proc, const win::Hwnd& owner) {
    return win::CreateDialogModel(&module_, templateId, owner, proc);
  }
  static bool Command(const win::Hwnd& d, int id, int code = win::BN_CLICKED) {
    return win::SendMessage(d, win::Msg::Command, win::MakeWParam(id, code), 0);
  }

  // Runs `act` on the next dialog that opens modally, from inside its modal loop.
  void WhenNextDialogRuns(std::function<void(const win::Hwnd&)> act) {
    const std::size_t before = view_.Opened().size();
    loop_.Post([this, before, act] {
      const std::vector<win::Hwnd> opened = view_.Opened();
      ASSERT_GT(opened.size(), before) << "no dialog opened";
      act(opened.back());
    });
  }

  TempDir dir_;
  TempDir config_;
  std::optional<std::string> oldConfigHome_;
  win::QueueLoop loop_;
  DialogRecorder view_;
  win::Module module_;
  win::Hwnd main_;
};

}  // namespace hptest
