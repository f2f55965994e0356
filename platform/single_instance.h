#pragma once
// Only one copy of the program runs per user. The first copy takes a per-user lock and listens
// on a local socket beside it; a second start finds the lock taken, asks the first copy through
// the socket to bring its window to the front, hands it the files it was started with, and ends
// before it sets anything up.
//
// The request is "raise\n" followed by one record per path, "<decimal byte count>\n<bytes>", up
// to the end of the stream: a byte count rather than a line per path, since a path may hold any
// byte but NUL, a line feed included.
//
// The lock decides, not the socket: the kernel drops a lock when its process dies, so a socket
// file left behind by a copy that crashed is simply replaced by the next first copy. Only
// processes of the same user are heard.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Where the lock and the socket live: $XDG_RUNTIME_DIR when it is set, else a private folder
// below the user's cache home (platform/user_dirs.h), one per machine name:
// <cache>/Halcyonparcels/instance-<host>. Not a name in /tmp: another user may make that first
// (or make it and remove it again between two starts), and a copy that cannot use it would run
// beside another one of the same user. The machine name keeps the copies on two machines that
// share one home folder apart, as each has a runtime folder of its own.
std::string InstanceDirectory();

class SingleInstance {
 public:
  enum class Claim {
    kFirst,        // this is the only copy; it listens for raise requests
    kAnotherRuns,  // another copy holds the lock
    kUnavailable,  // no usable directory: the caller runs as if it were the only copy
  };

  explicit SingleInstance(std::string directory);
  // Stops serving, removes the socket and drops the lock.
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Takes the lock and, holding it, listens on the socket. A directory that is missing is made
  // (mode 0700, missing parents too); one that another user owns or may write into, that is a
  // link, or that lies below a folder another user owns or may write into (but for a sticky one
  // such as /tmp, where only an entry's owner may move it) is refused (kUnavailable): there
  // another user could take the lock's place, or move the folder away from a running copy.
  Claim TryClaim();
  // A second copy's request: the running copy brings its window to the front and takes `paths`
  // (absolute, native form). Retries until the first copy listens, at most `timeout`; false when
  // it was not reached.
  bool AskToRaise(std::chrono::milliseconds timeout,
                  const std::vector<std::string>& paths = {}) const;
  // The first copy's side: answers raise requests on a thread of its own, calling onRaise on
  // that thread once per request with the paths it carried (none when they did not arrive
  // whole). Requests that came before this call are answered too.
  void Serve(std::function<void(std::vector<std::string> paths)> onRaise);
  void Serve(std::function<void()> onRaise);

  std::string SocketPath() const;

 private:
  void ServeLoop();
  void Answer(int connection) const;

  const std::string directory_;
  int lock_ = -1;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::function<void(std::vector<std::string>)> onRaise_;
  std::thread server_;
};

}  // namespace platform
