#pragma once
// A field that holds the socket of a transfer so that another thread (Stop) can cut it off.
//
// On Linux, close() from another thread neither wakes a blocked recv/send/connect nor keeps the
// number from being handed out again at once. So the one way to end a socket held here is
// Interrupt(): it takes the socket out of the field in one step and resets the connection, which
// makes every blocked call on it fail at once and tells the peer that the transfer was broken
// off (an orderly shutdown would look to it like a finished one). The thread that opened the socket still closes it, with
// Close(); a short lock keeps that close from landing between Stop's take and its shutdown, so a
// number handed out again is never shut down by mistake.
#include <atomic>
#include <mutex>

namespace platform {

inline constexpr int kNoSocket = -1;

class SocketField {
 public:
  // Publishes the owner's socket (replacing nothing: the field is empty when a transfer begins).
  void Hold(int socket);
  // Takes the socket out, leaving none, and resets its connection. Does nothing when the field
  // is empty.
  void Interrupt();
  // The owner's close: takes its socket out if it is still there and closes it in order.
  void Close(int socket);
  // The same with a reset, for a transfer that did not end well.
  void Abort(int socket);
  int Get() const { return socket_.load(); }

 private:
  std::atomic<int> socket_{kNoSocket};
  std::mutex closing_;
};

}  // namespace platform
