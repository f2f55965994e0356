#pragma once
#include <cstdint>

#include "discovery/local_address.h"
#include "transfer/port.h"

namespace app {

// What the main window starts at initialisation. The program passes none (creation parameter
// 0) and gets these defaults; tests pass their own, so that a test's server listens on a port of
// its own and no banner request leaves the machine.
struct MainWindowOptions {
  bool startServer = true;
  std::uint16_t serverPort = transfer::kTransferPort;
  bool startBanner = true;
  // The port that Send connects to on the peer.
  std::uint16_t sendPort = transfer::kTransferPort;
  // Where "Your IP:" is looked up.
  discovery::LocalAddressSources localAddress;
};

}  // namespace app
