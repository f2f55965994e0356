#pragma once
// Ctrl-C for a console command: SIGINT and SIGTERM become events that the command's main thread
// waits for, together with the end of its work. The signals are blocked and read from a
// signalfd, so no handler ever runs inside a thread that holds a lock.
#include <csignal>

namespace console {

class Interrupts {
 public:
  // Blocks SIGINT and SIGTERM for the calling thread and every thread it starts from now on:
  // make it on the main thread before any other thread starts. They stay blocked for the rest
  // of the process, so a Ctrl-C during the shutdown that follows changes nothing.
  Interrupts();
  ~Interrupts();
  Interrupts(const Interrupts&) = delete;
  Interrupts& operator=(const Interrupts&) = delete;

  // The work has ended: Next() returns 0 (now, or the next time it is called). From any thread.
  void Wake();
  // Waits for SIGINT, SIGTERM or Wake: the signal's number, or 0 for a wake.
  int Next();

 private:
  int signals_ = -1;
  int wake_ = -1;
};

}  // namespace console
