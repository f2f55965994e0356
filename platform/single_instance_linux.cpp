#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/user_dirs.h"

namespace platform {
namespace {

constexpr const char* kLockName = "halcyonparcels.lock";
constexpr const char* kSocketName = "halcyonparcels.sock";
constexpr char kRaise[] = "raise\n";
// How long a connected peer may take to say what it wants before the next one is heard: between
// two reads, and for the whole request.
constexpr int kRequestTimeoutMs = 500;
constexpr std::chrono::milliseconds kRequestDeadline{2000};
// What one request may carry: more than a file manager hands over at once, and a bound on what a
// peer can make this copy hold.
constexpr std::size_t kMaxPaths = 4096;
constexpr std::size_t kMaxPathBytes = 4096;
constexpr std::size_t kMaxRequestBytes = 4 * 1024 * 1024;

// Nobody but this user (and root) can rename or replace what a folder holds: it is this user's
// or root's, and only they may write into it, or it is sticky (/tmp), where only an entry's owner
// may move that entry.
bool KeptByUserOrRoot(const struct stat& st) {
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return false;
  return (st.st_mode & 022) == 0 || (st.st_mode & S_ISVTX) != 0;
}

// Every folder above `path` (resolved, links followed) keeps its entries from other users.
bool AncestorsKept(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return false;
  const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
  char* real = ::realpath(parent.c_str(), nullptr);
  if (!real) return false;
  std::string level = real;
  std::free(real);
  for (;;) {
    struct stat st {};
    if (::stat(level.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !KeptByUserOrRoot(st))
      return false;
    if (level == "/") return true;
    const std::size_t up = level.find_last_of('/');
    level = up == 0 ? "/" : level.substr(0, up);
  }
}

// The directory exists (or was made), belongs to this user, nobody else can put files in it,
// and nobody else can move it or a folder above it away.
bool PrivateDirectory(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty() || path[0] != '/') return false;
  const std::size_t slash = path.find_last_of('/');
  if (slash > 0 && !MakeDirectories(path.substr(0, slash), 0700)) return false;
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0 &&
         AncestorsKept(path);
}

// The machine's name as one level of a path.
std::string HostLevel() {
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "localhost";
  std::string level = host;
  for (char& c : level) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    if (!plain) c = '_';
  }
  if (level == "." || level == "..") level = "localhost";
  return level;
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

bool SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// The records after "raise\n"; false when they are not whole and well formed.
bool ParsePaths(const std::string& records, std::vector<std::string>& paths) {
  std::size_t at = 0;
  while (at < records.size()) {
    std::size_t size = 0;
    std::size_t digits = 0;
    while (at < records.size() && records[at] >= '0' && records[at] <= '9' && digits < 5) {
      size = size * 10 + static_cast<std::size_t>(records[at] - '0');
      ++at;
      ++digits;
    }
    if (digits == 0 || at >= records.size() || records[at] != '\n') return false;
    ++at;
    if (size == 0 || size > kMaxPathBytes || records.size() - at < size) return false;
    std::string path = records.substr(at, size);
    if (path.find('\0') != std::string::npos || paths.size() == kMaxPaths) return false;
    paths.push_back(std::move(path));
    at += size;
  }
  return true;
}

}  // namespace

std::string InstanceDirectory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return runtime;
  return UserCacheHome() + "/" + kProgramDirName + "/instance-" + HostLevel();
}

SingleInstance::SingleInstance(std::string directory) : directory_(std::move(directory)) {}

SingleInstance::~SingleInstance() {
  if (server_.joinable()) {
    const char stop = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], &stop, 1);
    server_.join();
  }
  CloseFd(wake_[0]);
  CloseFd(wake_[1]);
  if (listener_ >= 0) {
    CloseFd(listener_);
    ::unlink(SocketPath().c_str());  // still ours: the lock is held until below
  }
  CloseFd(lock_);
}

std::string SingleInstance::SocketPath() const { return directory_ + "/" + kSocketName; }

SingleInstance::Claim SingleInstance::TryClaim() {
  if (lock_ >= 0) return Claim::kFirst;
  if (!PrivateDirectory(directory_)) return Claim::kUnavailable;
  const std::string lockPath = directory_ + "/" + kLockName;
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Claim::kUnavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return taken ? Claim::kAnotherRuns : Claim::kUnavailable;
  }
  lock_ = fd;

  // Holding the lock, any socket file there is a dead copy's.
  sockaddr_un address;
  if (!SocketAddress(SocketPath(), address)) return Claim::kFirst;  // no raising, still first
  ::unlink(address.sun_path);
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return Claim::kFirst;
  if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 8) != 0) {
    CloseFd(listener_);
  }
  return Claim::kFirst;
}

bool SingleInstance::AskToRaise(std::chrono::milliseconds timeout,
                                const std::vector<std::string>& paths) const {
  sockaddr_un address;
  if (!SocketAddress(SocketPath(), address)) return false;
  std::string request = kRaise;
  for (const std::string& path : paths) {
    if (path.empty() || path.size() > kMaxPathBytes) continue;
    request += std::to_string(path.size()) + "\n" + path;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      const bool sent = SendAll(fd, request);
      // The end of the stream ends the records.
      ::shutdown(fd, SHUT_WR);
      ::close(fd);
      return sent;
    }
    ::close(fd);
    // The first copy may hold the lock a moment before it listens.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void SingleInstance::Serve(std::function<void()> onRaise) {
  Serve([onRaise = std::move(onRaise)](std::vector<std::string>) { onRaise(); });
}

void SingleInstance::Serve(std::function<void(std::vector<std::string>)> onRaise) {
  if (listener_ < 0 || server_.joinable()) return;
  if (::pipe2(wake_, O_CLOEXEC) != 0) return;
  onRaise_ = std::move(onRaise);
  server_ = std::thread([this] { ServeLoop(); });
}

void SingleInstance::ServeLoop() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Answer(connection);
    ::close(connection);
  }
}

void SingleInstance::Answer(int connection) const {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
      peer.uid != ::geteuid())
    return;
  // The whole request up to the end of the stream, within a deadline, so that a peer that
  // stays silent holds up the next one only briefly.
  const auto deadline = std::chrono::steady_clock::now() + kRequestDeadline;
  std::string request;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    const int wait = static_cast<int>(std::min<long long>(left.count(), kRequestTimeoutMs));
    pollfd in{connection, POLLIN, 0};
    if (wait <= 0 || ::poll(&in, 1, wait) <= 0) break;
    const ssize_t n = ::recv(connection, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
    if (request.size() > kMaxRequestBytes) break;
  }
  constexpr std::size_t kRaiseBytes = sizeof kRaise - 1;
  if (request.compare(0, kRaiseBytes, kRaise) != 0 || !onRaise_) return;
  // A request cut short still raises the window; only whole records are taken as files.
  std::vector<std::string> paths;
  if (request.size() > kMaxRequestBytes || !ParsePaths(request.substr(kRaiseBytes), paths))
    paths.clear();
  onRaise_(std::move(paths));
}

}  // namespace platform
