#pragma once
// Discovery for a console command, set up as start-up sets it up for the desktop program.
#include <cstddef>

// Draws this run's InstanceId and calls StartDiscovery(): one multicast socket and listener per
// usable adapter address. The set-up prints each adapter it could not join on standard output
// without a line end; such a message is ended here, so that the command's next line of output
// starts a line of its own. Returns the number of discovery sockets.
std::size_t StartConsoleDiscovery();
