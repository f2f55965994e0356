// `send [-q] [-v] --to ADDRESS PATH...`: one send of the paths to the peer, as the Send command
// makes it.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/state.h"
#include "app/status.h"
#include "discovery/address_text.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/http_socket.h"
#include "resources/ids.h"
#include "transfer/analysis.h"
#include "transfer/peer.h"
#include "view/console/commands.h"
#include "view/console/console_session.h"
#include "view/console/outcome_text.h"
#include "view/console/send_paths.h"
#include "window/window.h"

namespace console {

using app::AppState;
using app::MainWindowItself;
using app::ShowError;
using discovery::Dotted;
using transfer::InvalidAddressText;
using transfer::SendTally;
using transfer::SkippedEntry;
using transfer::SkipReasonText;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;
using transfer::kTransferPort;

namespace {

constexpr std::string_view kDetails =
    "Sends the files and folders to the copy of the program that listens on TCP port\n"
    "2904 at ADDRESS, a dotted IPv4 address or a host name. A folder is sent with\n"
    "everything in it; the receiver recreates it, with its empty folders, below its\n"
    "store directory. A file given by itself goes straight into the store directory.\n"
    "A host name longer than the recipient field's 15 characters is looked up first\n"
    "and its address used.\n"
    "\n"
    "Names that the transfer protocol cannot carry are left out: a name holding a\n"
    "line feed, a carriage return or \"\\\", and a name or folder path longer than 260\n"
    "bytes in UTF-8 (a folder with everything in it). So are FIFOs, devices and\n"
    "sockets, folders that cannot be listed, and a file that would make the total\n"
    "size pass 2^63 - 1 bytes. Each is named on standard error with the reason, and\n"
    "the send then ends with \"Some files may not sent.\".\n"
    "\n"
    "The status line is printed each time it changes; while the data go out a\n"
    "progress bar with the speed follows it on a terminal, and when the output is not\n"
    "a terminal the progress is printed as a line at every tenth. A summary line\n"
    "ends the send (\"Sent 3 files, 12.4 MB in 0.8 s (15.5 MB/s)\"). Statuses that say\n"
    "something was not done (\"Some files may not sent.\", \"Canceled.\"), the paths\n"
    "left out, error messages and the summary of a send that was not complete go to\n"
    "standard error; everything else to standard output.\n"
    "\n"
    "Options:\n"
    "  --to ADDRESS  the receiving computer (required)\n"
    "  -q            no progress bar or progress lines\n"
    "  -v            also print the wireless adapter test's diagnostic lines\n"
    "\n"
    "Ctrl-C stops the send as the Stop command does (\"Canceled.\"); a second Ctrl-C\n"
    "ends the program at once.\n"
    "\n"
    "The exit status is 0 after \"Transfer complete.\", 130 after Ctrl-C, and 1 when\n"
    "the send failed or was not complete (\"Some files may not sent.\").\n";

// The address the recipient field gets: the one given, or, for a host name too long for the
// field, the dotted address it resolves to. False after the "Invalid address" error box.
bool FieldAddress(const std::string& given, std::string& address) {
  std::wstring wide;
  platform::MultiByteToWide(given, wide);
  address = given;
  if (wide.size() <= ids::kAddressChars) return true;
  std::uint32_t resolved = 0;
  int error = 0;
  if (!platform::ResolveIpv4(given, resolved, error)) {
    ShowError(InvalidAddressText(given, error));
    return false;
  }
  in_addr dotted{};
  dotted.s_addr = resolved;
  address = Dotted(dotted);
  return true;
}

// The work of the send, on a worker thread: the send itself, then what was left out and the
// summary. The exit status.
int Send(const std::string& given, const std::vector<std::string>& paths,
         const std::atomic<int>& signalled) {
  const std::uint32_t started = platform::GetTickCount();
  std::string address;
  TransferOutcome outcome{TransferEnd::kFailed, TransferReason::kConnectFailed};
  SendTally tally;
  if (FieldAddress(given, address)) outcome = SendPaths(address, paths, kTransferPort, &tally);
  const bool complete = outcome.end == TransferEnd::kComplete;
  // The lists stay as the send left them; no other send runs in this process.
  const AppState& s = app::State();
  for (const SkippedEntry& skipped : s.skippedList)
    ConsolePrint("Not sent: " + PrintablePath(skipped.path) + ": " + SkipReasonText(skipped.reason),
                 true);
  // A send that never got to "Sending" took no time sending; the whole run is what it took.
  if (tally.milliseconds == 0) tally.milliseconds = platform::GetTickCount() - started;
  ConsolePrint(SendSummary(complete, tally.files, static_cast<std::int64_t>(s.sendList.size()),
                           tally.bytes, tally.milliseconds,
                           static_cast<std::int64_t>(s.skippedList.size())),
               !complete);
  if (complete) return kExitOk;
  return signalled.load() != 0 ? ExitForSignal(signalled.load()) : kExitFailure;
}

int RunSend(const std::vector<std::string>& arguments) {
  const CliCommand command = SendCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--to"}, {"-q", "-v"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  const std::string address = parsed.Value("--to");
  if (address.empty()) return UsageError(command, "--to ADDRESS is required");
  if (parsed.operands.empty()) return UsageError(command, "nothing to send: give one or more paths");
  for (const std::string& path : parsed.operands) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
      return UsageError(command, "cannot send '" + path + "': no such file or directory");
  }
  app::State().printAdapterDiagnostics.store(parsed.Has("-v"));

  // Set by the worker when the send has ended; a session ended by a second Ctrl-C leaves it.
  auto result = std::make_shared<std::atomic<int>>(-1);
  auto signalled = std::make_shared<std::atomic<int>>(0);
  ConsoleSession session;
  session.progress = !parsed.Has("-q");
  session.ready = [address, paths = parsed.operands, result, signalled](const win::Hwnd&) {
    std::thread([address, paths, result, signalled] {
      const int code = Send(address, paths, *signalled);
      result->store(code);
      EndConsole(code);
    }).detach();
  };
  // Ctrl-C is Stop: the send ends as a stopped one, which its peer can tell from a whole one,
  // and the worker then ends the session.
  session.interrupted = [signalled](int signal) {
    signalled->store(signal);
    win::PostCommand(MainWindowItself(), ids::kIdcStop);
  };
  const int ended = RunConsole(session);
  const int code = result->load();
  if (code >= 0) return code;
  return ended > 0 ? ended : kExitFailure;
}

}  // namespace

CliCommand SendCommand() {
  return CliCommand{"send", "[-q] [-v] --to ADDRESS PATH...",
                    "Send files and folders to the peer at ADDRESS.", kDetails, RunSend};
}

}  // namespace console
