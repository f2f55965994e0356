#pragma once
#include "platform/window/types.h"

bool SelectDirProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                   win::LParam lParam);
