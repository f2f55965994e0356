// `receive [--once] [-q] [-v] [--store DIR] [--on-conflict replace|keep-both] [--trusted-only]`: the receiving
// server of the desktop program, storing into DIR, or into the default store folder below the
// user's download directory.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/settings.h"
#include "discovery/datagram.h"
#include "discovery/discovery.h"
#include "discovery/local_address.h"
#include "discovery/wifi_peek.h"
#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/settings_file.h"
#include "platform/translation.h"
#include "platform/user_dirs.h"
#include "transfer/peer.h"
#include "transfer/receiver.h"
#include "view/console/commands.h"
#include "view/console/console_link.h"
#include "view/console/console_view.h"
#include "view/console/interrupts.h"

namespace console {

using transfer::ServerStart;
using transfer::Side;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

// How long Ctrl-C waits for a transfer it breaks off to put its partial file aside.
constexpr std::chrono::seconds kBreakOffLimit{2};

constexpr std::string_view kDetails = QT_TRANSLATE_NOOP(
    "Console",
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
    "  --on-conflict replace|keep-both\n"
    "               what a whole file does when its name is taken: replace what\n"
    "               holds it, or go beside it as \"NAME (1).EXT\", \"NAME (2).EXT\", ...\n"
    "  --once       end after the first transfer, with its outcome as exit status\n"
    "  -q           no progress bar or progress lines\n"
    "  -v           also print the wireless adapter test's diagnostic lines\n"
    "  --trusted-only  take transfers only from paired computers over the secure link\n"
    "\n"
    "Between two copies of the program transfers go over the secure link (TLS 1.3,\n"
    "each copy with its own certificate); other peers are served with the plain\n"
    "protocol unless --trusted-only is given. A paired computer that sends without\n"
    "encryption, or with another certificate, is refused. When standard input is a\n"
    "terminal, a pairing request (\"halcyonparcels-cli pair\" on the other computer)\n"
    "shows its code and waits for y; otherwise it is refused.\n"
    "\n"
    "When port 2904 is taken (\"Error!: Error bind 98 (Address already in use)\"), a\n"
    "line after \"Cannot start server\" names what usually holds it: another copy of\n"
    "the program, or the user service halcyonparcels-receive.\n"
    "\n"
    "Without --on-conflict, the desktop program's setting decides, read at each\n"
    "transfer: names are kept both when \"KeepBothNames\" is on in its settings\n"
    "file, else replaced. A transfer larger than the store folder's free room is\n"
    "refused before anything is stored: \"Not enough room in the store folder\n"
    "(needs SIZE, SIZE free)\".\n"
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
    "missing; its path is printed first, as \"Store: DIR\".\n");

// After "Cannot start server" when the transfer port is taken: most often by a receiver of this
// program already, a second `receive` or the user service that dist/ installs.
constexpr const char* kPortTakenHint = QT_TRANSLATE_NOOP(
    "Console",
    "Another copy of the program may be receiving on this port already: a desktop\n"
    "window, another \"halcyonparcels-cli receive\", or the user service (see\n"
    "\"systemctl --user status halcyonparcels-receive\").");

// The store directory as an absolute, normalised path without a trailing separator; an
// error text when it cannot serve. It is held to what the desktop program's store path field
// holds, so that a folder serves both alike.
std::string StoreDirectory(const std::string& given, std::string& native) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(given, error);
  if (error)
    return platform::FillIn(i18n::Tr("Console", "cannot resolve '%1': %2"),
                            {given, error.message()});
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  if (!std::filesystem::is_directory(text, error))
    return platform::FillIn(i18n::Tr("Console", "'%1' is not a directory"), {given});
  std::wstring wide;
  if (!platform::MultiByteToWide(text, wide))
    return platform::FillIn(
        i18n::Tr("Console", "'%1' is not a valid name in this locale's encoding"), {given});
  if (wide.size() > platform::kPathChars)
    return platform::FillIn(i18n::Tr("Console", "the path of '%1' is longer than 259 characters"),
                            {given});
  native = text;
  return {};
}

// The desktop program's "AskBeforeReceiving" setting, read at each transfer as the desktop
// program reads it: on when the value is "true", "yes", "on" or "1" in any letter case. The
// value is a UTF-16 text of at most 32 bytes, of which the first 15 units count.
bool DesktopSwitch(const char* name) {
  constexpr std::size_t kSwitchBytes = 32;
  std::vector<platform::SettingsValue> values;
  return platform::ReadSettingsKey(platform::SettingsDirectory(),
                                   platform::WideToUtf8(app::kSettingsKeyPath), values) &&
         platform::SwitchIsOn(values, name, kSwitchBytes);
}

bool AskBeforeReceiving() { return DesktopSwitch("AskBeforeReceiving"); }

// The desktop program's "KeepBothNames" setting, read the same way.
transfer::NameTaken DesktopNameTaken() {
  return DesktopSwitch("KeepBothNames") ? transfer::NameTaken::kKeepBoth
                                        : transfer::NameTaken::kReplace;
}

// With --once, the connection that ends the program: a transfer, not an announcement and not
// one refused while another was being received.
bool EndsOnce(const TransferOutcome& outcome) {
  return outcome.end != TransferEnd::kAddress && outcome.reason != TransferReason::kBusy;
}

int RunReceive(const std::vector<std::string>& arguments) {
  const CliCommand command = ReceiveCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--store", "--on-conflict"},
                                                 {"--once", "-q", "-v", "--trusted-only"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  if (!parsed.operands.empty())
    return UsageError(command, platform::FillIn(i18n::Tr("Console", "unexpected argument '%1'"),
                                                {parsed.operands.front()}));
  const std::string onConflict = parsed.Value("--on-conflict");
  if (parsed.Has("--on-conflict") && onConflict != "replace" && onConflict != "keep-both")
    return UsageError(
        command,
        platform::FillIn(i18n::Tr("Console", "--on-conflict takes replace or keep-both, not '%1'"),
                         {onConflict}));
  std::string store;
  std::string defaultFolder;
  if (parsed.Value("--store").empty()) {
    defaultFolder = platform::DefaultStoreDirectory();
    if (!platform::MakeDirectories(defaultFolder, platform::kStoreDirectoryMode)) {
      std::fprintf(stderr, "halcyonparcels-cli receive: %s\n",
                   platform::FillIn(i18n::Tr("Console", "cannot create the store folder '%1'"),
                                    {defaultFolder})
                       .c_str());
      return kExitFailure;
    }
    const std::string problem = StoreDirectory(defaultFolder, store);
    if (!problem.empty()) {
      std::fprintf(stderr, "halcyonparcels-cli receive: %s\n", problem.c_str());
      return kExitFailure;
    }
  } else {
    const std::string problem = StoreDirectory(parsed.Value("--store"), store);
    if (!problem.empty()) return UsageError(command, problem);
  }

  // Before any thread starts, so that every thread leaves the signals to it.
  Interrupts interrupts;
  ConsoleView view(stdout, stderr, isatty(STDOUT_FILENO) == 1);
  view.ShowProgress(!parsed.Has("-q"));
  if (!defaultFolder.empty())
    view.PrintLine(platform::FillIn(i18n::Tr("Console", "Store: %1"), {defaultFolder}), false);
  // The store folder is set before the receiver listens, so that no transfer arriving at once
  // finds none.
  view.SetStoreRoot(store);
  view.SetConsentWanted(AskBeforeReceiving);
  if (onConflict == "replace")
    view.SetWhenNameTaken([] { return transfer::NameTaken::kReplace; });
  else if (onConflict == "keep-both")
    view.SetWhenNameTaken([] { return transfer::NameTaken::kKeepBoth; });
  else
    view.SetWhenNameTaken(DesktopNameTaken);
  view.RecordReceives(true);
  const bool once = parsed.Has("--once");
  std::atomic<int> onceCode{-1};
  view.OnEnded([&](Side side, const TransferOutcome& outcome) {
    if (!once || side != Side::kReceive || !EndsOnce(outcome)) return;
    int none = -1;
    if (onceCode.compare_exchange_strong(none, outcome.end == TransferEnd::kComplete ? kExitOk
                                                                                      : kExitFailure))
      interrupts.Wake();
  });
  // This computer's own address, which the announcements carry, is looked up first, as at every
  // start of the program; the wireless adapter test it runs prints its lines with -v.
  discovery::PrintAdapterDiagnostics(parsed.Has("-v"));
  std::string own;
  if (discovery::GetLocalAddress(own)) view.SetOwnAddress(own.substr(0, transfer::kAddressChars));

  transfer::ReceiverOptions options;
  options.link = ConsoleLink();
  if (parsed.Has("--trusted-only")) {
    if (!options.link) return kExitFailure;
    options.link->SetSecureOnly(true);
    options.link->SetPairedOnly(true);
  }
  TerminalQuestion question;
  if (isatty(STDIN_FILENO) == 1)
    view.SetPairingAnswer([&question](const transfer::PairingRequest& request,
                                      transfer::PairingReply reply) {
      question.Ask(platform::FillIn(i18n::Tr("Console", "Pairing request from %1 (%2)."),
                                    {request.peer, Local(request.proposedName)}) +
                       "\n" + platform::FillIn(i18n::Tr("Console", "Code: %1"), {request.code}) +
                       "\n" +
                       i18n::Tr("Console", "Does the other computer show the same code? [y/N]") +
                       " ",
                   request.withdrawn,
                   [reply](bool yes, const std::string&) { reply(yes, {}); });
    });
  transfer::Receiver receiver(view, options);
  // "Server starting", then "Server running", or the error and "Cannot start server", after
  // which a console has nothing left to do.
  const ServerStart start = receiver.Start();
  if (!start.listening) {
    if (start.failed == transfer::ServerStartStep::kBind && start.error == EADDRINUSE)
      view.PrintLine(i18n::Tr("Console", kPortTakenHint), true);
    return kExitFailure;
  }
  // Discovery starts only once the server listens, and "notify" goes out then: every peer that
  // hears it answers with an announcement at once, which must find the server listening.
  discovery::Discovery discovery(view);
  discovery.Start();
  const std::string shown = view.OwnAddress();
  view.PrintLine(platform::FillIn(i18n::Tr("Console", "Your IP: %1"),
                                  {shown.empty() ? i18n::Tr("Console", "none") : shown}),
                 false);
  discovery.Send(discovery::kCommandNotify);

  // Ctrl-C ends the program with 0, or, with --once, with 130 before the transfer has ended.
  const int caught = interrupts.Next();
  int code = onceCode.load();
  if (caught != 0) code = once ? ExitForSignal(caught) : kExitOk;
  if (code < 0) code = kExitFailure;
  // A transfer that Ctrl-C breaks off keeps what arrived of its file cut short as NAME.part.
  receiver.StopReceiving(kBreakOffLimit);
  discovery.Stop();
  receiver.Close();
  return code;
}

}  // namespace

CliCommand ReceiveCommand() {
  return CliCommand{"receive",
                    "[--once] [-q] [-v] [--store DIR] [--on-conflict replace|keep-both] "
                    "[--trusted-only]",
                    QT_TRANSLATE_NOOP("Console", "Receive transfers into DIR until Ctrl-C."),
                    kDetails, RunReceive};
}

}  // namespace console
