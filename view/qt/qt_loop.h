#pragma once
// The window layer's UI thread over Qt's event loop: tasks posted from any thread run as queued
// calls on the GUI thread, and a modal run is a nested QEventLoop that ends once its condition
// holds, checked after every posted task and on every Wake().
#include <QObject>
#include <functional>
#include <vector>

#include "window/host.h"

class QEventLoop;

namespace hpqt {

class QtLoop : public QObject, public win::Loop {
 public:
  // Made on the GUI thread, after the application object.
  QtLoop();
  bool OnUiThread() const override;
  void Post(std::function<void()> task) override;
  void RunUntil(const std::function<bool()>& done) override;
  void Wake() override;

 private:
  struct Frame {
    const std::function<bool()>* done;
    QEventLoop* loop;
  };
  // Ends every nested run whose condition holds; an outer one returns once the inner ones have.
  void CheckFrames();

  std::vector<Frame> frames_;  // GUI thread only
};

}  // namespace hpqt
