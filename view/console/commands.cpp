/*
 * Turns a command line into a call of one command's `run` and passes its exit status back. RunCli
 * looks the first argument up in the table of CliCommands and hands on what follows; help, the
 * version and unknown names are answered here without running a command. ParseArguments and
 * UsageError serve the commands themselves, to split their arguments and to report a wrong command
 * line. Help that was asked for goes to standard output, help shown for a missing or unknown
 * command to standard error.
 */
#include "view/console/commands.h"

#include <algorithm>
#include <cstdio>

#include "app/version.h"
#include "platform/translation.h"

namespace console {

using app::kProgramVersion;

namespace {

constexpr const char* kProgram = "halcyonparcels-cli";

// The macro only marks the text for translation; the lookup happens in i18n::Tr when the help is
// printed.
constexpr const char* kProgramAbout = QT_TRANSLATE_NOOP(
    "Console",
    "Moves files and folders between two computers on one network. This is the\n"
    "console form of Halcyonparcels: the same program, whose main window prints its\n"
    "status line and progress here and its error messages on standard error.");
// %1: the program's name.
constexpr const char* kProgramHint = QT_TRANSLATE_NOOP(
    "Console",
    "Run '%1 COMMAND --help' for what a command does, '%1 --version' for the\n"
    "version.");

// A command's summary or details in the user's language (they are marked where they are
// written, in the command's file).
std::string Translated(std::string_view text) { return i18n::Tr("Console", text); }

void PrintProgramHelp(std::FILE* to) {
  // The command names and their arguments are what is typed, in every language.
  std::fprintf(to, "%s\n\n%s\n\n%s\n",
               platform::FillIn(i18n::Tr("Console", "Usage: %1 COMMAND [ARGUMENTS]"), {kProgram})
                   .c_str(),
               i18n::Tr("Console", kProgramAbout).c_str(),
               i18n::Tr("Console", "Commands:").c_str());
  // A first pass finds the widest call so that the summaries line up: "receive" with "--store DIR"
  // gives 7 + 1 + 11 = 19. The 1 is the blank that `call` puts between the two.
  std::size_t width = 0;
  for (const CliCommand& c : CliCommands())
    width = std::max(width, c.name.size() + 1 + c.usage.size());
  for (const CliCommand& c : CliCommands()) {
    const std::string call = std::string(c.name) + " " + std::string(c.usage);
    std::fprintf(to, "  %-*s  %s\n", static_cast<int>(width), call.c_str(),
                 Translated(c.summary).c_str());
  }
  std::fprintf(to, "\n%s\n",
               platform::FillIn(i18n::Tr("Console", kProgramHint), {kProgram}).c_str());
}

void PrintCommandHelp(const CliCommand& c) {
  const std::string usage =
      platform::FillIn(i18n::Tr("Console", "Usage: %1 %2 %3"),
                       {kProgram, std::string(c.name), std::string(c.usage)});
  // No newline follows the last %s, since `details` ends in one.
  std::printf("%s\n\n%s\n\n%s", usage.c_str(), Translated(c.summary).c_str(),
              Translated(c.details).c_str());
}

bool IsHelp(std::string_view argument) {
  return argument == "--help" || argument == "-h";
}

const CliCommand* FindCommand(std::string_view name) {
  for (const CliCommand& c : CliCommands())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace

// Built on the first call and not changed afterwards, so the pointers that FindCommand returns
// into it stay valid.
const std::vector<CliCommand>& CliCommands() {
  static const std::vector<CliCommand> commands = {
      ReceiveCommand(),
      SendCommand(),
      DiscoverCommand(),
      HistoryCommand(),
      PairCommand(),
      PeersCommand(),
      UnpairCommand(),
  };
  return commands;
}

int RunCli(int argc, char** argv) {
  // With argc 0 the min leaves the range empty rather than reversed.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (arguments.empty()) {
    PrintProgramHelp(stderr);
    return kExitUsage;
  }
  const std::string& first = arguments.front();
  if (first == "--version") {
    std::printf("%s %s\n", kProgram, kProgramVersion);
    return kExitOk;
  }
  if (IsHelp(first) || first == "help") {
    // An unknown name after "help" falls back to the program's help, and the status is still
    // kExitOk.
    const CliCommand* about = arguments.size() > 1 ? FindCommand(arguments[1]) : nullptr;
    if (about) {
      PrintCommandHelp(*about);
    } else {
      PrintProgramHelp(stdout);
    }
    return kExitOk;
  }
  const CliCommand* command = FindCommand(first);
  if (!command) {
    std::fprintf(stderr, "%s: %s\n\n", kProgram,
                 platform::FillIn(i18n::Tr("Console", "unknown command '%1'"), {first}).c_str());
    PrintProgramHelp(stderr);
    return kExitUsage;
  }
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  // Help is answered before `run` sees anything. After "--" a "-h" is an operand and goes to the
  // command.
  for (const std::string& argument : rest) {
    if (argument == "--") break;
    if (IsHelp(argument)) {
      PrintCommandHelp(*command);
      return kExitOk;
    }
  }
  return command->run(rest);
}

std::string ParsedArguments::Value(std::string_view option) const {
  // Searching from the back lets a repeated option override earlier ones. An empty result can also
  // come from a flag or from "--to="; Has tells these from an option that was not given.
  for (auto it = options.rbegin(); it != options.rend(); ++it)
    if (it->first == option) return it->second;
  return {};
}

bool ParsedArguments::Has(std::string_view option) const {
  return std::any_of(options.begin(), options.end(),
                     [&](const auto& o) { return o.first == option; });
}

// Stops at the first error and returns what it had gathered by then, so a caller must look at
// `error` before using the rest.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               const std::vector<std::string_view>& valueOptions,
                               const std::vector<std::string_view>& flagOptions) {
  ParsedArguments parsed;
  const auto known = [&](std::string_view name) {
    return std::find(valueOptions.begin(), valueOptions.end(), name) != valueOptions.end();
  };
  const auto flag = [&](std::string_view name) {
    return std::find(flagOptions.begin(), flagOptions.end(), name) != flagOptions.end();
  };
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // The test for an empty argument comes before a[0] is read. Operands may stand between
    // options.
    if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
      parsed.operands.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    // Splits at the first "=", so "--to=a=b" gives the value "a=b"; without one, npos makes `name`
    // the whole argument.
    const std::size_t equals = a.find('=');
    const std::string name = a.substr(0, equals);
    if (flag(name)) {
      if (equals != std::string::npos) {
        parsed.error =
            platform::FillIn(i18n::Tr("Console", "option '%1' takes no value"), {name});
        return parsed;
      }
      parsed.options.emplace_back(name, std::string());
      continue;
    }
    if (!known(name)) {
      parsed.error = platform::FillIn(i18n::Tr("Console", "unknown option '%1'"), {name});
      return parsed;
    }
    if (equals != std::string::npos) {
      parsed.options.emplace_back(name, a.substr(equals + 1));
    } else if (i + 1 < arguments.size()) {
      // Takes the next argument whatever it looks like, "--" included, and steps over it so that
      // the loop does not read it again.
      parsed.options.emplace_back(name, arguments[++i]);
    } else {
      parsed.error = platform::FillIn(i18n::Tr("Console", "option '%1' needs a value"), {name});
      return parsed;
    }
  }
  return parsed;
}

// Returns the status so that a command can report and leave in one statement. `name` includes the
// command, so the hint leads to that command's own help.
int UsageError(const CliCommand& command, const std::string& message) {
  const std::string name = std::string(kProgram) + " " + std::string(command.name);
  std::fprintf(stderr, "%s: %s\n%s\n", name.c_str(), message.c_str(),
               platform::FillIn(i18n::Tr("Console", "Run '%1 --help' for its usage."), {name})
                   .c_str());
  return kExitUsage;
}

}  // namespace console
