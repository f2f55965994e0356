#include "view/console/console_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <thread>

#include "app/mainwindow.h"
#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "view/console/console_view.h"
#include "window/queue_loop.h"
#include "window/window.h"

namespace console {

using app::MainDialogProc;
using app::MainWindowItself;
using app::MainWindowOptions;

namespace {

void PostEnd(win::Loop& loop, int code) {
  loop.Post([code] { win::EndDialog(MainWindowItself(), code); });
}

// Turns SIGINT and SIGTERM into the end of the main window. The signals are blocked in every
// thread and read from a signalfd by a thread of its own, so no handler runs inside a thread
// that holds a lock; the thread stops when the session ends.
class SignalWatch {
 public:
  explicit SignalWatch(win::Loop& loop) : loop_(loop) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signals_ = signalfd(-1, &signals, SFD_CLOEXEC);
    stop_ = eventfd(0, EFD_CLOEXEC);
    if (signals_ >= 0 && stop_ >= 0) thread_ = std::thread([this] { Watch(); });
  }
  ~SignalWatch() {
    if (thread_.joinable()) {
      const std::uint64_t one = 1;
      if (write(stop_, &one, sizeof one) < 0) perror("eventfd");
      thread_.join();
    }
    if (signals_ >= 0) close(signals_);
    if (stop_ >= 0) close(stop_);
  }
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

 private:
  void Watch() {
    for (;;) {
      pollfd fds[2] = {{signals_, POLLIN, 0}, {stop_, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents) return;
      signalfd_siginfo info;
      if (fds[0].revents && read(signals_, &info, sizeof info) == sizeof info) PostEnd(loop_, 0);
    }
  }

  win::Loop& loop_;
  int signals_ = -1;
  int stop_ = -1;
  std::thread thread_;
};

// The UI thread's loop, the console view and the module. Worker threads that still run when
// the main window has ended (a receive in progress, a send that is just ending) may go on
// posting to the loop and printing through the view until the process ends, so these are made
// once and never freed: nothing is destroyed beneath a thread that still uses it.
struct ConsoleUi {
  win::QueueLoop loop;
  ConsoleView view{stdout, stderr, isatty(STDOUT_FILENO) == 1};
  win::Module module;
};

}  // namespace

int RunConsole(const ConsoleSession& session) {
  resources::Install();
  ConsoleUi* ui = new ConsoleUi;
  ui->module.loop = &ui->loop;
  ui->module.view = &ui->view;
  // The shared state keeps the only pointer to it, for the rest of the run.
  app::State().instance.store(&ui->module);
  const SignalWatch signals(ui->loop);
  MainWindowOptions options = session.options;
  if (session.ready) ui->loop.Post([&session] { session.ready(MainWindowItself()); });
  const std::intptr_t code = win::DialogBox(&ui->module, ids::kMainDialog, nullptr,
                                            MainDialogProc, reinterpret_cast<win::LParam>(&options));
  return static_cast<int>(code);
}

void EndConsole(int code) {
  win::Module* module = app::State().instance.load();
  if (module && module->loop) PostEnd(*module->loop, code);
}

}  // namespace console
