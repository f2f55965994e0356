// `receive [--once] [-q] [-v] [--store DIR]`: the receiving server of the main window, storing
// into DIR, or into the default store folder below the user's download directory.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

#include "app/state.h"
#include "app/status.h"
#include "discovery/discovery.h"
#include "platform/codepage.h"
#include "platform/user_dirs.h"
#include "resources/ids.h"
#include "transfer/receiver.h"
#include "view/console/commands.h"
#include "view/console/console_discovery.h"
#include "view/console/console_session.h"
#include "view/console/outcome_text.h"
#include "window/window.h"

namespace console {

using app::GetMainField;
using discovery::SendDiscovery;
using discovery::StopDiscovery;
using discovery::kCommandNotify;
using transfer::ReceiverSeams;
using transfer::RunServer;
using transfer::ServerStart;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;
using transfer::kTransferPort;

namespace {

// The store path field holds at most this many characters, the own address field this many.
// Binding and listening do not block; this only keeps a server that never settles from holding
// the console for good.
constexpr std::chrono::seconds kListenLimit{10};
// How long Ctrl-C waits for a transfer it breaks off to put its partial file aside.
constexpr std::chrono::seconds kBreakOffLimit{2};

constexpr std::string_view kDetails =
    "Listens on TCP port 2904 on every local address until Ctrl-C and stores each\n"
    "transfer that a peer sends below DIR: its folders are created, a file of the same\n"
    "name is replaced by a complete one only, and what arrived of a file cut short\n"
    "is kept as NAME.part beside it.\n"
    "One transfer is received at a time; a connection that arrives meanwhile is\n"
    "closed.\n"
    "\n"
    "Peers find this computer as they find the desktop program. Once the server\n"
    "listens, the line \"Your IP: ADDRESS\" shows this computer's own address: that of\n"
    "its wireless network adapter, else that of the adapter of the default route,\n"
    "else that of the first adapter that is up (\"Your IP: none\" when no adapter has\n"
    "an address). Then \"notify\" is multicast (UDP group 239.123.126.129, port 2904) on\n"
    "every network adapter. A peer that hears it, or that sends \"notify\" or\n"
    "\"request\" itself, gets an address announcement with the own address; an\n"
    "announcement from a peer is shown as \"Recepient IP received\". Discovery prints\n"
    "its failures on standard output; the wireless adapter test's log lines are\n"
    "printed there too with -v.\n"
    "\n"
    "The status line is printed each time it changes; while a transfer arrives a\n"
    "progress bar follows it on a terminal, and when the output is not a terminal\n"
    "the progress is printed as a line at every tenth. When a transfer has ended, one\n"
    "line tells its peer and outcome: \"Transfer from 10.0.0.5: complete\" on\n"
    "standard output, or, on standard error, \"not complete\" or \"refused\" with the\n"
    "reason. Statuses that say something was not done (\"Some files may not\n"
    "received.\") and error messages go to standard error as well.\n"
    "\n"
    "Options:\n"
    "  --store DIR  store the transfers below DIR\n"
    "  --once       end after the first transfer, with its outcome as exit status\n"
    "  -q           no progress bar or progress lines\n"
    "  -v           also print the wireless adapter test's diagnostic lines\n"
    "\n"
    "Ctrl-C (or SIGTERM) ends the program with exit status 0, also in the middle of a\n"
    "transfer, whose partly received file then stays as NAME.part. With --once the\n"
    "exit status is 0 when that transfer was complete, 1 when it was not, and 130\n"
    "after Ctrl-C.\n"
    "\n"
    "DIR must be an existing directory. It serves this run only; the desktop\n"
    "program's store directory setting is left as it is. Without --store, transfers\n"
    "go to the folder Halcyonparcels in the download directory (XDG_DOWNLOAD_DIR in\n"
    "$XDG_CONFIG_HOME/user-dirs.dirs, else ~/Downloads), which is created when it is\n"
    "missing; its path is printed first, as \"Store: DIR\".\n";

// The store directory as an absolute, normalised path without a trailing separator; an
// error text when it cannot serve.
std::string StoreDirectory(const std::string& given, std::wstring& wide) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(given, error);
  if (error) return "cannot resolve '" + given + "': " + error.message();
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  if (!std::filesystem::is_directory(text, error)) return "'" + given + "' is not a directory";
  if (!platform::MultiByteToWide(text, wide))
    return "'" + given + "' is not a valid name in this locale's encoding";
  if (wide.size() > ids::kStorePathChars)
    return "the path of '" + given + "' is longer than 259 characters";
  return {};
}

// The line that tells how one connection ended; nothing for an address announcement, which
// the status line reports.
void PrintTransferEnd(const std::string& peer, const TransferOutcome& outcome) {
  const std::string from = "Transfer from " + (peer.empty() ? std::string("?") : peer) + ": ";
  switch (outcome.end) {
    case TransferEnd::kAddress:
      return;
    case TransferEnd::kComplete:
      ConsolePrint(from + "complete", false);
      return;
    case TransferEnd::kPartial:
      ConsolePrint(from + "not complete (" + ReasonText(outcome.reason) + ")", true);
      return;
    case TransferEnd::kFailed:
      ConsolePrint(from + "refused (" + ReasonText(outcome.reason) + ")", true);
      return;
    case TransferEnd::kCancelled:
      ConsolePrint(from + "stopped", true);
      return;
  }
}

// With --once, the connection that ends the program: a transfer, not an announcement and not
// one refused while another was being received.
bool EndsOnce(const TransferOutcome& outcome) {
  return outcome.end != TransferEnd::kAddress && outcome.reason != TransferReason::kBusy;
}

int RunReceive(const std::vector<std::string>& arguments) {
  const CliCommand command = ReceiveCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--store"}, {"--once", "-q", "-v"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  if (!parsed.operands.empty())
    return UsageError(command, "unexpected argument '" + parsed.operands.front() + "'");
  std::wstring store;
  if (parsed.Value("--store").empty()) {
    const std::string folder = platform::DefaultStoreDirectory();
    if (!platform::MakeDirectories(folder, platform::kStoreDirectoryMode)) {
      std::fprintf(stderr, "halcyonparcels-cli receive: cannot create the store folder '%s'\n",
                   folder.c_str());
      return kExitFailure;
    }
    const std::string problem = StoreDirectory(folder, store);
    if (!problem.empty()) {
      std::fprintf(stderr, "halcyonparcels-cli receive: %s\n", problem.c_str());
      return kExitFailure;
    }
    std::printf("Store: %s\n", folder.c_str());
    std::fflush(stdout);
  } else {
    const std::string problem = StoreDirectory(parsed.Value("--store"), store);
    if (!problem.empty()) return UsageError(command, problem);
  }

  app::State().printAdapterDiagnostics.store(parsed.Has("-v"));
  const bool once = parsed.Has("--once");
  // Made once and never freed: connection threads may still use it when the session ends.
  auto* seams = new ReceiverSeams;
  seams->peerEnded = [once, ended = std::make_shared<std::atomic<bool>>(false)](
                         const std::string& peer, const TransferOutcome& outcome) {
    PrintTransferEnd(peer, outcome);
    if (once && EndsOnce(outcome) && !ended->exchange(true))
      EndConsole(outcome.end == TransferEnd::kComplete ? kExitOk : kExitFailure);
  };

  ConsoleSession session;
  session.progress = !parsed.Has("-q");
  if (once) session.interrupted = [](int signal) { EndConsole(ExitForSignal(signal)); };
  // The server starts only once the store path is in its field, so that no transfer arriving
  // at once finds the field empty or holding the desktop program's store directory. For the
  // same reason the main window's own "notify" cannot serve: it goes out while nothing listens
  // yet, and every peer that heard it would have its announcement refused. So discovery is set
  // up only once the server listens, and "notify" is sent then (the main window's sends nothing
  // while there is no discovery socket).
  session.ready = [store, seams](const win::Hwnd& main) {
    win::SetDlgItemText(main, ids::kIdcStorePath, store);
    auto settled = std::make_shared<std::promise<bool>>();
    std::future<bool> serverSettled = settled->get_future();
    std::thread([settled, seams] {
      const ServerStart start = RunServer(kTransferPort, seams, [settled](const ServerStart& s) {
        settled->set_value(s.listening);
      });
      // On a console nothing is left to do once the server cannot listen; its error box and
      // "Cannot start server" have been shown by now.
      if (!start.listening) EndConsole(kExitFailure);
    }).detach();
    if (serverSettled.wait_for(kListenLimit) != std::future_status::ready || !serverSettled.get())
      return;
    StartConsoleDiscovery();
    // The main window's initialisation put GetLocalAddress's answer into the field; the
    // announcements send what it holds.
    const std::string own = platform::WideToUtf8(GetMainField(ids::kIdcOwnIp, ids::kAddressChars));
    std::printf("Your IP: %s\n", own.empty() ? "none" : own.c_str());
    std::fflush(stdout);
    SendDiscovery(kCommandNotify);
  };
  const int code = RunConsole(session);
  transfer::StopReceiving(kBreakOffLimit);
  StopDiscovery();
  return code < 0 ? kExitFailure : code;
}

}  // namespace

CliCommand ReceiveCommand() {
  return CliCommand{"receive", "[--once] [-q] [-v] [--store DIR]",
                    "Receive transfers into DIR until Ctrl-C.", kDetails, RunReceive};
}

}  // namespace console
