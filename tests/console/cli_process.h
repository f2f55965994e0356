#pragma once
// Running the console program as a child process with its output read through pipes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/wait.h"

extern char** environ;

namespace hptest {

class CliProcess {
 public:
  explicit CliProcess(const std::vector<std::string>& arguments) : CliProcess({}, arguments) {}
  // Runs it through `launcher`, a command found on PATH that runs the rest of its command line
  // in its place (for example "ip netns exec NAME"), so that the pid is still the program's.
  CliProcess(const std::vector<std::string>& launcher, const std::vector<std::string>& arguments) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    if (pipe2(err, O_CLOEXEC) != 0) {
      close(out[0]);
      close(out[1]);
      return;
    }
    std::vector<std::string> args = launcher;
    args.push_back(HP_CLI_PATH);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    if (posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  ~CliProcess() {
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (err_ >= 0) close(err_);
  }
  CliProcess(const CliProcess&) = delete;
  CliProcess& operator=(const CliProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Reads output until `done` holds for what standard output holds so far, or the deadline.
  bool ReadUntil(const std::function<bool(const std::string& out)>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done(out)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || (out_ < 0 && err_ < 0)) return false;
      pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};  // a closed pipe's -1 is passed over
      if (poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
      Drain(fds[0], out_, out);
      Drain(fds[1], err_, err);
    }
    return true;
  }

  // Waits for the process to end, reading its output meanwhile; its wait status, or -1 when it
  // did not end in time.
  int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    WaitFor(
        [&] {
          ReadUntil([](const std::string&) { return false; }, std::chrono::milliseconds(1));
          int status = 0;
          if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
          return status_ >= 0;
        },
        timeout);
    // What it wrote last is still in the pipes.
    ReadUntil([](const std::string&) { return false; }, std::chrono::milliseconds(200));
    return status_;
  }

  std::string out, err;

 private:
  // Appends what is there; closes the pipe at its end.
  static void Drain(const pollfd& p, int& fd, std::string& into) {
    if (fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) return;
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      into.append(buffer, static_cast<size_t>(got));
    } else {
      close(fd);
      fd = -1;
    }
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  int status_ = -1;
};

}  // namespace hptest
