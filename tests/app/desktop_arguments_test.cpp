/*
 * Checks how the desktop program's command line is sorted into an action, a file list and an
 * error, and what its version and help texts say. The parser is given plain string lists, so no Qt
 * application has to run.
 */
#include "app/desktop_arguments.h"

#include <gtest/gtest.h>

using app::DesktopArguments;
using app::DesktopHelpText;
using app::DesktopVersionText;
using app::ParseDesktopArguments;

namespace {

using Action = DesktopArguments::Action;

TEST(DesktopArgumentsTest, OptionsAndFiles) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    // False stands for the pass before Qt has taken its own options: an unknown dash option is
    // then dropped without an error while its value stays, so -platform offscreen leaves offscreen
    // among the files.
    bool otherOptionsAreErrors;
    Action action;
    std::vector<std::string> files;
    std::string error;
  };
  const Row rows[] = {
      {"nothing", {}, true, Action::kRun, {}, ""},
      {"files in order", {"/a", "b", "/c d"}, true, Action::kRun, {"/a", "b", "/c d"}, ""},
      {"help", {"--help"}, true, Action::kHelp, {}, ""},
      {"short help", {"/a", "-h"}, true, Action::kHelp, {"/a"}, ""},
      {"version", {"--version"}, false, Action::kVersion, {}, ""},
      {"the first of help and version wins", {"--version", "--help"}, true, Action::kVersion, {}, ""},
      {"after -- all are files", {"--", "--help", "-x"}, true, Action::kRun, {"--help", "-x"}, ""},
      {"a lone dash is a file", {"-"}, true, Action::kRun, {"-"}, ""},
      {"Qt's option passed over before Qt has seen it", {"-platform", "offscreen"}, false,
       Action::kRun, {"offscreen"}, ""},
      {"version found behind Qt's option", {"-style", "x", "--version"}, false, Action::kVersion,
       {"x"}, ""},
      {"unknown option once Qt has taken its own", {"/a", "--frobnicate"}, true,
       Action::kUsageError, {"/a"}, "unknown option '--frobnicate'"},
  };
  for (const Row& row : rows) {
    const DesktopArguments parsed = ParseDesktopArguments(row.arguments, row.otherOptionsAreErrors);
    EXPECT_EQ(parsed.action, row.action) << row.name;
    EXPECT_EQ(parsed.files, row.files) << row.name;
    EXPECT_EQ(parsed.error, row.error) << row.name;
  }
}

TEST(DesktopArgumentsTest, VersionAndHelpTexts) {
  EXPECT_EQ(DesktopVersionText(), "halcyonparcels 3.0\n");
  const std::string help = DesktopHelpText();
  // Searching backwards from position 0 can match only at the very start, so the usage line must
  // come first.
  EXPECT_EQ(help.rfind("Usage: halcyonparcels [OPTION...] [FILE...]\n", 0), 0u) << help;
  // The spaces on both sides keep an option from matching inside a longer word.
  for (const char* option : {" --help ", " --version ", " -- "})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
