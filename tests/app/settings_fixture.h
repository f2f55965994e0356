#pragma once
// A main window whose settings file lives in a temporary directory: XDG_CONFIG_HOME (and HOME)
// point there from SetUp to TearDown, and the window is opened (and so loads its settings) only when a test
// asks for it, after it has planted what it needs.
#include <cstdlib>
#include <optional>
#include <string>

#include "main_window_fixture.h"
#include "platform/settings_file.h"
#include "tests/temp_dir.h"

class SettingsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.ok());
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
    setenv("XDG_CONFIG_HOME", home_.path().c_str(), 1);
    // The default store folder lies below the home directory: one of the test's own.
    if (const char* old = std::getenv("HOME")) oldHome_ = old;
    setenv("HOME", (home_.path() / "home").c_str(), 1);
    ResetState();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    if (oldConfigHome_)
      setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    if (oldHome_)
      setenv("HOME", oldHome_->c_str(), 1);
    else
      unsetenv("HOME");
  }

  // Opens the main window, which loads the settings during its initialisation.
  void OpenMainWindow() { MainWindowTest::SetUp(); }

  std::string SettingsDir() const { return (home_.path() / "Halcyonparcels").string(); }
  std::string SettingsPath() const { return SettingsDir() + "/settings"; }

  hptest::TempDir home_;
  std::optional<std::string> oldConfigHome_;
  std::optional<std::string> oldHome_;
};
