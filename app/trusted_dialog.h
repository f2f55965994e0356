#pragma once
// "Trusted computers" (dialog 142): the peers this copy has paired with, each with its name, the
// short form of its certificate's fingerprint, the address it was last seen at and whether its
// transfers are always accepted. Remove unpairs the selected one, "Always accept" turns that on
// or off for it, Rename pins it under the name typed. Every change goes to the trust store at
// once, which keeps it.
#include "transfer/secure/trust_store.h"
#include "window/types.h"

namespace app {

// Runs the dialog over the main window; on the UI thread, returns when it is closed.
void RunTrustedDialog(transfer::secure::TrustStore& store);

// The dialog's procedure; lParam of its creation points to the trust store.
bool TrustedDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                       win::LParam lParam);

}  // namespace app
