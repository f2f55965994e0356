// The desktop program's main window as a screen reader on the desktop reads it: over AT-SPI,
// the accessibility bus that at-spi2-core starts beside a session bus. Everything is the test's
// own: a virtual X display (Xvfb), a private session bus (whose bus launcher and registry come
// and go with it), a home and runtime directory, and a network namespace for the program, whose
// "notify" and listening socket must reach no real network. It sends one file to its own
// receiver over the namespace's loopback. tests/qt/atspi_tree.py walks the tree with the
// AT-SPI client library, as Orca does, and listens for the changes a reader would announce.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/private_bus.h"
#include "tests/scoped_variable.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"

extern char** environ;

namespace hptest {
namespace {

namespace fs = std::filesystem;

// Debian's own interpreter: the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0) are installed
// for it, whatever python3 comes first on PATH.
constexpr char kPython[] = "/usr/bin/python3";
constexpr int kSkip = 77;
constexpr int kNoNamespace = 126;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Succeeds(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Whether this process may make a network namespace: a child tries, and says.
bool CanMakeNetworkNamespace() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(::unshare(CLONE_NEWNET) == 0 ? 0 : 1);
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// A virtual X server on a display number it picks itself, and says on a pipe.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::close(pipeFds[0]);
      const std::string fd = std::to_string(pipeFds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x900x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string number;
    for (char c;;) {
      pollfd p{pipeFds[0], POLLIN, 0};
      if (::poll(&p, 1, 20000) <= 0 || ::read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(pipeFds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Empty when the server did not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The environment of the test's process with `own` put over it.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& own) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = entry.rfind("WAYLAND_DISPLAY=", 0) == 0;
    for (const auto& [name, value] : own) replaced = replaced || entry.rfind(name + "=", 0) == 0;
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : own) env.push_back(name + "=" + value);
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The desktop program in a network namespace of its own whose loopback is up.
class DesktopProgram {
 public:
  DesktopProgram(std::vector<std::string> env, std::vector<std::string> arguments,
                 const fs::path& output) {
    std::vector<char*> envp = Pointers(env);
    std::vector<char*> argv = Pointers(arguments);
    const std::string out = output.string();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls between fork and exec.
      if (::unshare(CLONE_NEWNET) != 0) ::_exit(kNoNamespace);
      const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
      ifreq loopback{};
      std::memcpy(loopback.ifr_name, "lo", 3);
      if (socket < 0 || ::ioctl(socket, SIOCGIFFLAGS, &loopback) != 0) ::_exit(kNoNamespace);
      loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
      if (::ioctl(socket, SIOCSIFFLAGS, &loopback) != 0) ::_exit(kNoNamespace);
      ::close(socket);
      const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (file >= 0) {
        ::dup2(file, 1);
        ::dup2(file, 2);
      }
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
  }
  ~DesktopProgram() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    if (!WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; },
                 std::chrono::seconds(10))) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

 private:
  pid_t pid_ = -1;
};

// Runs the walker to its end (it keeps its own deadlines); its exit status.
int RunWalker(std::vector<std::string> env, std::vector<std::string> arguments,
              const fs::path& errors) {
  std::vector<char*> envp = Pointers(env);
  std::vector<char*> argv = Pointers(arguments);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(AtspiTest, MainWindowNamesEveryFocusableControlAndAnnouncesStatusAndProgress) {
  if (!Succeeds(std::string(kPython) +
                " -c 'import gi; gi.require_version(\"Atspi\", \"2.0\")'"))
    GTEST_SKIP() << "no AT-SPI client library for " << kPython
                 << " (Debian packages python3-gi and gir1.2-atspi-2.0)";
  if (!Succeeds("command -v Xvfb")) GTEST_SKIP() << "no Xvfb for a display of the test's own";
  if (!HaveDbusDaemon()) GTEST_SKIP() << "no dbus-daemon for a private session bus";
  if (!fs::exists("/usr/share/dbus-1/services/org.a11y.Bus.service"))
    GTEST_SKIP() << "no accessibility bus launcher (Debian package at-spi2-core)";
  if (!CanMakeNetworkNamespace())
    GTEST_SKIP() << "no network namespace of our own (needs CAP_SYS_ADMIN): the program "
                    "would listen and multicast on the real network";

  TempDir root;
  ASSERT_TRUE(root.ok());
  for (const char* folder : {"run", "config", "data", "state", "home"})
    fs::create_directories(root.path() / folder);
  ::chmod((root.path() / "run").c_str(), 0700);
  const fs::path file = root.path() / "parcel.txt";
  std::ofstream(file) << std::string(200000, 'h');

  // The bus launcher puts the accessibility bus's socket into the runtime directory that the
  // session bus hands it, which is this one.
  ScopedVariable runtime("XDG_RUNTIME_DIR", (root.path() / "run").string());
  VirtualDisplay display;
  if (display.Display().empty()) GTEST_SKIP() << "Xvfb did not start";
  PrivateBus bus;
  if (bus.Address().empty()) GTEST_SKIP() << "the private session bus did not start";

  const std::vector<std::pair<std::string, std::string>> own = {
      {"DISPLAY", display.Display()},
      {"DBUS_SESSION_BUS_ADDRESS", bus.Address()},
      {"XDG_RUNTIME_DIR", (root.path() / "run").string()},
      {"XDG_CONFIG_HOME", (root.path() / "config").string()},
      {"XDG_DATA_HOME", (root.path() / "data").string()},
      {"XDG_STATE_HOME", (root.path() / "state").string()},
      {"HOME", (root.path() / "home").string()},
      {"QT_QPA_PLATFORM", "xcb"},
      // Qt's bridge speaks AT-SPI without waiting for a screen reader to ask for it.
      {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
  };
  DesktopProgram program(Environment(own), {HP_GUI_PATH, file.string()},
                         root.path() / "program.out");
  const fs::path dump = root.path() / "tree.txt";
  const fs::path errors = root.path() / "walker.err";
  const int walked =
      RunWalker(Environment(own), {kPython, HP_ATSPI_WALKER, "halcyonparcels", dump.string(),
                                   "127.0.0.1"},
                errors);
  // The tree is kept where one is asked for.
  if (const char* keep = std::getenv("HP_ATSPI_DUMP")) {
    std::error_code ignored;
    fs::copy_file(dump, keep, fs::copy_options::overwrite_existing, ignored);
  }
  if (walked == kSkip) GTEST_SKIP() << ReadFile(errors);
  EXPECT_EQ(walked, 0) << ReadFile(errors) << "\n" << ReadFile(dump) << "\nThe program said:\n"
                       << ReadFile(root.path() / "program.out");
  const std::string tree = ReadFile(dump);
  EXPECT_NE(tree.find("push button \"Request IP\" focusable"), std::string::npos) << tree;
  EXPECT_NE(tree.find("progress bar \"Transfer progress\""), std::string::npos) << tree;
}

}  // namespace
}  // namespace hptest
