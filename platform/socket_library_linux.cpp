/*
 * Sorts the errors of accept by what the listener can do next; starting and stopping have no work
 * here.
 */
#include "platform/socket_library.h"

#include <cerrno>

namespace platform {

int StartSocketLibrary() { return 0; }
void StopSocketLibrary() {}

AcceptFailure ClassifyAcceptError(int error) {
  switch (error) {
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
      return AcceptFailure::kShortage;
    case EINTR:
    case EAGAIN:
    case ECONNABORTED:
    case EPROTO:
    case ENETDOWN:
    case ENOPROTOOPT:
    case EHOSTDOWN:
    case ENONET:
    case EHOSTUNREACH:
    case EOPNOTSUPP:
    case ENETUNREACH:
    case ETIMEDOUT:
    case EPERM:
      return AcceptFailure::kPassing;
    // An error not listed, such as EBADF, ends the listener, so a further passing one has to be
    // added above.
    default:
      return AcceptFailure::kBroken;
  }
}

}  // namespace platform
