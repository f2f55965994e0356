/*
 * Declares the builders of the dialogs, menu bars and bitmaps, each returning its result by value.
 * The numbers beside them are resource numbers, counted separately for each kind: 102 is both a
 * dialog and a menu bar.
 */
#pragma once
// Each dialog's template in a file of its own; resources.cpp gathers them.
#include <vector>

#include "window/catalogue.h"
#include "window/template.h"

namespace resources {

win::DialogTemplate MainDialogTemplate();                     // 101
win::DialogTemplate AnalysisDialogTemplate();                 // 127
win::DialogTemplate HistoryDialogTemplate();                  // 141
win::DialogTemplate PairingDialogTemplate();                  // 150
win::DialogTemplate TrustedDialogTemplate();                  // 151
std::vector<win::DialogTemplate> SelectionDialogTemplates();  // 102, 109, 126
std::vector<win::MenuBarTemplate> MenuBarTemplates();
win::Bitmap RefreshBitmap();  // 135
win::Bitmap FolderBitmap();   // 129
win::Bitmap LockBitmap();     // 136

}  // namespace resources
