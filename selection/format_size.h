#pragma once
// How the selection dialog's Size column writes a byte count: the program's one form of it.
#include "platform/format_size.h"

namespace selection {

using platform::FormatSize;

}  // namespace selection
