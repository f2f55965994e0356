#pragma once
// Start-up and clean-up of the sockets library. POSIX sockets need neither, so on Linux both
// succeed and do nothing; the calls stay so that start-up and shutdown keep their order.
namespace platform {

// 0 when the library is ready, else the library's error code.
int StartSocketLibrary();
void StopSocketLibrary();

// What a failed accept means for the listener that got it.
enum class AcceptFailure {
  kPassing,   // it concerned one connection (gone before it was taken, a network error of its
              // own, which Linux reports through accept) or a signal: accept again
  kShortage,  // out of descriptors or memory: wait a little for connections to end, then again
  kBroken,    // the listening socket itself is done with
};
AcceptFailure ClassifyAcceptError(int error);

}  // namespace platform
