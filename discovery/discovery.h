#pragma once
// One multicast socket and listener per usable adapter address; set up at start, torn down at exit.
void StartDiscovery();
void StopDiscovery();
// Multicasts "notify" or "request" on every discovery socket.
void SendDiscovery(const char* type);
