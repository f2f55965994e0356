// Two starts of the real program: the second asks the first to come to the front and ends with
// 0 before it sets anything up. Each copy runs offscreen with a home, settings and runtime
// directory of the test's own, in a network namespace of its own: the first copy multicasts its
// "notify" and listens on the transfer port, and none of that may reach a real network. Where no
// namespace can be made (no privilege), the test is skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/trace.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"

extern char** environ;

namespace hptest {
namespace {

constexpr int kNoNamespace = 126;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Program {
 public:
  Program(const std::filesystem::path& root, const std::string& traceName) {
    const std::vector<std::pair<std::string, std::string>> own = {
        {"QT_QPA_PLATFORM", "offscreen"},
        {"XDG_RUNTIME_DIR", (root / "run").string()},
        {"XDG_CONFIG_HOME", (root / "config").string()},
        {"XDG_DATA_HOME", (root / "data").string()},
        {"HOME", (root / "home").string()},
        {kTraceVariable, (root / traceName).string()},
    };
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool replaced = false;
      for (const auto& [name, value] : own) replaced = replaced || entry.rfind(name + "=", 0) == 0;
      if (!replaced) env_.push_back(entry);
    }
    for (const auto& [name, value] : own) env_.push_back(name + "=" + value);
    output_ = (root / (traceName + ".out")).string();
  }

  ~Program() {
    if (pid_ <= 0 || exited_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

  // `arguments`: the command line after the program's name.
  bool Start(std::vector<std::string> arguments = {}) {
    std::vector<char*> envp;
    for (std::string& e : env_) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = HP_GUI_PATH;
    std::vector<char*> argv = {path.data()};
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls between fork and exec.
      if (::unshare(CLONE_NEWNET) != 0) ::_exit(kNoNamespace);
      const int out = ::open(output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
      }
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    return pid_ > 0;
  }

  // True once the program has ended by itself; `code` is its exit code.
  bool Exited(int& code) {
    if (!exited_) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
      exited_ = true;
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    code = code_;
    return true;
  }

  void Signal(int number) {
    if (pid_ > 0 && !exited_) ::kill(pid_, number);
  }

  void Terminate() {
    if (pid_ <= 0 || exited_) return;
    ::kill(pid_, SIGTERM);
    int code = 0;
    if (!WaitFor([&] { return Exited(code); }, std::chrono::seconds(5))) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      exited_ = true;
    }
  }

 private:
  std::vector<std::string> env_;
  std::string output_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int code_ = -1;
};

// How the first copy's start went: running with its sockets set up, or ended before (no
// namespace for it, or something else), or neither within the time.
enum class Started { kRunning, kNoNamespace, kEnded, kTimedOut };

Started StartAndSetUp(Program& copy, const std::filesystem::path& trace, int& code) {
  if (!copy.Start()) return Started::kEnded;
  const bool settled = WaitFor(
      [&] {
        return ReadFile(trace).find("WSAStartup OK") != std::string::npos || copy.Exited(code);
      },
      std::chrono::seconds(30));
  if (copy.Exited(code)) return code == kNoNamespace ? Started::kNoNamespace : Started::kEnded;
  return settled ? Started::kRunning : Started::kTimedOut;
}

TEST(SingleInstanceProcessTest, SecondStartRaisesTheFirstAndEndsWithZeroHavingSetNothingUp) {
  TempDir root;
  ASSERT_TRUE(root.ok());
  for (const char* dir : {"run", "config", "data", "home"})
    ASSERT_EQ(::mkdir((root.path() / dir).c_str(), 0700), 0);

  Program first(root.path(), "first.log");
  const auto firstTrace = [&] { return ReadFile(root.path() / "first.log"); };
  int firstCode = 0;
  const Started started = StartAndSetUp(first, root.path() / "first.log", firstCode);
  if (started == Started::kNoNamespace)
    GTEST_SKIP() << "no network namespace could be made for the program";
  ASSERT_EQ(started, Started::kRunning)
      << "first copy ended with " << firstCode << "; its trace: " << firstTrace();

  Program second(root.path(), "second.log");
  ASSERT_TRUE(second.Start());
  int code = -1;
  ASSERT_TRUE(WaitFor([&] { return second.Exited(code); }, std::chrono::seconds(30)));
  EXPECT_EQ(code, 0);

  EXPECT_TRUE(WaitFor([&] { return firstTrace().find("Raise request") != std::string::npos; }))
      << "first copy's trace: " << firstTrace();
  const std::string secondTrace = ReadFile(root.path() / "second.log");
  EXPECT_NE(secondTrace.find("--- Start ---"), std::string::npos) << secondTrace;
  EXPECT_NE(secondTrace.find("Another copy runs"), std::string::npos) << secondTrace;
  EXPECT_EQ(secondTrace.find("WSAStartup"), std::string::npos) << secondTrace;
  EXPECT_EQ(secondTrace.find("WSACleanup"), std::string::npos) << secondTrace;

  EXPECT_FALSE(first.Exited(firstCode)) << "the first copy keeps running";
  first.Terminate();
}

TEST(SingleInstanceProcessTest, FilesNamedOnASecondStartReachTheRunningCopysSelection) {
  TempDir root;
  ASSERT_TRUE(root.ok());
  for (const char* dir : {"run", "config", "data", "home", "files", "files/Photos"})
    ASSERT_EQ(::mkdir((root.path() / dir).c_str(), 0700), 0);
  // A name with a line feed in it travels whole.
  const std::filesystem::path odd = root.path() / "files" / "two\nlines.txt";
  std::ofstream(odd) << "x";
  const std::filesystem::path folder = root.path() / "files" / "Photos";

  Program first(root.path(), "first.log");
  const auto firstTrace = [&] { return ReadFile(root.path() / "first.log"); };
  int firstCode = 0;
  const Started started = StartAndSetUp(first, root.path() / "first.log", firstCode);
  if (started == Started::kNoNamespace)
    GTEST_SKIP() << "no network namespace could be made for the program";
  ASSERT_EQ(started, Started::kRunning)
      << "first copy ended with " << firstCode << "; its trace: " << firstTrace();

  Program second(root.path(), "second.log");
  ASSERT_TRUE(second.Start({odd.string(), folder.string()}));
  int code = -1;
  ASSERT_TRUE(WaitFor([&] { return second.Exited(code); }, std::chrono::seconds(30)));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(WaitFor([&] {
    const std::string trace = firstTrace();
    return trace.find("Selected from the command line: " + odd.string()) != std::string::npos &&
           trace.find("Selected from the command line: " + folder.string()) != std::string::npos;
  })) << "first copy's trace: " << firstTrace();
  EXPECT_NE(firstTrace().find("Raise request"), std::string::npos);
  EXPECT_EQ(ReadFile(root.path() / "second.log").find("Selected from the command line"),
            std::string::npos);
  first.Terminate();
}

}  // namespace
}  // namespace hptest

namespace hptest {
namespace {

// SIGTERM (the session ending) and SIGINT end the program as Exit does: every engine thread
// stopped and joined, the sockets library cleaned up, exit code 0.
TEST(SingleInstanceProcessTest, EndingSignalsEndTheProgramInOrder) {
  for (const int ending : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(ending == SIGTERM ? "SIGTERM" : "SIGINT");
    TempDir root;
    ASSERT_TRUE(root.ok());
    for (const char* dir : {"run", "config", "data", "home"})
      ASSERT_EQ(::mkdir((root.path() / dir).c_str(), 0700), 0);
    Program copy(root.path(), "copy.log");
    int code = 0;
    const Started started = StartAndSetUp(copy, root.path() / "copy.log", code);
    if (started == Started::kNoNamespace)
      GTEST_SKIP() << "no network namespace could be made for the program";
    ASSERT_EQ(started, Started::kRunning) << ReadFile(root.path() / "copy.log");
    copy.Signal(ending);
    ASSERT_TRUE(WaitFor([&] { return copy.Exited(code); }, std::chrono::seconds(30)));
    EXPECT_EQ(code, 0);
    EXPECT_NE(ReadFile(root.path() / "copy.log").find("WSACleanup\n--- Exit ---"),
              std::string::npos)
        << ReadFile(root.path() / "copy.log");
  }
}

}  // namespace
}  // namespace hptest
