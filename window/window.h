#pragma once
// The operations of the window layer, in the shape the dialog procedures use them: by window
// handle and control id. All of them are safe from any thread; those that run a dialog or a
// message box hand the work to the UI thread and wait for it when called from elsewhere.
#include <stop_token>
#include <string>
#include <vector>

#include "window/dialog.h"

namespace win {

// Builds the model of a dialog from its template without showing it or sending it anything.
Hwnd CreateDialogModel(Module* module, int templateId, const Hwnd& owner, DialogProc proc,
                       LParam param = 0);
// Runs the dialog modally: opens it on the view, sends InitDialog (and a Size with its client
// size), handles messages until EndDialog, and returns its result; -1 when the template is
// unknown or the module has no UI thread.
std::intptr_t DialogBox(Module* module, int templateId, const Hwnd& owner, DialogProc proc,
                        LParam param = 0);
void EndDialog(const Hwnd& dialog, std::intptr_t result);
// Delivers a message to the dialog's procedure now; on the UI thread only.
bool SendMessage(const Hwnd& dialog, Msg message, WParam wParam, LParam lParam);
// Delivers it later on the UI thread.
void PostMessage(const Hwnd& dialog, Msg message, WParam wParam, LParam lParam);
// What a view calls when the user acts: a command from a control or menu with its notification.
void PostCommand(const Hwnd& dialog, int id, int notification = BN_CLICKED);

// The top-level window that owns the dialog (the dialog itself when it has no owner).
Hwnd TopOwner(const Hwnd& dialog);

void SetWindowText(const Hwnd& dialog, const std::wstring& title);

bool HasDlgItem(const Hwnd& dialog, int id);
void SetDlgItemText(const Hwnd& dialog, int id, const std::wstring& text);
// At most maxChars characters of the text (the terminator not counted).
std::wstring GetDlgItemText(const Hwnd& dialog, int id, std::size_t maxChars);
void EnableDlgItem(const Hwnd& dialog, int id, bool enabled);
bool IsDlgItemEnabled(const Hwnd& dialog, int id);
void ShowDlgItem(const Hwnd& dialog, int id, bool visible);
bool IsDlgItemVisible(const Hwnd& dialog, int id);
void SetFocus(const Hwnd& dialog, int id = 0);
// The control that has the keyboard focus; 0 for the dialog itself.
int GetFocusId(const Hwnd& dialog);

// Edit fields: the most characters typing puts in (EM_LIMITTEXT; 0: none), and the choices of a
// field with a drop-down. OfferEditChoice puts `value` first among the choices, labelled, in
// place of an earlier choice of the same value, and keeps at most `keep` of them.
void LimitEditText(const Hwnd& dialog, int id, std::size_t chars);
// It returns true when the value was not among the choices before; RelabelEditChoice changes the
// label of a choice in place.
bool OfferEditChoice(const Hwnd& dialog, int id, const std::wstring& value,
                     const std::wstring& label, std::size_t keep);
void RelabelEditChoice(const Hwnd& dialog, int id, const std::wstring& value,
                       const std::wstring& label);

void SetProgressRange(const Hwnd& dialog, int id, int low, int high);
void SetProgressPos(const Hwnd& dialog, int id, int position);
int GetProgressPos(const Hwnd& dialog, int id);

void SetPictureFile(const Hwnd& dialog, int id, const std::string& nativePath);
void SetDlgItemBold(const Hwnd& dialog, int id, bool bold);
void SetDlgItemFontPixels(const Hwnd& dialog, int id, int pixels);

Rect GetClientRect(const Hwnd& dialog);
Rect GetDlgItemRect(const Hwnd& dialog, int id);
void MoveDlgItem(const Hwnd& dialog, int id, const Rect& rect);
// A view's report of the client size; posts Size to the procedure when it changed.
void ResizeClient(const Hwnd& dialog, int width, int height);
// Sets the client size below which the dialog's layout no longer shows every control, where it
// needs more than its template's size (0 each way: the template's). A view scrolls a smaller
// client area over at least this much.
void SetMinClientSize(const Hwnd& dialog, ClientSize size);
void SetWaitCursor(const Hwnd& dialog, bool on);
// Where a top-level window sits: the view reports every move, resize and maximise; a procedure
// may set it before the window shows (or later, and the view follows).
WindowPlacement GetWindowPlacement(const Hwnd& dialog);
void SetWindowPlacement(const Hwnd& dialog, const WindowPlacement& placement);
// The view's report of the placement, which it needs not hear back.
void ReportWindowPlacement(const Hwnd& dialog, const WindowPlacement& placement);
// The control's rectangle in client pixels as the dialog's template places it.
Rect TemplateRect(const Hwnd& dialog, int id);
// Files dropped on the dialog's window, or handed to it from outside, arrive as DropFiles.
void DragAcceptFiles(const Hwnd& dialog, bool accept);
// Delivers DropFiles with the paths later on the UI thread; nothing for a dialog that does not
// accept files, or for no paths.
void DropFiles(const Hwnd& dialog, std::vector<std::string> nativePaths);

// The menu bar of two soft buttons from a menu-bar resource; false when there is none.
bool CreateMenuBar(const Hwnd& dialog, int menuBarId);
// The pop-up menu that a menu-bar button opens.
Hmenu GetMenuBarPopup(const Hwnd& dialog, int command);
void ShowMenuBarButton(const Hwnd& dialog, int command, bool visible);
void EnableMenuItem(const Hmenu& menu, int command, bool enabled);
// The check mark of a checkable item (MenuItemTemplate::checkable); the item's command still
// comes as a Command, and the procedure sets the mark it stands for.
void CheckMenuItem(const Hmenu& menu, int command, bool checked);
bool IsMenuItemChecked(const Hmenu& menu, int command);

// A message box owned by the dialog (none: no owner); returns when it is dismissed. Once
// `withdrawn` is requested it is taken away, or not shown at all, and the answer is IDNO (IDOK on
// a box without Yes/No).
int MessageBox(Module* module, const Hwnd& owner, const std::wstring& text,
               const std::wstring& caption, unsigned flags, std::stop_token withdrawn = {});
void BringToFront(const Hwnd& dialog);

// List box.
// An item with its icon. A sorted list box keeps folder items before the others, each group in
// the order of names (letters without regard to case); returns the item's index.
// `detail` shows at the item's right end and takes no part in the order.
int ListBoxAddItem(const Hwnd& dialog, int id, const std::wstring& text, ItemIcon icon,
                   const std::wstring& detail = L"");
void ListBoxReset(const Hwnd& dialog, int id);
int ListBoxCount(const Hwnd& dialog, int id);
std::wstring ListBoxText(const Hwnd& dialog, int id, int index);
std::wstring ListBoxDetail(const Hwnd& dialog, int id, int index);
bool ListBoxSelected(const Hwnd& dialog, int id, int index);
// Selects or deselects one item, as the user's click would.
void ListBoxSetSelected(const Hwnd& dialog, int id, int index, bool selected);
int ListBoxCaret(const Hwnd& dialog, int id);

}  // namespace win
