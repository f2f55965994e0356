#pragma once
// Notifications that list views and tree views send their dialog when the user acts on them,
// and how a view hands them over.
#include <cstdint>

#include "window/types.h"

namespace win {

inline constexpr int NM_DBLCLK = -3;  // an item was double-clicked
inline constexpr int NM_RETURN = -4;  // Enter was pressed in the control
// The user changed which rows are selected; the model holds the new selection already.
inline constexpr int LVN_ITEMCHANGED = -101;

// What a view calls when the user acts on an item control: the procedure gets Msg::Notify on the
// UI thread. Enter that the procedure leaves unhandled then presses the dialog's default button,
// as the dialog manager does with it: command IDOK.
void PostNotify(const Hwnd& dialog, int id, int code, std::intptr_t item = 0);

}  // namespace win
