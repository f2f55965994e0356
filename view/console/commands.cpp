#include "view/console/commands.h"

#include <algorithm>
#include <cstdio>

#include "app/version.h"

namespace console {

using app::kProgramVersion;

namespace {

constexpr const char* kProgram = "halcyonparcels-cli";

void PrintProgramHelp(std::FILE* to) {
  std::fprintf(to,
               "Usage: %s COMMAND [ARGUMENTS]\n"
               "\n"
               "Moves files and folders between two computers on one network. This is the\n"
               "console form of Halcyonparcels: the same program, whose main window prints its\n"
               "status line and progress here and its error messages on standard error.\n"
               "\n"
               "Commands:\n",
               kProgram);
  std::size_t width = 0;
  for (const CliCommand& c : CliCommands())
    width = std::max(width, c.name.size() + 1 + c.usage.size());
  for (const CliCommand& c : CliCommands()) {
    const std::string call = std::string(c.name) + " " + std::string(c.usage);
    std::fprintf(to, "  %-*s  %.*s\n", static_cast<int>(width), call.c_str(),
                 static_cast<int>(c.summary.size()), c.summary.data());
  }
  std::fprintf(to,
               "\n"
               "Run '%s COMMAND --help' for what a command does, '%s --version' for the\n"
               "version.\n",
               kProgram, kProgram);
}

void PrintCommandHelp(const CliCommand& c) {
  std::printf("Usage: %s %.*s %.*s\n\n%.*s\n\n%.*s", kProgram, static_cast<int>(c.name.size()),
              c.name.data(), static_cast<int>(c.usage.size()), c.usage.data(),
              static_cast<int>(c.summary.size()), c.summary.data(),
              static_cast<int>(c.details.size()), c.details.data());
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

const std::vector<CliCommand>& CliCommands() {
  static const std::vector<CliCommand> commands = {
      ReceiveCommand(),
      SendCommand(),
      DiscoverCommand(),
      PairCommand(),
      PeersCommand(),
      UnpairCommand(),
  };
  return commands;
}

int RunCli(int argc, char** argv) {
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
    std::fprintf(stderr, "%s: unknown command '%s'\n\n", kProgram, first.c_str());
    PrintProgramHelp(stderr);
    return kExitUsage;
  }
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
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
  for (auto it = options.rbegin(); it != options.rend(); ++it)
    if (it->first == option) return it->second;
  return {};
}

bool ParsedArguments::Has(std::string_view option) const {
  return std::any_of(options.begin(), options.end(),
                     [&](const auto& o) { return o.first == option; });
}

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
    if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
      parsed.operands.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = a.find('=');
    const std::string name = a.substr(0, equals);
    if (flag(name)) {
      if (equals != std::string::npos) {
        parsed.error = "option '" + name + "' takes no value";
        return parsed;
      }
      parsed.options.emplace_back(name, std::string());
      continue;
    }
    if (!known(name)) {
      parsed.error = "unknown option '" + name + "'";
      return parsed;
    }
    if (equals != std::string::npos) {
      parsed.options.emplace_back(name, a.substr(equals + 1));
    } else if (i + 1 < arguments.size()) {
      parsed.options.emplace_back(name, arguments[++i]);
    } else {
      parsed.error = "option '" + name + "' needs a value";
      return parsed;
    }
  }
  return parsed;
}

int UsageError(const CliCommand& command, const std::string& message) {
  std::fprintf(stderr, "%s %.*s: %s\nRun '%s %.*s --help' for its usage.\n", kProgram,
               static_cast<int>(command.name.size()), command.name.data(), message.c_str(),
               kProgram, static_cast<int>(command.name.size()), command.name.data());
  return kExitUsage;
}

}  // namespace console
