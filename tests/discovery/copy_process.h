#pragma once
// A copy of the program run in a network namespace, for the tests between two hosts.
//
// The copy is a small program built for the tests (hp_discovery_copy, tests/discovery/
// copy_child.cpp), started through "ip netns exec" (which also shows it the namespace's own
// /sys/class/net): it runs the program's start-up with its main window on a headless UI thread,
// and answers the lines written to its standard input on descriptor 3. Its standard output,
// where the program prints its diagnostics, goes to a log file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/wait.h"

extern char** environ;

namespace hptest {

inline constexpr int kCopyReplyDescriptor = 3;

class CopyProcess {
 public:
  CopyProcess(const std::string& netns, const std::filesystem::path& home,
              const std::filesystem::path& store)
      : home_(home) {
    std::filesystem::create_directories(home / "config");
    std::filesystem::create_directories(home / "data");
    int commands[2], replies[2];
    if (pipe2(commands, O_CLOEXEC) != 0) return;
    if (pipe2(replies, O_CLOEXEC) != 0) {
      close(commands[0]);
      close(commands[1]);
      return;
    }
    // The store directory is one that the copy finds in its settings, as after an earlier run.
    std::vector<std::string> args = {"ip", "netns", "exec", netns, HP_DISCOVERY_COPY_PATH,
                                      home.string(), store.string()};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_DATA_HOME=" + (home / "data").string());
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string log = (home / "log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, replies[1], kCopyReplyDescriptor);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(commands[0]);
    close(replies[1]);
    commands_ = commands[1];
    replies_ = replies[0];
  }
  ~CopyProcess() {
    CloseCommands();
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (replies_ >= 0) close(replies_);
  }
  CopyProcess(const CopyProcess&) = delete;
  CopyProcess& operator=(const CopyProcess&) = delete;

  bool started() const { return pid_ > 0; }

  // Writes one line and returns the copy's answer, or "<no answer>".
  std::string Ask(const std::string& line) {
    const std::string out = line + "\n";
    if (commands_ < 0 || write(commands_, out.data(), out.size()) != static_cast<ssize_t>(out.size())) {
      return "<no answer>";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      const std::size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        const std::string answer = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return answer;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd wait{replies_, POLLIN, 0};
      if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) != 1) {
        return "<no answer>";
      }
      char block[1024];
      const ssize_t got = read(replies_, block, sizeof block);
      if (got <= 0) return "<no answer>";
      pending_.append(block, static_cast<std::size_t>(got));
    }
  }

  std::string Field(int id) { return Ask("get " + std::to_string(id)); }
  bool FieldBecomes(int id, const std::string& expected) {
    return WaitFor([&] { return Field(id) == expected; }, std::chrono::seconds(20));
  }
  bool Set(int id, const std::string& text) {
    return Ask("set " + std::to_string(id) + " " + text) == "ok";
  }
  bool Command(int id) { return Ask("command " + std::to_string(id)) == "ok"; }
  bool Select(const std::string& nativePath) { return Ask("select " + nativePath) == "ok"; }

  // Ends the copy as Exit does and waits for it; its exit code, or -1 when it did not end.
  // While a connection is still being handled Exit asks whether to stop it, and the status a
  // connection shows comes before its end (an announcement sets "Recepient IP received" and
  // then closes), so the copy first finishes what it has in hand.
  int Exit(int exitCommand) {
    WaitFor([&] { return Ask("busy") == "no"; }, std::chrono::seconds(20));
    Command(exitCommand);
    CloseCommands();
    int status = 0;
    const bool ended = WaitFor(
        [&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, std::chrono::seconds(30));
    if (!ended) return -1;
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::string Log() const {
    std::ifstream in(home_ / "log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  void CloseCommands() {
    if (commands_ >= 0) close(commands_);
    commands_ = -1;
  }

  std::filesystem::path home_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int commands_ = -1;
  int replies_ = -1;
  std::string pending_;
};

}  // namespace hptest
