// `discover [--wait SECONDS]`: asks the network for the running copies, as Request IP does, and
// lists the address of each one that answers.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "discovery/discover_peers.h"
#include "discovery/discovery.h"
#include "platform/translation.h"
#include "transfer/events.h"
#include "transfer/port.h"
#include "view/console/commands.h"

namespace console {

using discovery::DiscoverPeers;
using transfer::kTransferPort;

namespace {

constexpr int kDefaultWaitSeconds = 3;
constexpr int kLongestWaitSeconds = 3600;

// The waits named here, 3 and 1 to 3600, are plain text: they and the message for a bad --wait
// must change along with the two constants above. QT_TRANSLATE_NOOP only marks the text for
// translation and leaves it as it is.
constexpr std::string_view kDetails = QT_TRANSLATE_NOOP(
    "Console",
    "Multicasts \"request\" (UDP group 239.123.126.129, port 2904) on every network\n"
    "adapter and listens on TCP port 2904 for the address announcements with which\n"
    "running copies of the program answer, for 3 seconds or the SECONDS given\n"
    "(1 to 3600). Each peer's address is printed on standard output as soon as its\n"
    "answer arrives, one address a line and each address once, also when a copy\n"
    "answers on several adapters.\n"
    "\n"
    "A copy that hears the request puts this computer's address into its recipient\n"
    "field, as for the desktop program's Request IP.\n"
    "\n"
    "The exit status is 0 once the wait is over, also when no copy answered; then\n"
    "\"No peers answered.\" is written to standard error. It is 1 when TCP port 2904\n"
    "cannot be listened on (a copy of the program, or 'receive', runs on this\n"
    "computer and takes the answers itself) or when no network adapter has an\n"
    "address to ask on. Discovery prints its failures on standard output.\n");

// 1 to kLongestWaitSeconds; 0 when `text` is no such number.
int WaitSeconds(const std::string& text) {
  // The limit of four characters keeps the number at 9999 or less, far from overflow. It counts
  // leading zeros too: "0060" gives 60, while "00060" is refused.
  if (text.empty() || text.size() > 4) return 0;
  int seconds = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    // Digits come in from the left: "45" goes from 0 to 4, then 4 * 10 + 5 = 45.
    seconds = seconds * 10 + (c - '0');
  }
  // "3600" passes; "3601" gives 0, the same as a typed "0", so the caller refuses both with one
  // test.
  return seconds <= kLongestWaitSeconds ? seconds : 0;
}

// Discovery's listeners answer the peers that ask meanwhile, as every copy does; nothing of
// theirs is shown, since the addresses found are the whole of this command's output. This
// computer's own address is not looked up, so the answers carry none.
class QuietEvents final : public transfer::Events {
 public:
  void Status(const std::string&) override {}
  void Progress(int) override {}
  void Busy(bool) override {}
  void Error(const std::string&) override {}
  std::string StoreRoot() override { return {}; }
};

// Returns the failure status so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "halcyonparcels-cli discover: %s\n", message.c_str());
  return kExitFailure;
}

int RunDiscover(const std::vector<std::string>& arguments) {
  const CliCommand command = DiscoverCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--wait"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  if (!parsed.operands.empty())
    return UsageError(command, platform::FillIn(i18n::Tr("Console", "unexpected argument '%1'"),
                                                {parsed.operands.front()}));
  int seconds = kDefaultWaitSeconds;
  // Has tells an absent option, which keeps the default, from one given with a bad value, which
  // ends as a usage error.
  if (parsed.Has("--wait")) {
    seconds = WaitSeconds(parsed.Value("--wait"));
    if (seconds == 0)
      return UsageError(command,
                        i18n::Tr("Console", "--wait takes a whole number of seconds, 1 to 3600"));
  }

  // Declared before the discovery object that is built on it: locals are destroyed in reverse
  // order, so the events outlive it.
  QuietEvents events;
  discovery::Discovery discovery(events);
  if (discovery.Start().sockets == 0)
    return Fail(i18n::Tr("Console", "no network adapter has an address to ask on"));
  std::vector<std::string> peers;
  const bool listened = DiscoverPeers(discovery, std::chrono::seconds(seconds), peers,
                                      kTransferPort, [](const std::string& peer) {
                                        std::printf("%s\n", peer.c_str());
                                        // Flushed at each peer, since standard output to a pipe or
                                        // file is fully buffered and would hold the addresses
                                        // back.
                                        std::fflush(stdout);
                                        return true;
                                      });
  discovery.Stop();
  // The list can also be empty for want of a listener, so this test comes before the one for no
  // answers.
  if (!listened)
    return Fail(i18n::Tr("Console",
                         "cannot listen on TCP port 2904 for the answers; is a copy of the "
                         "program running on this computer?"));
  if (peers.empty())
    std::fprintf(stderr, "%s\n", i18n::Tr("Console", "No peers answered.").c_str());
  return kExitOk;
}

}  // namespace

// RunDiscover is part of the value returned and itself calls this function for its usage errors;
// that does not recurse, because this only builds the value.
CliCommand DiscoverCommand() {
  return CliCommand{
      "discover", "[--wait SECONDS]",
      QT_TRANSLATE_NOOP("Console", "List the peers on the network that answer a request."),
      kDetails, RunDiscover};
}

}  // namespace console
