#pragma once
// The main window (dialog 101) and the four operations through which every part of the program,
// from any thread, reports to the user.
#include <string>

#include "window/types.h"

// The main window itself, also while a dialog it owns is in front. Workers read and write the
// main window's fields through it: while the selection dialog runs, `mainWindow` names that
// dialog, which has none of those fields.
win::Hwnd MainWindowItself();

void SetStatus(const std::wstring& text);
void SetProgress(int percent);
void SetIdleState(bool idle);
// Idle state, then a topmost error box "Error!" owned by `mainWindow`; returns when dismissed.
void ShowError(const std::wstring& text);

// The main window's fields, reached through MainWindowItself().
std::wstring GetMainField(int id, std::size_t maxChars);
void SetMainField(int id, const std::wstring& text);

bool MainDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                    win::LParam lParam);
bool InitMainWindow(const win::Hwnd& dialog);

// "Halcyonparcels v3.0" and the credits.
std::wstring AboutText();
