#pragma once
// The console program's view of the engine: its events as lines of text. It prints the status
// line each time it changes, draws the progress bar on the line below it while a transfer runs
// (a terminal only; elsewhere a plain line at each tenth of the way) and prints each error as
// "Error!: TEXT" on the error stream, the message box it would be on the desktop, answered at
// once. Statuses that say something was not done (FailureStatus) go to the error stream, and so
// does every line printed as a failure (PrintLine) and the line of a received connection that
// did not end complete. It answers the engine's questions with what the command set: the store
// folder, the own address, whether to ask before receiving; asked, nobody here can say yes.
// Every operation may be called from any thread.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

#include "transfer/events.h"
#include "transfer/outcome.h"

namespace console {

// The engine's texts are UTF-8; the console prints in the locale's encoding.
std::string Local(const std::string& utf8);

// The statuses with which a send's errors begin: the engine's connect failures and an empty
// selection.
bool StartsLikeASendError(const std::string& text);

class ConsoleView : public transfer::Events {
 public:
  // Hears each end, after its line is printed, on the thread that ran the transfer.
  using EndListener =
      std::function<void(transfer::Side side, const transfer::TransferOutcome& outcome)>;

  // `terminal`: `out` is a terminal, on which the bar is redrawn in place.
  ConsoleView(std::FILE* out, std::FILE* err, bool terminal);
  // Takes the bar off the last line.
  ~ConsoleView() override;
  ConsoleView(const ConsoleView&) = delete;
  ConsoleView& operator=(const ConsoleView&) = delete;

  // False: neither the bar nor the progress lines are shown (-q).
  void ShowProgress(bool show);
  // What the engine is told when it asks. Empty store root: every transfer is refused.
  void SetStoreRoot(std::string nativePath);
  void SetOwnAddress(std::string address);
  // Asked at each transfer that begins; none: never ask.
  void SetConsentWanted(std::function<bool()> wanted);
  // Asked at each transfer that begins; none: names taken are replaced.
  void SetWhenNameTaken(std::function<transfer::NameTaken()> choice);
  void OnEnded(EndListener listener);
  // Answers pairing requests; none: each is refused with a line saying so.
  using PairingAnswer =
      std::function<void(const transfer::PairingRequest& request, transfer::PairingReply reply)>;
  void SetPairingAnswer(PairingAnswer answer);
  // True: each received connection's end is recorded in the history (the receive command).
  void RecordReceives(bool record);
  // True for a send: a send that fails puts the first line of its error on the status line just
  // before the error itself ("Connect error 111 (Connection refused)", "Invalid address …",
  // "You must choose files."). Such a status is then left to the error, so that the failure is
  // printed once, as "Error!: TEXT" on the error stream. A receiver keeps printing them: there
  // discovery's failed answers come as a status alone.
  void LeaveErrorStatusesToErrors(bool leave);

  // A line of the console's own (a summary, a skipped path), on the error stream when `failure`;
  // the bar is redrawn below it.
  void PrintLine(const std::string& line, bool failure);

  void Status(const std::string& text) override;
  // Printed on the error stream at once; the same text as a status after it prints nothing more.
  void FailureStatus(const std::string& text) override;
  void Progress(int percent) override;
  void Busy(bool busy) override;
  // Idle state first, as on the desktop, where the box comes over an idle window.
  void Error(const std::string& text) override;
  // The line of a received connection (nothing for an announcement, nor for a send, whose
  // command prints its own summary), then the listener.
  void Received(const std::string& peer, const transfer::ReceivedTally& tally) override;
  void Ended(transfer::Side side, const std::string& peer,
             const transfer::TransferOutcome& outcome) override;
  std::string StoreRoot() override;
  std::string OwnAddress() override;
  bool ConsentWanted() override;
  transfer::NameTaken WhenNameTaken() override;
  void AskPairing(const transfer::PairingRequest& request, transfer::PairingReply reply) override;

 private:
  void PrintLocked(const std::string& line, bool failure);
  void SetBusy(bool busy);
  void DrawBar();
  void EraseBar();

  std::FILE* const out_;
  std::FILE* const err_;
  const bool terminal_;
  std::mutex mutex_;
  bool showProgress_ = true;
  std::string storeRoot_;
  std::string ownAddress_;
  std::function<bool()> consentWanted_;
  std::function<transfer::NameTaken()> whenNameTaken_;
  EndListener ended_;
  PairingAnswer pairing_;
  std::string status_;
  int percent_ = 0;
  int printedStep_ = 0;  // plain output: the last tenth printed
  bool busy_ = false;    // a transfer runs: the bar is shown
  bool leaveErrorStatuses_ = false;
  bool barDrawn_ = false;
  bool recordReceives_ = false;
  std::int64_t transferStartedMs_ = 0;  // when the last transfer made the view busy
  transfer::ReceivedTally tally_;       // what the connection that ends next brought
};

}  // namespace console
