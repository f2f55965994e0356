#pragma once
// The desktop program's command line: `halcyonparcels [OPTION...] [FILE...]`. --help and
// --version are answered before the GUI starts, so they need no display; the FILEs start out
// selected (selection/command_line_files.h). Qt takes its own options (-platform NAME, ...) out
// of the command line when the application object is made, so the program reads its
// arguments twice: once before that, for --help and --version alone, and once after it, when
// any other option left is an error.
#include <string>
#include <vector>

namespace app {

struct DesktopArguments {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  std::vector<std::string> files;  // as given, in order
  std::string error;               // for kUsageError: what was wrong
};

// `arguments`: the command line without the program name. With `otherOptionsAreErrors` false
// an unknown option is passed over (it may be Qt's); "--" ends the options either way, and "-"
// is a file name.
DesktopArguments ParseDesktopArguments(const std::vector<std::string>& arguments,
                                       bool otherOptionsAreErrors);

// "halcyonparcels 3.0\n"
std::string DesktopVersionText();
// The usage and the options, for --help.
std::string DesktopHelpText();

}  // namespace app
