/*
 * Turns the engine's callbacks into lines on two streams, with a progress bar kept on the last
 * line of a terminal. One mutex guards the changing fields and the output, so that erasing the
 * bar, printing and redrawing it happen as one step. PrintLocked, SetBusy, DrawBar and EraseBar
 * take no lock themselves and need the caller to hold it, because the mutex is not recursive.
 * Functions set by the command are copied under the lock and called after it is released, which
 * lets them call back into the view. Received leaves a tally that Ended takes for the history
 * entry.
 */
#include "view/console/console_view.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "history/record.h"
#include "platform/codepage.h"
#include "platform/translation.h"
#include "view/console/outcome_text.h"

namespace console {

namespace {

constexpr int kBarWidth = 30;

}  // namespace

std::string Local(const std::string& utf8) {
  if (platform::MultiByteIsUtf8()) return utf8;
  std::wstring wide;
  platform::Utf8ToWide(utf8, wide);
  return platform::WideToMultiByte(wide);
}

bool StartsLikeASendError(const std::string& text) {
  const auto startsWith = [&text](const std::string& start) {
    // An empty start is ruled out because rfind finds it at 0 in every text, which would make each
    // status look like an error; a translation that begins with %1 yields one.
    return !start.empty() && text.rfind(start, 0) == 0;
  };
  // The engine says them in the user's language: what its patterns hold before their first
  // value ("Connect error ").
  for (const char* pattern : {"Connect error %1 (%2)", "Invalid address %1 (%2)"}) {
    const std::string translated = i18n::Tr("Transfer", pattern);
    if (startsWith(translated.substr(0, translated.find("%1")))) return true;
  }
  return text == i18n::Tr("Transfer", "You must choose files.");
}

ConsoleView::ConsoleView(std::FILE* out, std::FILE* err, bool terminal)
    : out_(out), err_(err), terminal_(terminal) {}

ConsoleView::~ConsoleView() {
  std::lock_guard<std::mutex> lock(mutex_);
  EraseBar();
  std::fflush(out_);
}

void ConsoleView::ShowProgress(bool show) {
  std::lock_guard<std::mutex> lock(mutex_);
  showProgress_ = show;
  if (!show) EraseBar();
}

void ConsoleView::SetStoreRoot(std::string nativePath) {
  std::lock_guard<std::mutex> lock(mutex_);
  storeRoot_ = std::move(nativePath);
}

void ConsoleView::SetOwnAddress(std::string address) {
  std::lock_guard<std::mutex> lock(mutex_);
  ownAddress_ = std::move(address);
}

void ConsoleView::SetConsentWanted(std::function<bool()> wanted) {
  std::lock_guard<std::mutex> lock(mutex_);
  consentWanted_ = std::move(wanted);
}

void ConsoleView::SetWhenNameTaken(std::function<transfer::NameTaken()> choice) {
  std::lock_guard<std::mutex> lock(mutex_);
  whenNameTaken_ = std::move(choice);
}

void ConsoleView::RecordReceives(bool record) {
  std::lock_guard<std::mutex> lock(mutex_);
  recordReceives_ = record;
}

void ConsoleView::OnEnded(EndListener listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  ended_ = std::move(listener);
}

void ConsoleView::LeaveErrorStatusesToErrors(bool leave) {
  std::lock_guard<std::mutex> lock(mutex_);
  leaveErrorStatuses_ = leave;
}

void ConsoleView::PrintLine(const std::string& line, bool failure) {
  std::lock_guard<std::mutex> lock(mutex_);
  PrintLocked(line, failure);
}

// The two streams buffer apart, so the erasing of the bar is flushed on out_ before a line goes to
// err_; otherwise the line could land behind the bar. The bar comes back only if it was there
// before.
void ConsoleView::PrintLocked(const std::string& line, bool failure) {
  const bool bar = barDrawn_;
  EraseBar();
  std::fflush(out_);
  std::FILE* to = failure ? err_ : out_;
  std::fprintf(to, "%s\n", line.c_str());
  std::fflush(to);
  if (bar) DrawBar();
  std::fflush(out_);
}

void ConsoleView::Status(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Several threads write the status line; a text that is already there is not printed again.
  if (text == status_) return;
  // Remembered even when the line is then held back, so the same text coming again is dropped too.
  status_ = text;
  // An emptied status line has nothing to say on a console, yet the text after it is new.
  if (text.empty()) return;
  if (leaveErrorStatuses_ && StartsLikeASendError(text)) return;
  EraseBar();
  std::fprintf(out_, "%s\n", Local(text).c_str());
  if (busy_) DrawBar();
  std::fflush(out_);
}

void ConsoleView::FailureStatus(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (text.empty() || text == status_) return;
  status_ = text;
  PrintLocked(Local(text), true);
}

void ConsoleView::Progress(int percent) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The bar is drawn again only when it moves.
  if (!showProgress_ || percent == percent_) return;
  if (terminal_) {
    percent_ = percent;
    if (busy_) DrawBar();
  } else {
    // A bar that starts again (a new transfer sets 0) counts its tenths from the start.
    if (percent < percent_) printedStep_ = 0;
    percent_ = percent;
    // Only the tenth reached is printed: a jump from 5 to 37 gives step 3 and the one line for
    // 30%, and 39 after it prints nothing.
    if (percent / 10 > printedStep_) {
      printedStep_ = percent / 10;
      std::fprintf(out_, "%s\n",
                   platform::FillIn(i18n::Tr("Console", "Progress: %1%"),
                                    {std::to_string(printedStep_ * 10)})
                       .c_str());
    }
  }
  std::fflush(out_);
}

void ConsoleView::Busy(bool busy) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A repeated true leaves the start time alone, so the history is given the moment the view first
  // became busy.
  if (busy == busy_) return;
  if (busy) transferStartedMs_ = history::NowMs();
  SetBusy(busy);
  std::fflush(out_);
}

void ConsoleView::Error(const std::string& text) {
  std::string message = text;
  while (!message.empty() && message.back() == '\n') message.pop_back();
  std::lock_guard<std::mutex> lock(mutex_);
  // Erases the bar before PrintLocked looks at barDrawn_, so it is not drawn again under the
  // error.
  SetBusy(false);
  PrintLocked(i18n::Tr("Status", "Error!") + ": " + Local(message), true);
}

void ConsoleView::Received(const std::string& peer, const transfer::ReceivedTally& tally) {
  (void)peer;
  std::lock_guard<std::mutex> lock(mutex_);
  tally_ = tally;
}

void ConsoleView::Ended(transfer::Side side, const std::string& peer,
                        const transfer::TransferOutcome& outcome) {
  EndListener listener;
  std::optional<history::Entry> received;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (side == transfer::Side::kReceive) {
      bool failure = false;
      const std::string line = ReceivedEndLine(peer, outcome, failure);
      if (!line.empty()) PrintLocked(line, failure);
      if (recordReceives_) {
        // A connection refused at once never made the receiver busy: it began as it ended.
        const bool atOnce = outcome.reason == transfer::TransferReason::kBusy ||
                            outcome.reason == transfer::TransferReason::kNoStorePath;
        // std::exchange empties tally_ as it is read, so the next connection does not inherit what
        // this one brought.
        received = history::ReceivedEntry(peer, outcome, storeRoot_,
                                          atOnce ? history::NowMs() : transferStartedMs_,
                                          std::exchange(tally_, {}));
      }
    }
    listener = ended_;
  }
  // Written outside the lock: the database's sync may take a moment, and the bar need not wait.
  if (received) history::Record(*received);
  // Runs on the copy taken above with the mutex free, so the listener may print through this view
  // without a deadlock.
  if (listener) listener(side, outcome);
}

std::string ConsoleView::StoreRoot() {
  std::lock_guard<std::mutex> lock(mutex_);
  return storeRoot_;
}

std::string ConsoleView::OwnAddress() {
  std::lock_guard<std::mutex> lock(mutex_);
  return ownAddress_;
}

bool ConsoleView::ConsentWanted() {
  std::function<bool()> wanted;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wanted = consentWanted_;
  }
  return wanted && wanted();
}

transfer::NameTaken ConsoleView::WhenNameTaken() {
  std::function<transfer::NameTaken()> choice;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    choice = whenNameTaken_;
  }
  return choice ? choice() : transfer::NameTaken::kReplace;
}

void ConsoleView::SetPairingAnswer(PairingAnswer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  pairing_ = std::move(answer);
}

void ConsoleView::AskPairing(const transfer::PairingRequest& request,
                             transfer::PairingReply reply) {
  PairingAnswer answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    answer = pairing_;
  }
  // The answer function takes over the reply and with it the duty to call it; with none set, the
  // refusal below replies at once.
  if (answer) return answer(request, std::move(reply));
  PrintLine(platform::FillIn(i18n::Tr("Console",
                                      "Pairing request from %1 (%2) refused: nobody "
                                      "here can confirm its code"),
                             {request.peer, request.proposedName}),
            true);
  reply(false, {});
}

// Leaves flushing out_ to the caller, which may have more to print.
void ConsoleView::SetBusy(bool busy) {
  busy_ = busy;
  if (busy_) {
    DrawBar();
  } else {
    EraseBar();
  }
}

void ConsoleView::DrawBar() {
  if (!terminal_ || !showProgress_) return;
  // Clamped so that neither part gets a negative length, which the cast to size_t would turn into
  // a huge one. With percent_ at 37, 37 * 30 / 100 gives 11 '#' and 19 '-'.
  const int filled = std::max(0, std::min(percent_, 100)) * kBarWidth / 100;
  // The carriage return and ESC [K go back to the start of the line and clear it. No newline
  // follows the bar, so whatever prints next has to call EraseBar first.
  std::string bar = "\r\033[K[";
  bar.append(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(kBarWidth - filled), '-');
  std::fprintf(out_, "%s] %3d%%", bar.c_str(), percent_);
  barDrawn_ = true;
}

void ConsoleView::EraseBar() {
  // The flag keeps the control codes out of output that never had a bar, such as a file or a pipe.
  if (!barDrawn_) return;
  std::fputs("\r\033[K", out_);
  barDrawn_ = false;
}

}  // namespace console
