#pragma once
// The console's own words for how a transfer ended: the reasons behind an outcome, the line of
// a received connection, amounts of data, the summary line of a send and paths as they may be
// printed.
#include <cstdint>
#include <string>

#include "transfer/outcome.h"

namespace console {

using transfer::TransferReason;

// A short lower-case reason: "the connection was lost", "another transfer was being received".
// Empty for kNone.
std::string ReasonText(TransferReason reason);

// The line that tells how a received connection ended, with its peer ("?" when unknown):
// "Transfer from 10.0.0.5: complete", or, with `failure` set (the error stream), "... not
// complete (REASON)", "... refused (REASON)" or "... stopped". Empty for an address
// announcement, which the status line reports.
std::string ReceivedEndLine(const std::string& peer, const transfer::TransferOutcome& outcome,
                            bool& failure);

// Bytes in decimal units with one decimal: "512 B", "12.4 MB", "1.0 GB".
std::string AmountText(std::int64_t bytes);

// The last line of a send. Complete: "Sent 3 files, 12.4 MB in 0.8 s (15.5 MB/s)". Otherwise
// how many of the files went whole, and how many files and folders the analysis left out:
// "Sent 2 of 3 files, 1.2 MB in 0.4 s (3.0 MB/s), 1 left out".
std::string SendSummary(bool complete, std::int32_t filesSent, std::int64_t filesMeant,
                        std::int64_t bytes, std::int64_t milliseconds, std::int64_t leftOut);

// A path made safe for one line of a terminal: a control character as "\n", "\r", "\t" or
// "\xNN", and "\" as "\\", so that a name built to look like other lines shows as what it is.
std::string PrintablePath(const std::string& path);

}  // namespace console
