#pragma once
#include <cstdint>

#include "transfer/port.h"

// The sending thread, started by the Send command: expands the selection behind the "Wait..."
// dialog, connects to the address in the recipient field (122) on `port` and writes the transfer,
// showing progress and speed, until it ends with "Transfer complete.", "Some files may not
// sent." or Stop. Only one runs at a time: a second one while the first still runs says so on
// the status line and ends at once, leaving the lists alone.
// 0 after a send (finished, cut short or stopped) and after a cancelled analysis; -1 after "You
// must choose files.", after a failed connection and when refused because a send is running.
int SendingThread(std::uint16_t port = kTransferPort);
