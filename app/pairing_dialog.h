#pragma once
// The pairing question (dialog 141): a copy of this program at an address asks to pair, or this
// copy asked it. Both screens show the same six-digit code; the user compares them, may edit the
// name the peer is pinned under, and pairs or refuses. Like the question before a receive it is
// put up on the UI thread and answered through its reply; the engine thread that asked never
// waits for the dialog, and a question that is withdrawn takes the dialog down (answered no).
#include <string>

#include "transfer/events.h"

namespace app {

// A fingerprint's short form as the dialogs show it: its first 16 hex digits in groups of four
// ("3f2a 9c01 77de 4b10").
std::wstring FingerprintShort(const std::string& fingerprint);

// A name as typed into a field, in UTF-8, without the blanks at either end.
std::string TypedName(const std::wstring& typed);

// Opens the dialog over the main window from any thread and returns at once; `reply` hears the
// answer exactly once (no at once when there is no window to ask in, or when the question was
// withdrawn before the dialog came up).
void AskPairingLater(const transfer::PairingRequest& request, transfer::PairingReply reply);

// Takes every pairing dialog down, answered no: the program ends, and no question may keep the
// main window's loop from returning. On the UI thread.
void EndPairingDialogs();

}  // namespace app
