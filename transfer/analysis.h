#pragma once
// Send planning: before a send, its selection is expanded into what the send transmits (the
// folders, the files in the order they go out, the total, and what is left out and why).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "transfer/send_entry.h"
#include "transfer/send_list.h"

namespace transfer {

// What one send transmits, as the walk of its selection made it.
struct SendPlan {
  std::int64_t totalBytes = 0;
  SendList sendList;
  std::vector<std::string> directoryList;
  // What the walk left out of the send and why; every entry makes the send end as not complete.
  std::vector<SkippedEntry> skippedList;
};

// Why a file or folder name (local multibyte encoding) cannot be sent as a "Name" or a level of a
// "Directory": a line feed or carriage return, a "\", or more than 260 bytes in UTF-8. None
// when it can.
std::optional<SkipReason> NameRefusal(const std::string& name);

// The reason as the user reads it, after the path: "not a regular file (a FIFO, device or
// socket)", in English (as the trace keeps it); i18n::Tr("Transfer", ...) of it is the user's
// language.
const char* SkipReasonText(SkipReason reason);

// Expands every selection entry (backslash paths) into `plan`, in order, until `stop` is
// requested: a folder by WalkFolder, anything else (a path that no longer exists included) as one
// entry sent under "/". What cannot be sent goes to skippedList instead: a name NameRefusal
// refuses, a FIFO, device or socket, a file that would push the total past 2^63 - 1, and an
// entry whose name an earlier entry of the send already takes in the receiver's store.
// `progress`, when given, hears the index of each entry once it is expanded.
void PlanSend(const std::vector<std::string>& selection, SendPlan& plan, std::stop_token stop = {},
              const std::function<void(std::size_t done)>& progress = {});

// Walks the folder base + relative depth-first, pre-order, in the order the file system delivers
// the entries: appends relative (with a trailing "\") to directoryList, then one send entry per
// file under directory `relative`, and walks each subfolder at the point where it is met. Stops
// before the next entry once `stop` is requested. A symbolic link inside the folder is never
// walked, so that a walk never runs round a loop: a link to a file is sent as that file, a link
// to a folder goes to skippedList. A folder
// that cannot be listed, or whose path the protocol cannot carry, goes to skippedList with
// everything below it and gets no directoryList entry.
void WalkFolder(SendPlan& plan, std::stop_token stop, std::string base, std::string relative);

}  // namespace transfer
