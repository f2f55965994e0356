// The desktop program's command line: files named on it reach the main window as selected, and
// --help and --version answer without a display.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <QLabel>
#include <filesystem>
#include <fstream>

#include "app/desktop_arguments.h"
#include "selection/command_line_files.h"
#include "tests/qt/main_view_fixture.h"
#include "tests/temp_dir.h"
#include "view/qt/qt_text.h"

using app::DesktopArguments;
using app::DesktopHelpText;
using app::ParseDesktopArguments;
using selection::SelectCommandLineFiles;

namespace hptest {
namespace {

TEST_F(MainViewTest, FilesOnTheCommandLineShowAsSelected) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::filesystem::create_directory(dir.path() / "Photos");
  std::ofstream(dir.path() / "report.txt") << "x";
  // What main does once Qt has taken its options: the same two calls.
  const DesktopArguments arguments = ParseDesktopArguments(
      {(dir.path() / "report.txt").string(), (dir.path() / "Photos").string()}, true);
  ASSERT_EQ(arguments.action, DesktopArguments::Action::kRun);
  EXPECT_TRUE(SelectCommandLineFiles(arguments.files).empty());
  EXPECT_EQ(app::State().selection.size(), 2u);

  win::SendMessage(dialog_, win::Msg::Activate, win::MakeWParam(win::WA_ACTIVE, 0), 0);
  EXPECT_TRUE(WaitWithEvents([&] {
    const QLabel* summary = Control<QLabel>(ids::kIdcSummary);
    return summary && summary->text() == QStringLiteral("Selected: files: 1; folders: 1");
  }));
}

struct Answer {
  int status = -1;
  std::string out;
};

// Runs the real program with no display at all, and Qt told to use the X11 platform, which
// would abort without one.
Answer RunWithoutDisplay(const std::string& option) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" +
                              std::string(HP_GUI_PATH) + "' " + option + " 2>&1";
  Answer answer;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return answer;
  char buffer[512];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    answer.out.append(buffer, n);
  answer.status = ::pclose(pipe);
  return answer;
}

TEST(DesktopCommandLineTest, HelpAndVersionNeedNoDisplay) {
  const Answer version = RunWithoutDisplay("--version");
  ASSERT_TRUE(WIFEXITED(version.status)) << version.out;
  EXPECT_EQ(WEXITSTATUS(version.status), 0) << version.out;
  EXPECT_EQ(version.out, "halcyonparcels 3.0\n");
  const Answer help = RunWithoutDisplay("--help");
  ASSERT_TRUE(WIFEXITED(help.status)) << help.out;
  EXPECT_EQ(WEXITSTATUS(help.status), 0) << help.out;
  EXPECT_EQ(help.out, DesktopHelpText());
}

}  // namespace
}  // namespace hptest
