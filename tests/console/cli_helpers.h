#pragma once
// What the console program's tests share: looking for text in its output, a private network
// namespace for a test thread, and the table of command lines with their answers.
#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "tests/console/cli_process.h"
#include "transfer/port.h"

namespace hptest {

// A plain connection to the transfer port on the loopback; -1 when none can be made.
inline int ConnectToTransferPort() {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(transfer::kTransferPort);
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return s;
  close(s);
  return -1;
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Moves the calling thread into a new network namespace and brings its loopback up; an
// explanation when that cannot be done here.
inline std::string EnterNetworkNamespace() {
  if (unshare(CLONE_NEWNET) != 0) return std::string("unshare: ") + strerror(errno);
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = s >= 0 && ioctl(s, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
  up = up && ioctl(s, SIOCSIFFLAGS, &request) == 0;
  if (s >= 0) close(s);
  return up ? std::string() : std::string("loopback: ") + strerror(errno);
}

// A command line and what the program answers: its exit status and parts of each stream.
struct CommandLineCase {
  const char* name;
  std::vector<std::string> arguments;
  int exit;
  std::string out, err;
};

// Runs each command line (none of them touches the network) and checks its answer.
inline void ExpectCommandLines(const std::vector<CommandLineCase>& rows) {
  for (const CommandLineCase& row : rows) {
    CliProcess cli(row.arguments);
    ASSERT_TRUE(cli.started()) << row.name;
    const int status = cli.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << row.name;
    EXPECT_EQ(WEXITSTATUS(status), row.exit) << row.name;
    EXPECT_TRUE(Contains(cli.out, row.out)) << row.name << ": " << cli.out;
    EXPECT_TRUE(Contains(cli.err, row.err)) << row.name << ": " << cli.err;
  }
}

}  // namespace hptest
