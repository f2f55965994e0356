#pragma once
// Address texts as discovery and the local address selection meet them: the dotted form of an
// IPv4 address, which adapter addresses are worth using, and adapter names.
#include <netinet/in.h>

#include <string>
#include <string_view>

namespace discovery {

// The dotted decimal text of an IPv4 address (at most 15 characters).
std::string Dotted(in_addr address);
inline std::string Dotted(const sockaddr_in& address) { return Dotted(address.sin_addr); }

// An adapter address worth using: at least 7 characters ("1.2.3.4") and not "0.0.0.0", the
// address of an adapter that has none yet.
bool IsUsableAddress(std::string_view address);
bool IsUsableAddress(std::wstring_view address);

// Adapter names are compared without regard to letter case, as the driver layer treats them.
bool SameAdapterName(const std::wstring& a, const std::wstring& b);

}  // namespace discovery
