/*
 * Builds a secondary dialog's menu bar, or reports the failure and ends the dialog with -1; on
 * false, callers stop setting up.
 */
#include "app/dialog_menu_bar.h"

#include "platform/translation.h"
#include "window/window.h"

namespace app {

bool CreateDialogMenuBar(const win::Hwnd& dialog, int menuBarId) {
  if (win::CreateMenuBar(dialog, menuBarId)) return true;
  win::MessageBox(dialog->module(), dialog, i18n::TrW("Status", L"Menubar failed"),
                  i18n::TrW("Status", L"Error!"), win::MB_OK);
  win::EndDialog(dialog, -1);
  return false;
}

}  // namespace app
