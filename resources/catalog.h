#pragma once
// Each dialog's template in a file of its own; resources.cpp gathers them.
#include <vector>

#include "window/catalogue.h"
#include "window/template.h"

namespace resources {

win::DialogTemplate MainDialogTemplate();                     // 101
win::DialogTemplate AnalysisDialogTemplate();                 // 127
win::DialogTemplate PairingDialogTemplate();                  // 141
win::DialogTemplate TrustedDialogTemplate();                  // 142
std::vector<win::DialogTemplate> SelectionDialogTemplates();  // 102, 109, 126
std::vector<win::MenuBarTemplate> MenuBarTemplates();
win::Bitmap RefreshBitmap();  // 135
win::Bitmap FolderBitmap();   // 129
win::Bitmap LockBitmap();     // 136

}  // namespace resources
