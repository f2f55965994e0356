/*
 * Turns SIGINT, SIGTERM and the end of a command's work into two descriptors that a single poll
 * waits on. The constructor blocks the signals first, because an unblocked one would take its
 * default action instead of waiting in the signalfd. Wake adds to the eventfd's counter, so a wake
 * that comes before Next is kept for it.
 */
#include "view/console/interrupts.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace console {

Interrupts::Interrupts() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signals_ = signalfd(-1, &signals, SFD_CLOEXEC);
  wake_ = eventfd(0, EFD_CLOEXEC);
  if (signals_ < 0 || wake_ < 0) std::perror("halcyonparcels-cli: signals");
}

Interrupts::~Interrupts() {
  if (signals_ >= 0) close(signals_);
  if (wake_ >= 0) close(wake_);
}

void Interrupts::Wake() {
  const std::uint64_t one = 1;
  if (write(wake_, &one, sizeof one) < 0) std::perror("halcyonparcels-cli: eventfd");
}

int Interrupts::Next() {
  for (;;) {
    pollfd fds[2] = {{wake_, POLLIN, 0}, {signals_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      // Nothing can be waited for any more: take it as the end of the work.
      return 0;
    }
    // The wake is looked at first: when a signal is pending too, the end of the work wins and 0 is
    // returned.
    if (fds[0].revents) {
      std::uint64_t count = 0;
      if (read(wake_, &count, sizeof count) == sizeof count) return 0;
    }
    signalfd_siginfo info;
    if (fds[1].revents && read(signals_, &info, sizeof info) == sizeof info)
      return static_cast<int>(info.ssi_signo);
  }
}

}  // namespace console
