/*
 * Hands a control's notification to its dialog's procedure through a task on the module's loop, so
 * the caller carries on without waiting for the answer.
 */
#include "window/notify.h"

#include "window/dialog.h"
#include "window/window.h"

namespace win {

void PostNotify(const Hwnd& dialog, int id, int code, std::intptr_t item) {
  if (!dialog || !dialog->module() || !dialog->module()->loop) return;
  dialog->module()->loop->Post([dialog, id, code, item] {
    if (dialog->Ended()) return;
    NotifyHeader header;
    header.idFrom = id;
    header.code = code;
    header.item = item;
    const bool handled = SendMessage(dialog, Msg::Notify, static_cast<WParam>(id),
                                     reinterpret_cast<LParam>(&header));
    // Ended is asked again because the procedure may have closed the dialog while handling the
    // notification.
    if (!handled && code == NM_RETURN && !dialog->Ended())
      SendMessage(dialog, Msg::Command, MakeWParam(IDOK, BN_CLICKED), 0);
  });
}

}  // namespace win
