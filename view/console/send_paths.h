#pragma once
// One send made without the selection dialog, for the console's `send`, which is given the
// paths and the address directly.
#include <cstdint>
#include <string>
#include <vector>

#include "transfer/outcome.h"
#include "transfer/port.h"
#include "transfer/sender.h"

namespace console {

// The paths (native; relative ones taken from the working directory) are added to the selection
// and the address is put into the recipient field; then the sending thread's work runs on the
// calling thread. A path with a "\" in it has no device form (the device reads "\" as a level)
// and is left out of the send as a name the protocol cannot carry. Call it on a worker thread
// while the main window runs on its UI thread, which runs the analysis dialog. Returns what the
// send came to; `tally`, when given, gets what went over.
transfer::TransferOutcome SendPaths(const std::string& address,
                                    const std::vector<std::string>& nativePaths,
                                    std::uint16_t port = transfer::kTransferPort,
                                    transfer::SendTally* tally = nullptr);

// The native path made absolute and normalised, without a trailing separator.
std::string AbsolutePathOf(const std::string& nativePath);

}  // namespace console
