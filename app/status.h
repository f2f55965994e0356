#pragma once
// The main window's status line (110), progress bar (113), idle or busy state, boxes and fields
// by id, for the application's own code and the adapter of the engine's events. Every operation
// may be called from any thread; the window layer hands each change to the UI thread.
#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>

#include "transfer/events.h"
#include "transfer/outcome.h"
#include "window/types.h"

namespace app {

// Which end of a transfer this copy was.
using TransferSide = transfer::Side;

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

void SetStatus(const std::wstring& text);
// The status line, with a text that says something was not done ("Some files may not sent.",
// "Canceled.").
void SetFailureStatus(const std::wstring& text);
void SetProgress(int percent);
// Idle: Send enabled and Stop disabled; busy: the reverse.
void SetIdleState(bool idle);
// Idle state, then a topmost error box "Error!" owned by the main window; returns when
// dismissed.
void ShowError(const std::wstring& text);
// Idle state, then the same box shown on the UI thread; returns at once.
void ShowErrorLater(const std::wstring& text);
// A question box with Yes and No owned by the main window; true for Yes.
bool AskUser(const std::wstring& text);
// The same question on the UI thread; returns at once, and `answer` hears true for Yes (false at
// once when there is no window to ask in). Once `withdrawn` is requested the box is taken away,
// or never shown, and `answer` hears false.
void AskUserLater(const std::wstring& text, std::function<void(bool yes)> answer,
                  std::stop_token withdrawn = {});

// The lock and the peer's name beside the status line, for a transfer over the secure link
// (`secure` false takes both away and gives the status line its full width). From any thread; the
// change is made on the UI thread.
void ShowLinkLater(bool secure, const std::wstring& peer);

// The main window's fields: at most `maxChars` characters of one, or a new text for one. While
// the selection dialog runs, `mainWindow` names that dialog, which has none of those fields, so
// these read and write the main window itself, as MainWindowItself() finds it.
std::wstring GetMainField(int id, std::size_t maxChars);
void SetMainField(int id, const std::wstring& text);

// The main window itself, also while a dialog it owns is in front: the owner for the dialogs
// shown over it (the analysis dialog) and the window the banner lays itself out in.
win::Hwnd MainWindowItself();

}  // namespace app
