#pragma once
// Two network namespaces joined by veth pairs, made and removed by a test, so that multicast
// runs between two private hosts: nothing is sent outside them. Needs root (CAP_SYS_ADMIN) and
// iproute2; a test skips, saying why, when they cannot be made.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/wait.h"

extern char** environ;

namespace hptest {

// Runs a program found on PATH and waits for it; true when it exits with 0.
inline bool RunTool(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `arguments` as RunTool does, inside network namespace `ns` (a name below /var/run/netns):
// the child enters it itself before the program starts. "ip -n NS" would do the same but also
// remounts / and /sys for the program, which fails with EINVAL in a root whose / is not a mount
// point (a plain chroot, some containers), though netlink needs neither.
inline bool RunToolIn(const std::string& ns, const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int fd = open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Only calls that are safe after a fork in a process with threads run in the child.
  const pid_t pid = fork();
  if (pid == 0) {
    if (setns(fd, CLONE_NEWNET) == 0) execvp(argv[0], argv.data());
    _exit(127);
  }
  close(fd);
  if (pid < 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct VethLink {
  std::string nameA;     // the end in namespace a
  std::string addressA;  // its address, /24
  std::string nameB;
  std::string addressB;
};

class NetnsPair {
 public:
  explicit NetnsPair(const std::vector<VethLink>& links) {
    RemoveStale();
    static int made = 0;
    const std::string stem = kPrefix + std::to_string(getpid()) + "-" + std::to_string(++made);
    a_ = stem + "a";
    b_ = stem + "b";
    if (geteuid() != 0 || !RunTool({"ip", "netns", "add", a_})) {
      problem_ = geteuid() != 0
                     ? "network namespaces need root"
                     : "\"ip netns add\" failed (no iproute2, or no CAP_SYS_ADMIN here)";
      a_.clear();
      b_.clear();
      return;
    }
    if (!RunTool({"ip", "netns", "add", b_})) {
      problem_ = "\"ip netns add\" made one namespace but not a second";
      b_.clear();
      return;
    }
    bool ok = true;
    for (const std::string& ns : {a_, b_}) ok = ok && RunToolIn(ns, {"ip", "link", "set", "lo", "up"});
    if (!ok) {
      problem_ = "the namespaces were made but cannot be entered here";
      unavailable_ = true;
      return;
    }
    for (const VethLink& link : links) {
      // Both ends are made inside the namespaces; the host's own interfaces never change.
      if (!RunToolIn(a_, {"ip", "link", "add", link.nameA, "type", "veth", "peer", "name",
                          link.nameB, "netns", b_})) {
        problem_ = "no veth pair can be made here (no veth driver in this kernel?)";
        unavailable_ = true;
        return;
      }
      ok = ok &&
           RunToolIn(a_, {"ip", "addr", "add", link.addressA + "/24", "dev", link.nameA}) &&
           RunToolIn(b_, {"ip", "addr", "add", link.addressB + "/24", "dev", link.nameB}) &&
           RunToolIn(a_, {"ip", "link", "set", link.nameA, "up"}) &&
           RunToolIn(b_, {"ip", "link", "set", link.nameB, "up"});
    }
    if (!ok) problem_ = "an \"ip\" command that sets up the links failed";
    // A link that has just come up is not promised to carry the first datagram sent on it: the
    // kernel finishes bringing a device up (its carrier, its transmit queue) partly later, on a
    // worker of its own, and what is sent meanwhile may be dropped without an error. Where a
    // test sends a single datagram, as the program does at its start, each link must first
    // have carried one each way.
    for (const VethLink& link : links) {
      if (!ok) break;
      if (!Carries(a_, link.addressA, b_, link.addressB) ||
          !Carries(b_, link.addressB, a_, link.addressA)) {
        problem_ = "the link " + link.nameA + " carried no datagram within the time";
        ok = false;
      }
    }
    ok_ = ok;
  }
  ~NetnsPair() {
    for (const std::string& ns : {a_, b_}) {
      if (!ns.empty()) RunTool({"ip", "netns", "del", ns});
    }
  }
  NetnsPair(const NetnsPair&) = delete;
  NetnsPair& operator=(const NetnsPair&) = delete;

  // False when the namespaces, or their veth links, could not be made here (no root, no
  // iproute2, no veth driver); problem() then says why, as it does when they were made but ok()
  // is false.
  bool made() const { return !b_.empty() && !unavailable_; }
  const std::string& problem() const { return problem_; }
  // Why no program can be started inside the namespaces through "ip netns exec", or empty when
  // one can. It remounts / and /sys for the program, which fails for example in a chroot whose
  // / is not a mount point, though the namespaces themselves could be made.
  std::string ExecProblem() const {
    if (made() && RunTool({"ip", "netns", "exec", a_, "true"})) return {};
    return "\"ip netns exec\" cannot start a program here (as in a chroot whose / is not a "
           "mount point)";
  }
  bool ok() const { return ok_; }
  const std::string& a() const { return a_; }
  const std::string& b() const { return b_; }

  // Runs `work` on a thread that has entered namespace `ns` and waits for it. Sockets made there
  // stay in that namespace whichever thread uses them later, and threads started there stay in
  // it too. False when the namespace could not be entered.
  static bool In(const std::string& ns, const std::function<void()>& work) {
    bool entered = false;
    std::thread([&] {
      const int fd = open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
      entered = fd >= 0 && setns(fd, CLONE_NEWNET) == 0;
      if (fd >= 0) close(fd);
      if (entered) work();
    }).join();
    return entered;
  }

 private:
  static constexpr const char* kPrefix = "hpdisc-";
  // A group only these probes use, so that no probe can reach a test's discovery socket.
  static constexpr const char* kProbeGroup = "239.213.0.1";

  // True once a datagram sent to kProbeGroup from `fromAddress` in namespace `from` has reached
  // a socket that joined it on `toAddress` in namespace `to`; the probe is sent again until one
  // does or the time is up.
  static bool Carries(const std::string& from, const std::string& fromAddress,
                      const std::string& to, const std::string& toAddress) {
    in_addr group{}, sender{}, receiver{};
    inet_pton(AF_INET, kProbeGroup, &group);
    inet_pton(AF_INET, fromAddress.c_str(), &sender);
    inet_pton(AF_INET, toAddress.c_str(), &receiver);
    int in = -1, out = -1;
    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_addr = group;
    In(to, [&] {
      in = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      socklen_t length = sizeof destination;
      const ip_mreq membership{group, receiver};
      if (in < 0 || bind(in, reinterpret_cast<const sockaddr*>(&destination), sizeof destination) != 0 ||
          getsockname(in, reinterpret_cast<sockaddr*>(&destination), &length) != 0 ||
          setsockopt(in, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
        if (in >= 0) close(in);
        in = -1;
      }
    });
    In(from, [&] {
      out = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
      if (out >= 0 && setsockopt(out, IPPROTO_IP, IP_MULTICAST_IF, &sender, sizeof sender) != 0) {
        close(out);
        out = -1;
      }
    });
    bool carried = false;
    if (in >= 0 && out >= 0) {
      const char probe = 'p';
      carried = WaitRepeating(
          [&] {
            sendto(out, &probe, 1, 0, reinterpret_cast<const sockaddr*>(&destination),
                   sizeof destination);
          },
          [&] {
            char got;
            return recv(in, &got, 1, 0) == 1;
          },
          std::chrono::milliseconds(100));
    }
    if (in >= 0) close(in);
    if (out >= 0) close(out);
    return carried;
  }

  // Namespaces left behind by a test process that was killed before it could remove them.
  static void RemoveStale() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/var/run/netns", ignored)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(kPrefix, 0) != 0) continue;
      const long pid = std::strtol(name.c_str() + std::char_traits<char>::length(kPrefix), nullptr, 10);
      if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
        RunTool({"ip", "netns", "del", name});
      }
    }
  }

  std::string a_;
  std::string b_;
  std::string problem_;
  bool unavailable_ = false;
  bool ok_ = false;
};

}  // namespace hptest
