#pragma once
// The system's own words for a failure, to stand after the number in an error text, as in
// "Connect error 111 (Connection refused)".
#include <string>

namespace platform {

// What the C library says an errno value means ("Connection refused"); "error N" for a value
// that it has no text for.
std::string SystemErrorReason(int error);

// A short lower-case reason for a resolver (getaddrinfo) result: "name not found" when the name
// has no IPv4 address, "temporary failure in name resolution" when no name server could answer
// now; the resolver's own text, lower-cased at its start, for the rest.
std::string ResolverErrorReason(int error);

}  // namespace platform
