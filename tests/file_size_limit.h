#pragma once
// Files that cannot grow past a given size, as a disk that fills up there, made with the file
// size limit (RLIMIT_FSIZE) lowered while a guard lives. POSIX defines what a write then does:
// one that would cross the limit writes what fits and returns that count, and one at the limit
// fails with EFBIG. Linux checks the limit for write() and for splice() into a file alike
// (generic_write_checks). The process also gets SIGXFSZ, which would end it, so the guard ignores
// that signal meanwhile.
//
// The limit holds for every thread of the process and every regular file it writes, so a guard
// lives only around the writes meant to meet it (other threads' writes included), and gives the
// old limit and the old SIGXFSZ disposition back before the test reads its files or ends.
#include <signal.h>
#include <sys/resource.h>

#include <string>

namespace hptest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &old_) != 0) {
      problem_ = "getrlimit(RLIMIT_FSIZE) failed";
      return;
    }
    if (old_.rlim_cur != RLIM_INFINITY && old_.rlim_cur < bytes) {
      problem_ = "the file size limit is already below " + std::to_string(bytes) + " bytes";
      return;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &oldAction_) != 0) {
      problem_ = "SIGXFSZ cannot be ignored";
      return;
    }
    // Lowering the soft limit needs no privilege; the hard limit stays as it is, so that the
    // old soft limit can be set again.
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
      sigaction(SIGXFSZ, &oldAction_, nullptr);
      problem_ = "setrlimit(RLIMIT_FSIZE) failed";
      return;
    }
    active_ = true;
  }
  ~FileSizeLimit() { Lift(); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set; problem() then says why.
  bool ok() const { return active_; }
  const std::string& problem() const { return problem_; }

  // The old limit again, then the old disposition: no write can raise SIGXFSZ in between.
  void Lift() {
    if (!active_) return;
    setrlimit(RLIMIT_FSIZE, &old_);
    sigaction(SIGXFSZ, &oldAction_, nullptr);
    active_ = false;
  }

 private:
  rlimit old_{};
  struct sigaction oldAction_ {};
  bool active_ = false;
  std::string problem_;
};

}  // namespace hptest
