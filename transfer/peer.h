#pragma once
#include "platform/translation.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "platform/socket_field.h"
#include "transfer/port.h"
#include "transfer/timeouts.h"

namespace transfer {

// The most characters of a dotted IPv4 address, as an address announcement carries it.
inline constexpr std::size_t kAddressChars = 15;

// The two error texts of a failed connection (UTF-8), each with the system's reason before its
// line feed: "Invalid address nas.local (name not found)\n" for a resolver error (getaddrinfo's
// code), and "Connect error 111 (Connection refused)\n" for an errno value.
std::string InvalidAddressText(const std::string& address, int resolverError);
std::string ConnectErrorText(int error);
// The reason an address of digits and dots that is not four dotted decimal numbers is refused:
// "Invalid address 10.77.1 (not four dotted decimal numbers)\n".
inline constexpr const char* kNotDottedReason =
    QT_TRANSLATE_NOOP("Transfer", "not four dotted decimal numbers");

// The peer's IPv4 address (network byte order) for `address`: four dotted decimal numbers, or a
// host name that resolves. Text of digits and dots in any other form, which the C library would
// read as some other address ("10.77.1" as 10.77.0.1), is refused without a lookup. On failure
// puts the InvalidAddressText line into *errorText (when given) and returns false.
bool ResolvePeerAddress(const std::string& address, std::uint32_t& resolved,
                        std::string* errorText = nullptr);

// Connects a TCP socket to the peer's transfer port, by dotted address or host name. The socket
// sits in the holder from its creation on, so that Stop can cut it off while it connects. On
// failure puts InvalidAddressText or ConnectErrorText into *errorText (when given), closes the
// socket and returns false. On success the socket, blocking, is also put into *connected when
// that is given: the caller owns it and closes it with holder.Close(), even after Stop has taken
// it out of the holder. A connect gives up after timeouts.connect; the connected socket has
// keepalive and the user timeout of `timeouts`. Once `stop` is requested the connect ends as cut
// off: a Stop that came before the socket was in the holder could not take it out of there.
bool ConnectToPeer(const std::string& address, platform::SocketField& holder,
                   std::uint16_t port = kTransferPort, int* connected = nullptr,
                   const TransferTimeouts& timeouts = {}, std::string* errorText = nullptr,
                   std::stop_token stop = {});
// Tells the peer this computer's own address (at most kAddressChars of `ownAddress`) with an ip
// message. 0 when the message was written, -1 when no connection could be made (the reason in
// *errorText when given).
int AnnounceAddress(const std::string& peer, const std::string& ownAddress, bool overwrite,
                    std::uint16_t port = kTransferPort, std::string* errorText = nullptr);

}  // namespace transfer
