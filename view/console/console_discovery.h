#pragma once
// Discovery for a console command, set up as start-up sets it up for the desktop program.
#include <cstddef>

namespace console {

// Draws this run's InstanceId and sets discovery up: one multicast socket and listener per
// usable adapter address (each adapter it could not join is printed as a line on standard
// output). Returns the number of discovery sockets.
std::size_t StartConsoleDiscovery();

}  // namespace console
