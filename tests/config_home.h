#pragma once
// Points XDG_CONFIG_HOME at a temporary directory for as long as it lives, so that a main window
// under test loads and stores settings there and never the user's own.
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/temp_dir.h"

namespace hptest {

class ScopedConfigHome {
 public:
  ScopedConfigHome() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
    setenv("XDG_CONFIG_HOME", home_.path().c_str(), 1);
  }
  ~ScopedConfigHome() {
    if (saved_)
      setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  ScopedConfigHome(const ScopedConfigHome&) = delete;
  ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

 private:
  TempDir home_;
  std::optional<std::string> saved_;
};

}  // namespace hptest
