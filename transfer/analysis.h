#pragma once
// Send-list preparation: before a send, the selection is expanded into what the send transmits,
// the directoryList, sendList and totalBytes of app::State(), by AnalysisThread behind the small
// modal dialog 127 "Wait...", whose Cancel stops it.
#include <optional>
#include <string>
#include <thread>

#include "transfer/send_entry.h"

#include "window/types.h"

namespace transfer {

// The creation parameter of dialog 127: the dialog starts the analysis thread into it, so that
// whoever ran the dialog can wait for the thread after the dialog ended, also after a Cancel.
struct AnalysisRun {
  std::thread thread;
};

// Dialog 127. Initialisation starts AnalysisThread (kept in the AnalysisRun that the creation
// parameter points to, detached when there is none); Cancel, Ok and the close box set
// cancelRequested and end the dialog with 0.
bool AnalysisDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                        win::LParam lParam);

// Why a file or folder name (local multibyte encoding) cannot be sent as a "Name" or a level of a
// "Directory": a line feed or carriage return, a "\", or more than 260 bytes in UTF-8. None
// when it can.
std::optional<SkipReason> NameRefusal(const std::string& name);

// The reason as the user reads it, after the path: "not a regular file (a FIFO, device or
// socket)".
const char* SkipReasonText(SkipReason reason);

// Expands every selection entry in order while cancelRequested is clear: a folder by WalkFolder,
// anything else (a path that no longer exists included) as one entry sent under "/". What
// cannot be sent goes to skippedList instead: a name NameRefusal refuses, a FIFO, device or
// socket, and a file that would push the total past 2^63 - 1. Moves the
// dialog's progress bar 1022 through 0 .. n-1, then ends the dialog. Returns 0.
int AnalysisThread(const win::Hwnd& dialog);

// Walks the folder base + relative depth-first, pre-order, in the order the file system delivers
// the entries: appends relative (with a trailing "\") to directoryList, then one send entry per
// file under directory `relative`, and walks each subfolder at the point where it is met. Stops
// before the next entry once cancelRequested is set. A symbolic link inside the folder is taken
// as a file even when it points to a folder, so that a walk never runs round a loop. A folder
// that cannot be listed, or whose path the protocol cannot carry, goes to skippedList with
// everything below it and gets no directoryList entry.
void WalkFolder(std::string base, std::string relative);

// Runs dialog 127 modally over the main window from a worker thread and returns when the
// analysis thread has ended, so that the lists are the caller's alone from then on.
void RunAnalysisDialog();

}  // namespace transfer
