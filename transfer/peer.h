#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/socket_field.h"
#include "transfer/port.h"
#include "transfer/timeouts.h"

namespace transfer {

// The two error texts of a failed connection, each with the system's reason before its line feed:
// "Invalid address nas.local (name not found)\n" for a resolver error (getaddrinfo's code), and
// "Connect error 111 (Connection refused)\n" for an errno value.
std::wstring InvalidAddressText(const std::string& address, int resolverError);
std::wstring ConnectErrorText(int error);

// Connects a TCP socket to the peer's transfer port, by dotted address or host name. The socket
// sits in the holder from its creation on, so that Stop can cut it off while it connects. On
// failure shows InvalidAddressText or ConnectErrorText, closes the socket and returns false.
// On success the socket, blocking, is also put into *connected when that is given: the caller
// owns it and closes it with holder.Close(), even after Stop has taken it out of the holder.
// A connect gives up after timeouts.connect; the connected socket has keepalive and the user
// timeout of `timeouts`. `beforeError`, when given, gets the error text just before the box
// shows it.
bool ConnectToPeer(const std::string& address, platform::SocketField& holder,
                   std::uint16_t port = kTransferPort, int* connected = nullptr,
                   const TransferTimeouts& timeouts = {},
                   const std::function<void(const std::wstring&)>& beforeError = {});
// Tells the peer this computer's own address (field 121) with an ip message. 0 when the message
// was written, -1 when no connection could be made.
int AnnounceAddress(const std::string& peer, bool overwrite, std::uint16_t port = kTransferPort);

}  // namespace transfer
