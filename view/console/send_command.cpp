// `send [-q] [-v] --to ADDRESS PATH...`: one send of the paths to the peer, as the Send command
// makes it.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "discovery/address_text.h"
#include "discovery/local_address.h"
#include "discovery/wifi_peek.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "transfer/analysis.h"
#include "transfer/peer.h"
#include "transfer/sender.h"
#include "view/console/commands.h"
#include "view/console/console_view.h"
#include "view/console/interrupts.h"
#include "view/console/outcome_text.h"
#include "view/console/send_paths.h"

namespace console {

using discovery::Dotted;
using transfer::SendTally;
using transfer::SkippedEntry;
using transfer::SkipReasonText;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

constexpr std::string_view kDetails =
    "Sends the files and folders to the copy of the program that listens on TCP port\n"
    "2904 at ADDRESS, a dotted IPv4 address or a host name. A folder is sent with\n"
    "everything in it; the receiver recreates it, with its empty folders, below its\n"
    "store directory. A file given by itself goes straight into the store directory.\n"
    "A host name longer than the recipient field's 15 characters is looked up first\n"
    "and its address used.\n"
    "\n"
    "ADDRESS is looked up before anything is sent: when it is neither four dotted\n"
    "decimal numbers nor a host name that resolves, the send ends at once with\n"
    "\"Error!: Invalid address ADDRESS (reason)\" on standard error, such as \"(not four\n"
    "dotted decimal numbers)\" for 10.77.1 or \"(name not found)\".\n"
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
    "standard error; everything else to standard output. A failure is printed once:\n"
    "\"Error!: Connect error 111 (Connection refused)\" on standard error, not also as a\n"
    "status line.\n"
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

// The address the send goes to: the dotted address of the one given, which must be four dotted
// decimal numbers or a host name that resolves (a name longer than the desktop program's
// recipient field, 15 characters, could not be handed on as it stands). Empty after the
// "Invalid address" error: nothing is sent and no connection is tried.
std::string SendAddress(const std::string& given, ConsoleView& view) {
  std::uint32_t resolved = 0;
  std::string error;
  if (!transfer::ResolvePeerAddress(given, resolved, &error)) {
    view.Error(error);
    return {};
  }
  in_addr dotted{};
  dotted.s_addr = resolved;
  return Dotted(dotted);
}

// What was left out and the summary line, once the send has ended (or never began).
void PrintSummary(ConsoleView& view, const transfer::Send* send, const TransferOutcome& outcome,
                  std::uint32_t started) {
  const bool complete = outcome.end == TransferEnd::kComplete;
  SendTally tally;
  std::int64_t meant = 0, leftOut = 0;
  if (send) {
    tally = send->tally();
    const transfer::SendPlan& plan = send->plan();
    for (const SkippedEntry& skipped : plan.skippedList)
      view.PrintLine("Not sent: " + PrintablePath(skipped.path) + ": " +
                         SkipReasonText(skipped.reason),
                     true);
    meant = static_cast<std::int64_t>(plan.sendList.size());
    leftOut = static_cast<std::int64_t>(plan.skippedList.size());
  }
  // A send that never got to "Sending" took no time sending; the whole run is what it took.
  if (tally.milliseconds == 0) tally.milliseconds = platform::GetTickCount() - started;
  view.PrintLine(SendSummary(complete, tally.files, meant, tally.bytes, tally.milliseconds, leftOut),
                 !complete);
}

int RunSend(const std::vector<std::string>& arguments) {
  const CliCommand command = SendCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--to"}, {"-q", "-v"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  const std::string given = parsed.Value("--to");
  if (given.empty()) return UsageError(command, "--to ADDRESS is required");
  if (parsed.operands.empty()) return UsageError(command, "nothing to send: give one or more paths");
  for (const std::string& path : parsed.operands) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
      return UsageError(command, "cannot send '" + path + "': no such file or directory");
  }

  // Before any thread starts, so that every thread leaves the signals to it.
  Interrupts interrupts;
  ConsoleView view(stdout, stderr, isatty(STDOUT_FILENO) == 1);
  view.ShowProgress(!parsed.Has("-q"));
  // Every start of the program looks for this computer's own address first; the wireless
  // adapter test it runs prints its lines with -v.
  discovery::PrintAdapterDiagnostics(parsed.Has("-v"));
  std::string own;
  discovery::GetLocalAddress(own);

  const std::uint32_t started = platform::GetTickCount();
  // An address that is no address ends the command before anything of the send begins: its
  // error is all there is to say.
  const std::string address = SendAddress(given, view);
  if (address.empty()) return kExitFailure;
  view.LeaveErrorStatusesToErrors(true);
  transfer::Send send(view, SendRequestFor(address, parsed.operands));
  view.OnEnded([&interrupts](transfer::Side, const TransferOutcome&) { interrupts.Wake(); });
  send.Start();
  // Ctrl-C is Stop: the send ends as a stopped one, which its peer can tell from a whole one.
  // A second Ctrl-C ends the program at once (the send, stopped already, is only joined).
  int signalled = 0;
  for (int caught; (caught = interrupts.Next()) != 0;) {
    if (signalled != 0) return ExitForSignal(caught);
    signalled = caught;
    send.Stop();
    view.FailureStatus("Canceled.");
  }
  // Its end has been told; this waits for the thread to let go of the plan and the tally.
  send.WaitForEnd(std::chrono::hours(1));
  const TransferOutcome outcome = send.outcome().value_or(
      TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped});
  PrintSummary(view, &send, outcome, started);
  if (outcome.end == TransferEnd::kComplete) return kExitOk;
  return signalled != 0 ? ExitForSignal(signalled) : kExitFailure;
}

}  // namespace

CliCommand SendCommand() {
  return CliCommand{"send", "[-q] [-v] --to ADDRESS PATH...",
                    "Send files and folders to the peer at ADDRESS.", kDetails, RunSend};
}

}  // namespace console
