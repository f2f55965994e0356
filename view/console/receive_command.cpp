// `receive --store DIR`: the receiving server of the main window, storing into DIR.
#include <filesystem>
#include <thread>

#include "platform/codepage.h"
#include "platform/window/window.h"
#include "resources/ids.h"
#include "transfer/receiver.h"
#include "view/console/commands.h"
#include "view/console/console_session.h"

namespace {

// The store path field holds at most this many characters.
constexpr std::size_t kStorePathChars = 259;

constexpr std::string_view kDetails =
    "Listens on TCP port 2904 on every local address until Ctrl-C and stores each\n"
    "transfer that a peer sends below DIR: its folders are created, a file of the same\n"
    "name is replaced, and a file cut short by the sender is kept with what arrived.\n"
    "One transfer is received at a time; a connection that arrives meanwhile is\n"
    "closed. An address announcement from a peer is shown as \"Recepient IP received\".\n"
    "\n"
    "The status line is printed each time it changes; while a transfer arrives a\n"
    "progress bar follows it on a terminal, and when the output is not a terminal\n"
    "the progress is printed as a line at every tenth. Error messages go to standard\n"
    "error. Ctrl-C (or SIGTERM) ends the program with exit status 0, also in the\n"
    "middle of a transfer, whose partly received file then stays.\n"
    "\n"
    "DIR must be an existing directory. It serves this run only; the desktop\n"
    "program's store directory setting is left as it is.\n";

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
  if (wide.size() > kStorePathChars)
    return "the path of '" + given + "' is longer than 259 characters";
  return {};
}

int RunReceive(const std::vector<std::string>& arguments) {
  const CliCommand command = ReceiveCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--store"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  if (!parsed.operands.empty())
    return UsageError(command, "unexpected argument '" + parsed.operands.front() + "'");
  if (parsed.Value("--store").empty()) return UsageError(command, "--store DIR is required");
  std::wstring store;
  const std::string problem = StoreDirectory(parsed.Value("--store"), store);
  if (!problem.empty()) return UsageError(command, problem);

  ConsoleSession session;
  // The server starts only once the store path is in its field, so that no transfer arriving
  // at once finds the field empty.
  session.ready = [store](const win::Hwnd& main) {
    win::SetDlgItemText(main, ids::kIdcStorePath, store);
    std::thread([] { ServerThread(); }).detach();
  };
  session.onStatus = [](const std::wstring& status) {
    // On a console nothing is left to do once the server cannot listen.
    if (status == L"Cannot start server") EndConsole(kExitFailure);
  };
  const int code = RunConsole(session);
  return code < 0 ? kExitFailure : code;
}

}  // namespace

CliCommand ReceiveCommand() {
  return CliCommand{"receive", "--store DIR", "Receive transfers into DIR until Ctrl-C.",
                    kDetails, RunReceive};
}
