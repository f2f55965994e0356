// The widget tests need an application object before any widget exists. They run on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise, also when CTest lists them at build
// time without a display. Settings, data and the record of transfers go to a directory of the
// run's own, never the user's.
// The program's resources go into the window layer's catalogue first, as start-up does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "resources/resources.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string home = (std::filesystem::temp_directory_path() / "hp-qt-tests-XXXXXX").string();
  if (mkdtemp(home.data()) == nullptr) return 1;
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
  resources::Install();
  int result = 0;
  {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return result;
}
