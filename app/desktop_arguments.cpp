/*
 * Sorts the command line into files to select and an action to take, in one pass from left to
 * right, and supplies the texts for --version and --help. The first option that decides the action
 * ends the pass, so what follows it is not read.
 */
#include "app/desktop_arguments.h"

#include "app/version.h"
#include "platform/translation.h"

namespace app {

DesktopArguments ParseDesktopArguments(const std::vector<std::string>& arguments,
                                       bool otherOptionsAreErrors) {
  DesktopArguments parsed;
  bool optionsEnded = false;
  for (const std::string& a : arguments) {
    // The size test comes first, so an empty argument counts as a file and a[0] is read only on
    // longer ones. After "--", an argument such as "-x" lands here too.
    if (optionsEnded || a.size() < 2 || a[0] != '-') {
      parsed.files.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--help" || a == "-h") {
      parsed.action = DesktopArguments::Action::kHelp;
      return parsed;
    } else if (a == "--version") {
      parsed.action = DesktopArguments::Action::kVersion;
      return parsed;
    } else if (otherOptionsAreErrors) {
      // "--bogus --help" ends here with an error, while "--help --bogus" gives help.
      parsed.action = DesktopArguments::Action::kUsageError;
      parsed.error = platform::FillIn(i18n::Tr("Desktop", "unknown option '%1'"), {a});
      return parsed;
    }
  }
  return parsed;
}

std::string DesktopVersionText() { return std::string("halcyonparcels ") + kProgramVersion + "\n"; }

std::string DesktopHelpText() {
  return i18n::Tr(
      "Desktop",
      "Usage: halcyonparcels [OPTION...] [FILE...]\n"
      "\n"
      "Moves files and folders between two computers on one network. Each FILE (a file\n"
      "or a folder) starts out selected for sending.\n"
      "\n"
      "Options:\n"
      "  -h, --help  show this help and exit\n"
      "  --version   show the version and exit\n"
      "  --          end of the options: every argument after it is a FILE\n"
      "\n"
      "Qt's own options, such as -platform NAME, are taken as well.\n"
      "\n"
      "Only one copy runs per user. When one already runs, it comes to the front and\n"
      "adds the FILEs of the new start to its selection.\n"
      "\n"
      "halcyonparcels-cli is the console form of the program.\n");
}

}  // namespace app
