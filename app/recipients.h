#pragma once
// The recipients besides field 122 (list 1031 of the main window): every peer heard in this run
// and every address the user added with Add, of which the user selects those to send to as well.
#include <string>
#include <vector>

#include "window/types.h"

namespace app {

// Puts `address` into the list unless it is there; `select` selects it too. From any thread.
void OfferRecipient(const win::Hwnd& dialog, const std::wstring& address, bool select);
// Field 122's recipient first (when it holds one), then the selected ones of the list, each once,
// as the send takes them (local encoding).
std::vector<std::string> ChosenRecipients(const win::Hwnd& dialog);

}  // namespace app
