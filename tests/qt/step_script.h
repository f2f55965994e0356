#pragma once
// A script of steps for tests that drive modal dialogs: each dialog runs a loop of its own, so the
// test acts from a timer that ticks inside whichever loop runs.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "view/qt/dialog_window.h"
#include "window/window.h"

namespace hptest {

// Steps run one after the other, each ticked until it says it is done; a step that takes too
// long ends the script, and the dialogs still open are cancelled so that their loops return.
class KeyScript {
 public:
  using Tick = std::function<bool()>;
  void Add(std::string what, Tick tick) { steps_.push_back({std::move(what), std::move(tick)}); }
  void Start() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Run(); });
    started_ = std::chrono::steady_clock::now();
    timer_.start(10);
  }
  bool Finished() const { return next_ >= steps_.size() || !failure_.empty(); }
  const std::string& Failure() const { return failure_; }

 private:
  struct Step {
    std::string what;
    Tick tick;
  };
  void Run() {
    if (Finished()) return;
    if (steps_[next_].tick()) {
      ++next_;
      started_ = std::chrono::steady_clock::now();
      return;
    }
    if (std::chrono::steady_clock::now() - started_ > std::chrono::seconds(30)) {
      failure_ = "stuck at: " + steps_[next_].what;
      timer_.stop();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<hpqt::DialogWindow*>(w); window && window->OwnerWindow())
          win::EndDialog(window->Dialog(), 0);
    }
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::string failure_;
  QTimer timer_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace hptest
