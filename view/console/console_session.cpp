#include "view/console/console_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>
#include <utility>

#include "app/mainwindow.h"
#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "view/console/commands.h"
#include "view/console/console_view.h"
#include "window/queue_loop.h"
#include "window/window.h"

namespace console {

using app::InstallStatusSink;
using app::MainDialogProc;
using app::MainWindowItself;
using app::MainWindowOptions;
using app::MainWindowStatusSink;
using app::StatusSink;

namespace {

void PostEnd(win::Loop& loop, int code) {
  loop.Post([code] { win::EndDialog(MainWindowItself(), code); });
}

// Turns SIGINT and SIGTERM into the end of the main window, or hands the first one to the
// command. The signals are blocked in every thread and read from a signalfd by a thread of its
// own, so no handler runs inside a thread that holds a lock; the thread stops when the session
// ends.
class SignalWatch {
 public:
  SignalWatch(win::Loop& loop, std::function<void(int)> interrupted)
      : loop_(loop), interrupted_(std::move(interrupted)) {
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
      if (!fds[0].revents || read(signals_, &info, sizeof info) != sizeof info) continue;
      const int signal = static_cast<int>(info.ssi_signo);
      if (!interrupted_) {
        PostEnd(loop_, 0);
      } else if (++seen_ == 1) {
        interrupted_(signal);
      } else {
        PostEnd(loop_, ExitForSignal(signal));
      }
    }
  }

  win::Loop& loop_;
  const std::function<void(int)> interrupted_;
  int seen_ = 0;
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

// The main window's own status operations, with the texts that say something was not done
// printed on the error stream by the view before the main window shows them.
class ConsoleStatusSink final : public StatusSink {
 public:
  explicit ConsoleStatusSink(ConsoleView& view) : view_(view) {}
  void Status(const std::wstring& text) override { Main().Status(text); }
  void FailureStatus(const std::wstring& text) override {
    view_.PrintFailureStatus(text);
    Main().Status(text);
  }
  void Progress(int percent) override { Main().Progress(percent); }
  void IdleState(bool idle) override { Main().IdleState(idle); }
  void Error(const std::wstring& text) override { Main().Error(text); }
  std::wstring Field(int id, std::size_t maxChars) override { return Main().Field(id, maxChars); }
  void SetField(int id, const std::wstring& text) override { Main().SetField(id, text); }

 private:
  static StatusSink& Main() { return MainWindowStatusSink(); }
  ConsoleView& view_;
};

}  // namespace

int RunConsole(const ConsoleSession& session) {
  resources::Install();
  ConsoleUi* ui = new ConsoleUi;
  ui->module.loop = &ui->loop;
  ui->module.view = &ui->view;
  ui->view.ShowProgress(session.progress);
  // The shared state keeps the only pointer to it, for the rest of the run.
  app::State().instance.store(&ui->module);
  // Made once and never freed, like the view it prints through.
  InstallStatusSink(new ConsoleStatusSink(ui->view));
  const SignalWatch signals(ui->loop, session.interrupted);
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

void ConsolePrint(const std::string& line, bool failure) {
  win::Module* module = app::State().instance.load();
  if (auto* view = module ? dynamic_cast<ConsoleView*>(module->view) : nullptr) {
    view->PrintLine(line, failure);
    return;
  }
  std::FILE* to = failure ? stderr : stdout;
  std::fprintf(to, "%s\n", line.c_str());
  std::fflush(to);
}

}  // namespace console
