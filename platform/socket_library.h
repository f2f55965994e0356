#pragma once
// Start-up and clean-up of the sockets library. POSIX sockets need neither, so on Linux both
// succeed and do nothing; the calls stay so that start-up and shutdown keep their order.
namespace platform {

// 0 when the library is ready, else the library's error code.
int StartSocketLibrary();
void StopSocketLibrary();

}  // namespace platform
