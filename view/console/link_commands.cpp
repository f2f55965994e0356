// `pair ADDRESS`, `peers` and `unpair NAME`: the computers this user trusts over the secure
// link, kept in the data folder that the desktop program shares.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/translation.h"
#include "transfer/secure/pairing.h"
#include "view/console/commands.h"
#include "view/console/console_link.h"
#include "view/console/console_view.h"
#include "view/console/interrupts.h"

namespace console {

namespace {

// Held untranslated: a constexpr initialiser cannot look up a translation, which depends on the
// language at run time, so QT_TRANSLATE_NOOP only marks the text.
constexpr std::string_view kPairDetails = QT_TRANSLATE_NOOP(
    "Console",
    "Connects to the copy of the program at ADDRESS (its desktop window, or\n"
    "\"halcyonparcels-cli receive\" on a terminal) and pairs with it: both\n"
    "computers show the same six-digit code, derived from both certificates. When\n"
    "the codes match, answer y here and confirm on the other computer too; it is\n"
    "then kept as a trusted computer under the name it gives itself (or NAME).\n"
    "A trusted computer is recognised by its certificate: one that later shows\n"
    "another certificate, or answers without encryption, is refused until it is\n"
    "unpaired.\n"
    "\n"
    "Options:\n"
    "  --name NAME  keep the peer under NAME\n");

constexpr std::string_view kPeersDetails = QT_TRANSLATE_NOOP(
    "Console",
    "Lists the trusted computers: name, the start of the certificate's fingerprint,\n"
    "the addresses it was last seen at, and \"always accept\" when its transfers skip\n"
    "the question before receiving.\n");

constexpr std::string_view kUnpairDetails = QT_TRANSLATE_NOOP(
    "Console",
    "Forgets the trusted computer NAME; its certificate is no longer expected, and\n"
    "it may be paired again.\n");

// The console's listener for a pairing: the question goes to this terminal.
class PairingView : public ConsoleView {
 public:
  // The last argument is a fixed false, where `receive` passes whether standard output is a
  // terminal.
  PairingView(std::string name) : ConsoleView(stdout, stderr, false), name_(std::move(name)) {}
  // Calls reply once, on the calling thread and before returning; until the answer line is read,
  // the caller is held up. name_ goes along with a refusal as well.
  void AskPairing(const transfer::PairingRequest& request,
                  transfer::PairingReply reply) override {
    // The answer is read as y or n in every language.
    std::printf("%s\n%s\n%s ",
                platform::FillIn(i18n::Tr("Console", "Pairing with %1 (%2)."),
                                 {Local(request.proposedName), request.peer})
                    .c_str(),
                platform::FillIn(i18n::Tr("Console", "Code: %1"), {request.code}).c_str(),
                i18n::Tr("Console", "Does the other computer show the same code? [y/N]").c_str());
    // The prompt ends in a space, not a newline, so a buffered stdout could hold it back while the
    // program already waits for the answer.
    std::fflush(stdout);
    const std::string line = ReadAnswerLine();
    // Just these three spellings confirm. An empty line, "Yes" or "YES" gives false, so pressing
    // Enter by accident does not pair.
    reply(line == "y" || line == "Y" || line == "yes", name_);
  }

 private:
  std::string name_;
};

// Checks the arguments, opens the link and lets PairWith run the pairing with the view as its
// listener. Usage errors return before the link is opened, so a mistyped command does not get that
// far. kPaired is the one end that gives kExitOk.
int RunPair(const std::vector<std::string>& arguments) {
  const CliCommand command = PairCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--name"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  if (parsed.operands.size() != 1)
    return UsageError(command, i18n::Tr("Console", "give one ADDRESS"));
  const auto link = ConsoleLink();
  if (!link) return kExitFailure;
  PairingView view(parsed.Value("--name"));
  // Cut to 16 characters, the same length that RunPeers prints for each trusted computer, so that
  // the two can be compared by eye.
  std::printf("%s\n", platform::FillIn(i18n::Tr("Console", "This computer: %1"),
                                       {link->Fingerprint().substr(0, 16)})
                          .c_str());
  // Both the link and the view are locals lent to this call. Of the outcome, the peer is read for
  // kPaired alone; the other branches look at nothing but the end.
  const transfer::secure::PairingOutcome outcome =
      transfer::secure::PairWith(*link, view, parsed.operands[0]);
  using transfer::secure::PairingEnd;
  switch (outcome.end) {
    case PairingEnd::kPaired:
      std::printf("%s\n", platform::FillIn(i18n::Tr("Console", "Paired with %1."),
                                           {Local(outcome.peer.name)})
                              .c_str());
      return kExitOk;
    case PairingEnd::kDeclinedHere:
      std::fprintf(stderr, "%s\n", i18n::Tr("Console", "Not paired.").c_str());
      break;
    case PairingEnd::kDeclinedThere:
      std::fprintf(stderr, "%s\n",
                   i18n::Tr("Console", "Not paired: the other computer did not confirm.").c_str());
      break;
    // No line is printed here for these three ends; from this function the exit status is the only
    // sign that the pairing did not happen.
    case PairingEnd::kPlainPeer:
    case PairingEnd::kFailed:
    case PairingEnd::kCancelled:
      break;
  }
  return kExitFailure;
}

// Prints one line per peer with tabs between the fields, so a script can split it. An empty store
// is not an error: the message is printed, the loop runs zero times and the status is still
// kExitOk.
int RunPeers(const std::vector<std::string>& arguments) {
  const CliCommand command = PeersCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  if (!parsed.operands.empty())
    return UsageError(command, platform::FillIn(i18n::Tr("Console", "unexpected argument '%1'"),
                                                {parsed.operands.front()}));
  const transfer::secure::TrustStore trust(transfer::secure::TrustStore::DefaultFolder());
  const auto peers = trust.List();
  if (peers.empty()) std::printf("%s\n", i18n::Tr("Console", "No trusted computers.").c_str());
  // The tab belongs to the text, so a peer without the setting gets no fourth field and no
  // trailing tab. Looked up once, before the loop, as it is the same for each peer.
  const std::string always = "\t" + i18n::Tr("Console", "always accept");
  for (const auto& peer : peers) {
    std::string addresses;
    for (const std::string& a : peer.addresses) addresses += (addresses.empty() ? "" : ",") + a;
    // A peer without addresses shows "-", which keeps the third field from being empty and "always
    // accept" in fourth place.
    std::printf("%s\t%s\t%s%s\n", Local(peer.name).c_str(), peer.fingerprint.substr(0, 16).c_str(),
                addresses.empty() ? "-" : addresses.c_str(),
                peer.alwaysAccept ? always.c_str() : "");
  }
  return kExitOk;
}

// Opens the store in the same default folder as RunPeers, so both work on the same computers. It
// is not const here, because Remove changes it.
int RunUnpair(const std::vector<std::string>& arguments) {
  const CliCommand command = UnpairCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  if (parsed.operands.size() != 1) return UsageError(command, i18n::Tr("Console", "give one NAME"));
  transfer::secure::TrustStore trust(transfer::secure::TrustStore::DefaultFolder());
  // A false from Remove is told as an unknown name and ends with kExitFailure, so a script can
  // tell it from a removal.
  if (!trust.Remove(parsed.operands[0])) {
    std::fprintf(stderr, "halcyonparcels-cli unpair: %s\n",
                 platform::FillIn(i18n::Tr("Console", "no trusted computer named '%1'"),
                                  {parsed.operands[0]})
                     .c_str());
    return kExitFailure;
  }
  std::printf("%s\n",
              platform::FillIn(i18n::Tr("Console", "Unpaired %1."), {parsed.operands[0]}).c_str());
  return kExitOk;
}

}  // namespace

// RunPair and its help text have internal linkage, so other files reach them through the
// CliCommand built here. RunPair itself calls this function to give UsageError the command it
// belongs to, which is why a declaration must come before both.
CliCommand PairCommand() {
  return CliCommand{
      "pair", "[--name NAME] ADDRESS",
      QT_TRANSLATE_NOOP("Console", "Pair with the copy at ADDRESS by a code both computers show."),
      kPairDetails, RunPair};
}
CliCommand PeersCommand() {
  return CliCommand{"peers", "",
                    QT_TRANSLATE_NOOP("Console", "List the trusted (paired) computers."),
                    kPeersDetails, RunPeers};
}
CliCommand UnpairCommand() {
  return CliCommand{"unpair", "NAME",
                    QT_TRANSLATE_NOOP("Console", "Forget the trusted computer NAME."),
                    kUnpairDetails, RunUnpair};
}

}  // namespace console
