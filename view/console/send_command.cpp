// `send [-q] [-v] --to ADDRESS [--to ADDRESS]... PATH...`: one send of the paths to each peer,
// as the Send command makes it; with several, the sends run at once, one connection each.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "discovery/address_text.h"
#include "discovery/local_address.h"
#include "discovery/wifi_peek.h"
#include "history/record.h"
#include "history/send_again.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "transfer/analysis.h"
#include "transfer/peer.h"
#include "transfer/sender.h"
#include "view/console/commands.h"
#include "platform/translation.h"
#include "view/console/console_link.h"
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

// Said before each round of --retry, for each recipient that goes again.
constexpr const char* kSendingAgainLine = QT_TRANSLATE_NOOP(
    "Console", "Sending again: the whole selection (a plain peer confirms no single file).");
// Over the secure link the peer says what it holds already, so only the rest goes and partial
// files resume.
constexpr const char* kSendingAgainSecureLine =
    QT_TRANSLATE_NOOP("Console", "Sending again: only what did not arrive; partial files resume.");

// The wait before each round of --retry.
constexpr std::chrono::seconds kRoundPause{2};

constexpr std::string_view kDetails = QT_TRANSLATE_NOOP(
    "Console",
    "Sends the files and folders to the copy of the program that listens on TCP port\n"
    "2904 at ADDRESS, a dotted IPv4 address or a host name. A folder is sent with\n"
    "everything in it; the receiver recreates it, with its empty folders, below its\n"
    "store directory. A file given by itself goes straight into the store directory.\n"
    "A host name longer than the recipient field's 15 characters is looked up first\n"
    "and its address used.\n"
    "\n"
    "With --to given more than once, the same files go to every ADDRESS at once, one\n"
    "connection each. Every line of a send then begins with its recipient\n"
    "(\"10.0.0.5: Sending\", \"10.0.0.5: Error!: Connect error 111 (Connection\n"
    "refused)\"), each recipient gets a summary line of its own (\"10.0.0.5: Sent 3\n"
    "files, 12.4 MB in 0.8 s (15.5 MB/s)\"), and the one progress bar, or progress\n"
    "line, shows all of them together: the part of all the bytes to send that went\n"
    "out, a send that has ended counting as whole. An address given twice is sent to\n"
    "once.\n"
    "\n"
    "Each ADDRESS is looked up before anything is sent: when one is neither four\n"
    "dotted decimal numbers nor a host name that resolves, nothing is sent to anyone:\n"
    "the send ends at once with \"Error!: Invalid address ADDRESS (reason)\" on\n"
    "standard error, such as \"(not four dotted decimal numbers)\" for 10.77.1 or\n"
    "\"(name not found)\".\n"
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
    "  --to ADDRESS  the receiving computer (required; again for more recipients)\n"
    "  --retry N     send again, up to N times and 2 s after each round, to each\n"
    "                recipient that did not confirm (the whole selection; a plain\n"
    "                peer confirms no single file)\n"
    "  -q            no progress bar or progress lines\n"
    "  -v            also print the wireless adapter test's diagnostic lines\n"
    "\n"
    "Ctrl-C stops the send as the Stop command does (\"Canceled.\"); a second Ctrl-C\n"
    "ends the program at once.\n"
    "\n"
    "The exit status is 0 after \"Transfer complete.\", 130 after Ctrl-C, and 1 when\n"
    "the send failed or was not complete (\"Some files may not sent.\"). With several\n"
    "recipients it is 0 only when every one of them confirmed the whole transfer;\n"
    "Ctrl-C stops every send. With --retry N the status is 0 when every recipient\n"
    "confirmed in one of the rounds; a send whose files cannot be sent as they are\n"
    "(names left out) does not go again.\n"
    "\n"
    "Every send is recorded in the history (halcyonparcels-cli history).\n");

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

// What was left out and the summary line, once the send has ended (or never began); each line
// begins with `prefix` (the recipient, when there are several).
void PrintSummary(ConsoleView& view, const transfer::Send* send, const TransferOutcome& outcome,
                  std::uint32_t started, const std::string& prefix = {}) {
  const bool complete = outcome.end == TransferEnd::kComplete;
  SendTally tally;
  std::int64_t meant = 0, leftOut = 0;
  if (send) {
    tally = send->tally();
    const transfer::SendPlan& plan = send->plan();
    for (const SkippedEntry& skipped : plan.skippedList)
      view.PrintLine(prefix + platform::FillIn(i18n::Tr("Console", "Not sent: %1: %2"),
                                               {PrintablePath(skipped.path),
                                                i18n::Tr("Transfer",
                                                         SkipReasonText(skipped.reason))}),
                     true);
    meant = static_cast<std::int64_t>(plan.sendList.size());
    leftOut = static_cast<std::int64_t>(plan.skippedList.size());
  }
  // A send that never got to "Sending" took no time sending; the whole run is what it took.
  if (tally.milliseconds == 0) tally.milliseconds = platform::GetTickCount() - started;
  for (const std::string& path : outcome.notArrived)
    view.PrintLine(prefix + platform::FillIn(i18n::Tr("Console", "Not stored by the peer: %1"),
                                             {PrintablePath(path)}),
                   true);
  // A send that never reached its peer was neither.
  const bool reached = outcome.end != TransferEnd::kFailed || outcome.link.secure;
  view.PrintLine(
      prefix + SendSummary(complete, tally.files, meant, tally.bytes, tally.milliseconds, leftOut) +
          (reached ? ", " + LinkWord(outcome) : std::string()),
      !complete);
}

// The sends to several recipients at once, as they reach the one console: what they share.
// The bar shows them together, as the mean of their percentages: each sends the same
// selection, so that is the part of all their bytes that went out (a send that has ended
// counting as whole), and one bar stays on one line of a terminal (and one "Progress:" line at
// each tenth elsewhere) however many there are; bars of their own would need a line each,
// redrawn in place, which the status lines printed between them would tear apart.
class SendGroup {
 public:
  SendGroup(ConsoleView& view, Interrupts& interrupts, std::size_t sends)
      : view_(view), interrupts_(interrupts), percents_(sends, 0), ended_(sends, false) {}

  ConsoleView& view() { return view_; }

  // The view is told under the lock, so that the means reach it in the order they were made and
  // the bar never goes back (the view calls nothing of the group).
  void Progress(std::size_t index, int percent) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A send that has ended has nothing left to go out, whatever it got to.
    if (ended_[index]) return;
    percents_[index] = std::clamp(percent, 0, 100);
    view_.Progress(MeanLocked());
  }

  // The bar is up while any of the sends runs.
  void Busy(bool busy) {
    std::lock_guard<std::mutex> lock(mutex_);
    busyCount_ += busy ? 1 : -1;
    view_.Busy(busyCount_ > 0);
  }

  // The command's main thread wakes once every send has told its end. An ended send counts as
  // whole on the bar, so that the bar reaches its end when the last send does, even after one
  // that failed early, and never goes back.
  void Ended(std::size_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ended_[index]) return;
    ended_[index] = true;
    percents_[index] = 100;
    view_.Progress(MeanLocked());
    if (++endedCount_ == percents_.size()) interrupts_.Wake();
  }

 private:
  ConsoleView& view_;
  Interrupts& interrupts_;
  std::mutex mutex_;
  int MeanLocked() const {
    int sum = 0;
    for (int p : percents_) sum += p;
    return sum / static_cast<int>(percents_.size());
  }

  std::vector<int> percents_;
  std::vector<bool> ended_;
  int busyCount_ = 0;
  std::size_t endedCount_ = 0;
};

// One recipient's send as the console shows it among several: each of its lines begins with the
// recipient ("10.0.0.5: Sending"), its progress joins the others' on the one bar, and its
// errors are printed as the console prints them ("10.0.0.5: Error!: Connect error 111 …"),
// once, without taking down the bar the other sends still show.
class RecipientEvents : public transfer::Events {
 public:
  RecipientEvents(SendGroup& group, std::size_t index, const std::string& address)
      : group_(group), index_(index), prefix_(address + ": ") {}

  const std::string& prefix() const { return prefix_; }

  void Status(const std::string& text) override {
    // Each send has a status line of its own: the shared view sees them with their prefixes,
    // so one send's text never hides another's. An emptied status line prints nothing, yet
    // the text after it is new.
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (text == status_) return;
      status_ = text;
    }
    if (text.empty()) return;
    // A failure's first line is left to its error, printed once, as with one recipient.
    if (StartsLikeASendError(text)) return;
    group_.view().Status(prefix_ + text);
  }
  void FailureStatus(const std::string& text) override {
    if (text.empty()) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (text == status_) return;
      status_ = text;
    }
    group_.view().FailureStatus(prefix_ + text);
  }
  void Progress(int percent) override { group_.Progress(index_, percent); }
  void Busy(bool busy) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (busy == busy_) return;
      busy_ = busy;
    }
    group_.Busy(busy);
  }
  void Error(const std::string& text) override {
    std::string message = text;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    Busy(false);
    group_.view().PrintLine(prefix_ + i18n::Tr("Status", "Error!") + ": " + Local(message), true);
  }
  void Ended(transfer::Side, const std::string&, const TransferOutcome&) override {
    group_.Ended(index_);
  }
  std::string StoreRoot() override { return group_.view().StoreRoot(); }
  std::string OwnAddress() override { return group_.view().OwnAddress(); }

 private:
  SendGroup& group_;
  const std::size_t index_;
  const std::string prefix_;
  std::mutex mutex_;
  std::string status_;
  bool busy_ = false;
};

// What one round of sends came to: each recipient's outcome, in the order given, and the signal
// that stopped them (0: none). `exitAtOnce` is set (not -1) when a second Ctrl-C ended the
// program at once.
struct Round {
  std::vector<TransferOutcome> outcomes;
  int signalled = 0;
  int exitAtOnce = -1;
};

TransferOutcome EndOf(const transfer::Send& send) {
  return send.outcome().value_or(
      TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped});
}

// The sends to several recipients, each with its own events, thread, connection and stop.
// Ctrl-C stops them all. Each ended send is recorded in the history.
Round SendToSeveral(ConsoleView& view, Interrupts& interrupts,
                    const std::vector<transfer::SendRequest>& requests, std::uint32_t started) {
  SendGroup group(view, interrupts, requests.size());
  std::vector<std::unique_ptr<RecipientEvents>> events;
  std::vector<std::unique_ptr<transfer::Send>> sends;
  const std::int64_t startedMs = history::NowMs();
  for (std::size_t i = 0; i < requests.size(); ++i) {
    events.push_back(std::make_unique<RecipientEvents>(group, i, requests[i].address));
    sends.push_back(std::make_unique<transfer::Send>(*events.back(), requests[i]));
  }
  for (const auto& send : sends) send->Start();
  Round round;
  for (int caught; (caught = interrupts.Next()) != 0;) {
    if (round.signalled != 0) {
      round.exitAtOnce = ExitForSignal(caught);
      return round;
    }
    round.signalled = caught;
    for (const auto& send : sends) send->Stop();
    view.FailureStatus(i18n::Tr("Console", "Canceled."));
  }
  for (std::size_t i = 0; i < sends.size(); ++i) {
    sends[i]->WaitForEnd(std::chrono::hours(1));
    const TransferOutcome outcome = EndOf(*sends[i]);
    round.outcomes.push_back(outcome);
    PrintSummary(view, sends[i].get(), outcome, started, events[i]->prefix());
    history::Record(history::SentEntry(requests[i], *sends[i], outcome, startedMs));
  }
  // The sends' threads are joined here, before the events they speak to go.
  sends.clear();
  return round;
}

// The one send of a single recipient, on the console view itself.
Round SendToOne(ConsoleView& view, Interrupts& interrupts, const transfer::SendRequest& request,
                std::uint32_t started) {
  const std::int64_t startedMs = history::NowMs();
  transfer::Send send(view, request);
  view.OnEnded([&interrupts](transfer::Side, const TransferOutcome&) { interrupts.Wake(); });
  send.Start();
  // Ctrl-C is Stop: the send ends as a stopped one, which its peer can tell from a whole one.
  // A second Ctrl-C ends the program at once (the send, stopped already, is only joined).
  Round round;
  for (int caught; (caught = interrupts.Next()) != 0;) {
    if (round.signalled != 0) {
      round.exitAtOnce = ExitForSignal(caught);
      view.OnEnded({});
      return round;
    }
    round.signalled = caught;
    send.Stop();
    view.FailureStatus(i18n::Tr("Console", "Canceled."));
  }
  // Its end has been told; this waits for the thread to let go of the plan and the tally.
  send.WaitForEnd(std::chrono::hours(1));
  view.OnEnded({});
  const TransferOutcome outcome = EndOf(send);
  round.outcomes.push_back(outcome);
  PrintSummary(view, &send, outcome, started);
  history::Record(history::SentEntry(request, send, outcome, startedMs));
  return round;
}

int RunSend(const std::vector<std::string>& arguments) {
  const CliCommand command = SendCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {"--to", "--retry"}, {"-q", "-v"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  std::vector<std::string> given;
  for (const auto& [option, value] : parsed.options)
    if (option == "--to") given.push_back(value);
  if (given.empty() || std::any_of(given.begin(), given.end(),
                                   [](const std::string& g) { return g.empty(); }))
    return UsageError(command, i18n::Tr("Console", "--to ADDRESS is required"));
  int retries = 0;
  if (parsed.Has("--retry")) {
    const std::string value = parsed.Value("--retry");
    if (value.empty() || value.size() > 3 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return UsageError(command,
                        i18n::Tr("Console", "--retry takes a number of times from 0 to 999"));
    retries = std::stoi(value);
  }
  if (parsed.operands.empty())
    return UsageError(command, i18n::Tr("Console", "nothing to send: give one or more paths"));
  for (const std::string& path : parsed.operands) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
      return UsageError(
          command,
          platform::FillIn(i18n::Tr("Console", "cannot send '%1': no such file or directory"),
                           {path}));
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

  std::uint32_t started = platform::GetTickCount();
  // An address that is no address ends the command before anything of the send begins: its
  // error is all there is to say. With several, every one is looked up first, so that a typo
  // in one sends to none. The same recipient twice gets one send.
  std::vector<std::string> addresses;
  for (const std::string& g : given) {
    const std::string address = SendAddress(g, view);
    if (address.empty()) return kExitFailure;
    if (std::find(addresses.begin(), addresses.end(), address) == addresses.end())
      addresses.push_back(address);
  }
  view.LeaveErrorStatusesToErrors(true);
  const bool several = addresses.size() > 1;
  std::vector<transfer::SendRequest> requests;
  for (const std::string& address : addresses)
    requests.push_back(SendRequestFor(address, parsed.operands));
  const std::shared_ptr<transfer::secure::SecureLink> link = ConsoleLink();
  for (transfer::SendRequest& request : requests) request.link = link;
  // Each round sends to the recipients that have not confirmed yet; --retry N allows N more
  // rounds after the first. Ctrl-C ends the rounds.
  // A recipient whose send cannot come out whole by sending again keeps the status at 1.
  bool givenUp = false;
  for (int round = 0;; ++round) {
    const Round ended = several ? SendToSeveral(view, interrupts, requests, started)
                                : SendToOne(view, interrupts, requests.front(), started);
    if (ended.exitAtOnce >= 0) return ended.exitAtOnce;
    std::vector<transfer::SendRequest> again;
    std::vector<bool> againSecure;
    bool allComplete = true;
    for (std::size_t i = 0; i < requests.size(); ++i) {
      if (ended.outcomes[i].end == TransferEnd::kComplete) continue;
      allComplete = false;
      if (history::WorthSendingAgain(ended.outcomes[i])) {
        again.push_back(history::SendAgainRequest(
            requests[i], history::WhatToSendAgain(requests[i], nullptr)));
        againSecure.push_back(ended.outcomes[i].link.secure);
      } else {
        givenUp = true;
      }
    }
    if (allComplete) return givenUp ? kExitFailure : kExitOk;
    if (ended.signalled != 0) return ExitForSignal(ended.signalled);
    if (round >= retries || again.empty()) return kExitFailure;
    for (std::size_t i = 0; i < again.size(); ++i)
      view.PrintLine((several ? again[i].address + ": " : std::string()) +
                         i18n::Tr("Console", againSecure[i] ? kSendingAgainSecureLine
                                                            : kSendingAgainLine),
                     false);
    // A peer that was busy or away a moment ago is given a moment; Ctrl-C ends the wait.
    {
      std::jthread pause([&interrupts](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any woken;
        std::unique_lock<std::mutex> lock(mutex);
        woken.wait_for(lock, stop, kRoundPause, [] { return false; });
        if (!stop.stop_requested()) interrupts.Wake();
      });
      const int caught = interrupts.Next();
      pause.request_stop();
      pause.join();
      if (caught != 0) return ExitForSignal(caught);
    }
    requests = std::move(again);
    started = platform::GetTickCount();
  }
}

}  // namespace

CliCommand SendCommand() {
  return CliCommand{"send", "[-q] [-v] [--retry N] --to ADDRESS PATH...",
                    QT_TRANSLATE_NOOP("Console", "Send files and folders to the peer at ADDRESS."),
                    kDetails, RunSend};
}

}  // namespace console
