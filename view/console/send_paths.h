#pragma once
// One send made without the selection dialog, for the console's `send`, which is given the
// paths and the address directly.
#include <cstdint>
#include <string>
#include <vector>

#include "transfer/port.h"
#include "transfer/sender.h"

namespace console {

// The send of the paths (native; relative ones taken from the working directory) to `address`:
// each path made absolute and put into the selection in its device form. A path with a "\" in
// it has no device form (the device reads "\" as a level) and is left out of the send as a name
// the protocol cannot carry.
transfer::SendRequest SendRequestFor(const std::string& address,
                                     const std::vector<std::string>& nativePaths,
                                     std::uint16_t port = transfer::kTransferPort);

// The native path made absolute and normalised, without a trailing separator.
std::string AbsolutePathOf(const std::string& nativePath);

}  // namespace console
