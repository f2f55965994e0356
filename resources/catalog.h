#pragma once
// Each dialog's template in a file of its own; resources.cpp gathers them.
#include <vector>

#include "resources/resources.h"
#include "window/template.h"

namespace resources {

win::DialogTemplate MainDialogTemplate();      // 101
win::DialogTemplate AnalysisDialogTemplate();  // 127
std::vector<win::DialogTemplate> SelectionDialogTemplates();  // 102, 109, 126 (when built)
std::vector<win::MenuBarTemplate> MenuBarTemplates();
Bitmap RefreshBitmap();  // 135
std::vector<std::pair<int, Bitmap>> MoreBitmaps();  // 129 (when built)

}  // namespace resources
