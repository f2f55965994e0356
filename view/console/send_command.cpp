// `send --to ADDRESS PATH...`: one send of the paths to the peer, as the Send command makes it.
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/codepage.h"
#include "resources/ids.h"
#include "view/console/commands.h"
#include "view/console/console_session.h"
#include "view/console/send_paths.h"

namespace console {

using transfer::TransferEnd;

namespace {

constexpr std::string_view kDetails =
    "Sends the files and folders to the copy of the program that listens on TCP port\n"
    "2904 at ADDRESS (a dotted IPv4 address or a host name of at most 15 characters).\n"
    "A folder is sent with everything in it; the receiver recreates it, with its\n"
    "empty folders, below its store directory. A file given by itself goes straight\n"
    "into the store directory.\n"
    "\n"
    "The status line is printed each time it changes; while the data go out a\n"
    "progress bar with the speed follows it on a terminal, and when the output is not\n"
    "a terminal the progress is printed as a line at every tenth. Error messages go\n"
    "to standard error.\n"
    "\n"
    "The exit status is 0 after \"Transfer complete.\" and 1 when the send failed, was\n"
    "cut short (\"Some files may not sent.\") or was ended with Ctrl-C.\n";

int RunSend(const std::vector<std::string>& arguments) {
  const CliCommand command = SendCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--to"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  const std::string address = parsed.Value("--to");
  if (address.empty()) return UsageError(command, "--to ADDRESS is required");
  std::wstring wide;
  if (!platform::MultiByteToWide(address, wide) || wide.size() > ids::kAddressChars)
    return UsageError(command, "ADDRESS must be at most 15 characters");
  if (parsed.operands.empty()) return UsageError(command, "nothing to send: give one or more paths");
  for (const std::string& path : parsed.operands) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
      return UsageError(command, "cannot send '" + path + "': no such file or directory");
  }

  // Set by the worker when the send has ended; a session ended by Ctrl-C before leaves it unset.
  auto result = std::make_shared<std::atomic<int>>(-1);
  ConsoleSession session;
  session.ready = [address, paths = parsed.operands, result](const win::Hwnd&) {
    std::thread([address, paths, result] {
      // Only a whole send is a success here: one cut short or ended by Stop is not.
      const int code =
          SendPaths(address, paths).end == TransferEnd::kComplete ? kExitOk : kExitFailure;
      result->store(code);
      EndConsole(code);
    }).detach();
  };
  RunConsole(session);
  const int code = result->load();
  return code < 0 ? kExitFailure : code;
}

}  // namespace

CliCommand SendCommand() {
  return CliCommand{"send", "--to ADDRESS PATH...",
                    "Send files and folders to the peer at ADDRESS.", kDetails, RunSend};
}

}  // namespace console
