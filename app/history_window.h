#pragma once
// The History window (dialog 141, from the main window's menu): every transfer recorded, newest
// first, with "Open folder" (where a received transfer was stored, or the folder a sent
// selection came from) and "Send again" (the row's selection to its peer; a plain peer gets the
// whole selection again).
#include <optional>
#include <string>

#include "history/history.h"
#include "window/types.h"

namespace app {

bool HistoryDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                       win::LParam lParam);

// The list's cells of one row (time, direction, peer, what, outcome, where), as the window shows
// them.
std::wstring HistoryCell(const history::Entry& entry, int column);

// The folder "Open folder" shows for a row: the store folder a received transfer went into, or
// the folder the first path of a sent selection is in.
std::string FolderOfEntry(const history::Entry& entry);

}  // namespace app
