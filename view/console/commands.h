#pragma once
// The console program's subcommands: `halcyonparcels-cli COMMAND [ARGUMENTS]`.
//
// Each subcommand lives in a file of its own (receive_command.cpp, ...) that defines a function
// returning its CliCommand; CliCommands() in commands.cpp lists them in the order --help shows.
// RunCli picks the command by name and answers --help/-h for it, so a command's `run` only
// parses and acts on its own arguments (ParseArguments helps) and returns the exit status.
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the command could not do its work
inline constexpr int kExitUsage = 2;    // the command line was wrong (the message says why)
// Ended by a signal the program handled (Ctrl-C): 128 and the signal's number, as a shell
// reports a command that a signal ended.
constexpr int ExitForSignal(int signal) { return 128 + signal; }

struct CliCommand {
  std::string_view name;     // as typed: "receive"
  std::string_view usage;    // its arguments, for the usage line: "--store DIR"
  std::string_view summary;  // one line for the command list
  std::string_view details;  // the rest of its --help text (paragraphs, ending in a newline)
  // Runs the command with the arguments after its name; returns the exit status.
  int (*run)(const std::vector<std::string>& arguments);
};

CliCommand ReceiveCommand();
CliCommand SendCommand();
CliCommand DiscoverCommand();
CliCommand PairCommand();
CliCommand PeersCommand();
CliCommand UnpairCommand();

// Every command, in the order --help lists them.
const std::vector<CliCommand>& CliCommands();

// Runs the program: the command named by argv[1] with the rest, or the program's help.
int RunCli(int argc, char** argv);

// A command's arguments taken apart: options that take a value ("--to ADDRESS" or
// "--to=ADDRESS"), options that take none ("-q", "--once"), and operands. "--" ends the options.
struct ParsedArguments {
  std::vector<std::pair<std::string, std::string>> options;  // in the order given; a flag's
                                                             // value is empty
  std::vector<std::string> operands;
  std::string error;  // empty when the arguments are well formed
  // The value of the last occurrence of the option; empty when it was not given.
  std::string Value(std::string_view option) const;
  bool Has(std::string_view option) const;
};

// `valueOptions`: the options the command knows that take one value; `flagOptions`: those that
// take none. Any other argument that begins with "-" is an error.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               const std::vector<std::string_view>& valueOptions,
                               const std::vector<std::string_view>& flagOptions = {});

// Prints "halcyonparcels-cli COMMAND: message" and the hint to --help on standard error;
// returns kExitUsage.
int UsageError(const CliCommand& command, const std::string& message);

}  // namespace console
