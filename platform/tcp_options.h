#pragma once
// The options of a transfer connection that keep either end from waiting for good on a peer that
// vanished, and the reset by which an end says that a transfer did not end well.
//
// The protocol has no acknowledgement: an end that closes in order (FIN) says "all is well", an
// end that resets (RST) says it is not. A reset also drops whatever still waits to go out.

namespace platform {

struct KeepAlive {
  int idleSeconds = 0;      // quiet time before the first probe
  int intervalSeconds = 0;  // between probes
  int count = 0;            // unanswered probes before the connection is given up
};

// Turns TCP keepalive on with these times; false when the system refused one of them.
bool SetKeepAlive(int socket, const KeepAlive& keepAlive);
// How long sent data may stay unacknowledged before the connection is given up (TCP_USER_TIMEOUT).
bool SetUserTimeout(int socket, int milliseconds);
// Closes the socket with a reset instead of an orderly close (SO_LINGER with a time of 0).
void ResetAndClose(int socket);
// Resets the connection at once without closing the descriptor, so that its owner, blocked in
// a call on it or not, sees it fail and closes it itself (used by Stop from another thread).
void ResetConnection(int socket);

}  // namespace platform
