#include "platform/socket_library.h"

namespace platform {

int StartSocketLibrary() { return 0; }
void StopSocketLibrary() {}

}  // namespace platform
