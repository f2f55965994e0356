#pragma once
// The request that keeps the computer running unattended while a transfer moves, asked for at a
// transfer thread's start and released at every way out.
//
// On Linux it is a logind inhibitor lock on idle and sleep, taken over the system bus where one
// answers. The lock is a file descriptor that logind watches: it holds while the descriptor is
// open and ends when it is closed, also when the process dies. Without a system bus or logind
// the request does nothing and the transfer runs all the same.
//
// Each request is an object of its own (a thread holds one for as long as it moves a
// transfer), so two transfers at once hold two locks and neither ends the other's.
namespace platform {

class UnattendedMode {
 public:
  // Asks for the lock; waits at most about a second for the bus to answer.
  UnattendedMode();
  // Releases the lock if one was granted.
  ~UnattendedMode();
  UnattendedMode(const UnattendedMode&) = delete;
  UnattendedMode& operator=(const UnattendedMode&) = delete;

  // True when logind granted the lock.
  bool Held() const { return lock_ >= 0; }

 private:
  int lock_ = -1;
};

}  // namespace platform
