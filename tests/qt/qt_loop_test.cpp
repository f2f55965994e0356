// The Qt event loop as the window layer's UI thread, and modal runs on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <string>
#include <vector>
#include <thread>

#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "tests/qt/qt_wait.h"
#include "view/qt/qt_loop.h"
#include "view/qt/qt_view.h"
#include "window/window.h"

using app::MainDialogProc;
using app::MainWindowItself;
using app::MainWindowOptions;
using app::ShowError;

namespace hptest {
namespace {

// Exercises QtLoop first alone and then under a whole modal dialog. The first tests post tasks and
// run the loop until a condition holds, also with other threads and with one run inside another.
// ModalRunTest then ties loop, view and module together and calls DialogBox, which does not return
// until the dialog has ended. What a test wants to do meanwhile is therefore planned beforehand
// with WhenShown and AnswerNextBox, whose timers fire inside the modal loop.
TEST(QtLoopTest, TasksPostedFromAWorkerRunOnTheGuiThreadInOrder) {
  hpqt::QtLoop loop;
  std::vector<int> order;
  std::atomic<int> offThread{0};
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i)
      loop.Post([&, i] {
        if (!loop.OnUiThread()) ++offThread;
        // No lock guards the vector, because the tasks should run on the GUI thread alone, which
        // offThread checks.
        order.push_back(i);
      });
  });
  // With the worker joined, all 100 tasks were posted before the loop ran, so Post must hold them
  // until then.
  worker.join();
  bool workerIsUi = true;
  std::thread([&] { workerIsUi = loop.OnUiThread(); }).join();
  EXPECT_FALSE(workerIsUi);
  EXPECT_TRUE(loop.OnUiThread());
  loop.RunUntil([&] { return order.size() == 100; });
  EXPECT_EQ(offThread.load(), 0);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST(QtLoopTest, RunUntilEndsOnAWakeFromAnotherThread) {
  hpqt::QtLoop loop;
  std::atomic<bool> flag{false};
  std::thread worker([&] {
    flag = true;
    loop.Wake();
  });
  loop.RunUntil([&] { return flag.load(); });
  worker.join();
  EXPECT_TRUE(flag.load());
}

TEST(QtLoopTest, NestedRunsEachEndOnTheirOwnCondition) {
  hpqt::QtLoop loop;
  bool outerDone = false, innerDone = false;
  std::vector<std::string> events;
  loop.Post([&] {
    // The outer condition comes true while the inner run is still going.
    loop.Post([&] {
      outerDone = true;
      loop.Post([&] { innerDone = true; });
    });
    // Runs inside a task of the outer loop. The inner run handles the second task, which makes
    // outerDone true and posts the third, and the third sets innerDone. The outer run can return
    // only after this task is finished, so "inner returned" comes first.
    loop.RunUntil([&] { return innerDone; });
    events.push_back("inner returned");
  });
  loop.RunUntil([&] { return outerDone; });
  events.push_back("outer returned");
  EXPECT_EQ(events, (std::vector<std::string>{"inner returned", "outer returned"}));
}

class ModalRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_.loop = &loop_;
    module_.view = &view_;
    app::State().instance.store(&module_);
  }
  // The state outlives the fixture, so its pointers to the fixture's objects are cleared before
  // those are destroyed.
  void TearDown() override {
    app::State().mainWindow.store(nullptr);
    app::State().menuBar.store(nullptr);
    app::State().instance.store(nullptr);
  }
  hpqt::DialogWindow* MainWindowOnScreen() {
    const win::Hwnd main = MainWindowItself();
    hpqt::DialogWindow* window = main ? view_.WindowOf(main) : nullptr;
    return window && window->isVisible() ? window : nullptr;
  }
  // Runs `step` on the GUI thread once the main window is on screen.
  void WhenShown(std::function<void(hpqt::DialogWindow*)> step) {
    auto* poll = new QTimer(&view_);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, step] {
      if (hpqt::DialogWindow* window = MainWindowOnScreen()) {
        poll->deleteLater();
        // Stopped before the step runs: deleteLater takes effect only back in the event loop, and
        // a step that runs a loop of its own would otherwise be started again by the next tick.
        poll->stop();
        step(window);
      }
    });
    poll->start(5);
  }

  // Nothing started: no server, no banner.
  MainWindowOptions options_{.startServer = false, .serverPort = 0, .startBanner = false,
      .sendPort = transfer::kTransferPort, .localAddress = {}};
  hpqt::QtLoop loop_;
  hpqt::QtView view_;
  win::Module module_;
};

TEST_F(ModalRunTest, ExitSoftKeyEndsTheModalMainWindowWithZero) {
  WhenShown([](hpqt::DialogWindow* window) {
    QTest::mouseClick(window->Bar()->Left(), Qt::LeftButton);
  });
  // The options travel as a bare pointer in the LParam; as a member of the fixture they live
  // longer than the modal run.
  const std::intptr_t result = win::DialogBox(&module_, ids::kMainDialog, nullptr, MainDialogProc,
                                              reinterpret_cast<win::LParam>(&options_));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(view_.WindowOf(MainWindowItself()), nullptr);
}

struct SeenBox {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool topmost = false;
  QWidget* parent = nullptr;
};

// Answers the next message box once it is up, noting what it showed.
void AnswerNextBox(QObject* context, SeenBox* seen) {
  auto* poll = new QTimer(context);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    seen->caption = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    seen->topmost = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen->parent = box->parentWidget();
    // Comes last, since the click ends the box and its properties have to be noted before.
    box->button(QMessageBox::Ok)->click();
  });
  poll->start(5);
}

TEST_F(ModalRunTest, ErrorFromAWorkerIsATopmostErrorBoxOverTheMainWindow) {
  SeenBox seen;
  std::atomic<bool> workerReturned{false};
  std::thread worker;
  hpqt::DialogWindow* mainWindow = nullptr;
  WhenShown([&](hpqt::DialogWindow* window) {
    mainWindow = window;
    AnswerNextBox(&view_, &seen);
    // The worker is not joined in this step: the box of ShowError needs the GUI thread, and a join
    // here would hold it. The exit command is posted after ShowError returns, so the modal run
    // outlasts the box.
    worker = std::thread([&] {
      ShowError(L"Connect error 111\n");
      workerReturned = true;
      win::PostCommand(MainWindowItself(), ids::kCmdExit);
    });
  });
  EXPECT_EQ(win::DialogBox(&module_, ids::kMainDialog, nullptr, MainDialogProc,
                           reinterpret_cast<win::LParam>(&options_)),
            0);
  worker.join();
  EXPECT_TRUE(workerReturned.load());
  EXPECT_EQ(seen.caption, QStringLiteral("Error!"));
  EXPECT_EQ(seen.text, QStringLiteral("Connect error 111\n"));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_TRUE(seen.topmost);
  EXPECT_EQ(seen.parent, mainWindow);
}

TEST_F(ModalRunTest, AboutIsAnInformationBoxThatKeepsTheWindowRunning) {
  SeenBox seen;
  WhenShown([&](hpqt::DialogWindow*) {
    AnswerNextBox(&view_, &seen);
    win::PostCommand(MainWindowItself(), ids::kCmdAbout);
    // Exit is queued behind About, so the dialog ends only after the information box has been up
    // and answered.
    win::PostCommand(MainWindowItself(), ids::kCmdExit);
  });
  EXPECT_EQ(win::DialogBox(&module_, ids::kMainDialog, nullptr, MainDialogProc,
                           reinterpret_cast<win::LParam>(&options_)),
            0);
  EXPECT_EQ(seen.caption, QStringLiteral("About"));
  EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Halcyonparcels v3.0\n")));
  EXPECT_EQ(seen.icon, QMessageBox::Information);
  EXPECT_FALSE(seen.topmost);
}

}  // namespace
}  // namespace hptest
