#pragma once
// What worker threads use to report to the user and to reach the main window's fields: the
// status line (110), the progress bar (113), the idle or busy state, the error box, and the
// fields by id. Each call goes to the sink installed in app::State().statusSink, by default the
// main window; a test installs a stand-in that records the calls and needs no dialog at all. Every
// operation may be called from any thread.
#include <cstddef>
#include <string>

#include "transfer/outcome.h"
#include "window/types.h"

namespace app {

class StatusSink {
 public:
  virtual ~StatusSink() = default;
  virtual void Status(const std::wstring& text) = 0;
  // A status text that says something was not done; the same status line, by default.
  virtual void FailureStatus(const std::wstring& text) { Status(text); }
  virtual void Progress(int percent) = 0;
  virtual void IdleState(bool idle) = 0;
  // Returns when the user has dismissed the error.
  virtual void Error(const std::wstring& text) = 0;
  virtual std::wstring Field(int id, std::size_t maxChars) = 0;
  virtual void SetField(int id, const std::wstring& text) = 0;
  // A yes-or-no question; returns true for yes once the user has answered. A sink that cannot
  // ask anybody answers no.
  virtual bool Question(const std::wstring& text) {
    (void)text;
    return false;
  }
  // A field's drop-down: `value` first among its choices (true when it was not there before),
  // and a new label for a choice already there. A sink without a drop-down keeps nothing.
  virtual bool OfferChoice(int id, const std::wstring& value, const std::wstring& label,
                           std::size_t keep) {
    (void)id, (void)value, (void)label, (void)keep;
    return false;
  }
  virtual void RelabelChoice(int id, const std::wstring& value, const std::wstring& label) {
    (void)id, (void)value, (void)label;
  }
};

// Which end of a transfer this copy was.
enum class TransferSide { kSend, kReceive };

// Hears how each send and each received connection ended, on the thread that ran it (the
// desktop view tells the user when the window is not in front).
class OutcomeListener {
 public:
  virtual ~OutcomeListener() = default;
  virtual void TransferEnded(TransferSide side, const transfer::TransferOutcome& outcome) = 0;
};

// `listener` hears every end from now on; nullptr: nobody. It must outlive every thread that may
// still report.
void InstallOutcomeListener(OutcomeListener* listener);
void ReportTransferEnd(TransferSide side, const transfer::TransferOutcome& outcome);

// Routes the operations below to `sink` from now on; nullptr routes them to the main window
// again. The sink must outlive every thread that may still report.
void InstallStatusSink(StatusSink* sink);
// The program's own sink, the main window's controls: for a sink that adds to what it does.
StatusSink& MainWindowStatusSink();

void SetStatus(const std::wstring& text);
// The status line, with a text that says something was not done ("Some files may not sent.",
// "Canceled."): the main window shows it as any status; the console on its error stream.
void SetFailureStatus(const std::wstring& text);
void SetProgress(int percent);
// Idle: Send enabled and Stop disabled; busy: the reverse.
void SetIdleState(bool idle);
// Idle state, then a topmost error box "Error!" owned by `mainWindow`; returns when dismissed.
void ShowError(const std::wstring& text);
// A question box with Yes and No owned by the main window; true for Yes.
bool AskUser(const std::wstring& text);

// The main window's fields: at most `maxChars` characters of one, or a new text for one. While
// the selection dialog runs, `mainWindow` names that dialog, which has none of those fields, so
// these read and write the main window itself, as MainWindowItself() finds it.
std::wstring GetMainField(int id, std::size_t maxChars);
void SetMainField(int id, const std::wstring& text);
// The drop-down of a main-window field (see StatusSink::OfferChoice).
bool OfferMainFieldChoice(int id, const std::wstring& value, const std::wstring& label,
                          std::size_t keep);
void RelabelMainFieldChoice(int id, const std::wstring& value, const std::wstring& label);

// The main window itself, also while a dialog it owns is in front: the owner for dialogs that a
// worker runs over it (the analysis dialog) and the window the banner lays itself out in.
win::Hwnd MainWindowItself();

}  // namespace app
