// A whole send by keyboard alone, on the Qt view: open the selection dialog from the menu, browse
// into a folder, pick two files and a folder, Ok twice, type the recipient, Return, and a
// receiver on loopback gets everything while the status line ends with "Transfer complete.".
//
// The dialogs run modally, each in a loop of its own, so the keys come from a script that a
// timer drives inside those loops: each step waits for what the screen should show, then acts.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/codepage.h"
#include "platform/paths.h"
#include "resources/selection_ids.h"
#include "tests/qt/main_view_fixture.h"
#include "tests/qt/step_script.h"
#include "tests/temp_dir.h"
#include "tests/transfer/listener.h"
#include "tests/transfer/receive_all.h"
#include "transfer/byte_stream.h"
#include "window/window.h"

using transfer::SocketSource;

namespace hptest {
namespace {

// The key goes where the keyboard's would: the open pop-up, else the widget with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::activePopupWidget();
  if (!target) target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  if (target) QTest::keyClick(target, key, modifiers);
}

// The active dialog window when it shows template `id`.
hpqt::DialogWindow* Active(int id) {
  auto* window = dynamic_cast<hpqt::DialogWindow*>(QApplication::activeWindow());
  return window && window->Dialog()->Template().id == id ? window : nullptr;
}

template <class W>
W* Focused() {
  return qobject_cast<W*>(QApplication::focusWidget());
}

// A step that presses `key` until `reached` holds, at most `tries` times.
KeyScript::Tick PressUntil(Qt::Key key, std::function<bool()> reached, int tries = 12) {
  auto pressed = std::make_shared<int>(0);
  return [=] {
    if (reached()) return true;
    if ((*pressed)++ < tries) Press(key);
    return false;
  };
}

KeyScript::Tick PressOnce(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=] {
    Press(key, modifiers);
    return true;
  };
}

QString CurrentListItem() {
  auto* list = Focused<QListWidget>();
  return list && list->currentItem() ? list->currentItem()->text() : QString();
}

// Accepts one connection and reads it as the receiving server would, then closes in order.
class LoopbackReceiver {
 public:
  LoopbackReceiver() {
    thread_ = std::thread([this] {
      const int socket = listener_.Accept(60000);
      if (socket < 0) return;
      SocketSource source(socket);
      stream_ = ReceiveAll(source);
      close(socket);
      done_ = true;
    });
  }
  ~LoopbackReceiver() {
    listener_.Close();
    thread_.join();
  }
  std::uint16_t port() const { return listener_.port(); }
  bool done() const { return done_.load(); }
  const ReceivedStream& stream() const { return stream_; }

 private:
  Listener listener_;
  std::thread thread_;
  std::atomic<bool> done_{false};
  ReceivedStream stream_;
};

class KeyboardSendTest : public MainViewTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    MainViewTest::SetUp();
    const std::filesystem::path pack = dir_.path() / "pack";
    std::filesystem::create_directories(pack / "photos");
    std::ofstream(pack / "a.txt") << "alpha";
    std::ofstream(pack / "b.txt") << "bravo!";
    std::ofstream(pack / "photos" / "c.jpg") << "charlie";
    std::ofstream(pack / "left-out.txt") << "not chosen";
    std::ofstream(dir_.path() / "other.txt") << "elsewhere";
    // Where the browser left off last time (the LastFile setting).
    std::wstring start;
    platform::MultiByteToWide(platform::NativeToDevicePath(dir_.path().string()), start);
    app::State().browseDirectory = start + L"\\";
    options_.sendPort = receiver_.port();
  }
  void TearDown() override {
    WaitWithEvents([&] { return !session_->send() || SendEnded(); });
    MainViewTest::TearDown();
  }

  TempDir dir_;
  LoopbackReceiver receiver_;
};

TEST_F(KeyboardSendTest, AWholeSendByKeysAlone) {
  hpqt::SoftKeyBar* bar = Window()->Bar();
  ASSERT_TRUE(bar);
  QMenu* menu = nullptr;
  auto* status = Control<QLabel>(ids::kIdcStatus);
  auto* summary = Control<QLabel>(ids::kIdcSummary);
  auto* recipient = EditOf(ids::kIdcRecipientIp);
  ASSERT_TRUE(status && summary && recipient);

  KeyScript script;
  script.Add("the main window is active", [&] { return Active(ids::kMainDialog) != nullptr; });
  script.Add("Alt+M", PressOnce(Qt::Key_M, Qt::AltModifier));
  script.Add("the menu opens", [&] {
    menu = bar->PopupOf(bar->Right());
    return menu && menu->isVisible();
  });
  script.Add("S: Select file", PressOnce(Qt::Key_S));
  script.Add("the selection dialog has the keyboard in its list", [&] {
    hpqt::DialogWindow* w = Active(ids::kSelectionDialog);
    return w && QApplication::focusWidget() == w->ControlWidget(ids::kIdcSelectionView);
  });
  script.Add("Tab to Add", PressUntil(Qt::Key_Tab, [&] {
    hpqt::DialogWindow* w = Active(ids::kSelectionDialog);
    return w && QApplication::focusWidget() == w->ControlWidget(ids::kIdcAdd);
  }));
  script.Add("Space: Add", PressOnce(Qt::Key_Space));
  script.Add("the file browser has the keyboard in its list", [&] {
    hpqt::DialogWindow* w = Active(ids::kFileBrowserDialog);
    auto* list = Focused<QListWidget>();
    return w && list && list == w->ControlWidget(ids::kIdcBrowserList) && list->count() == 2;
  });
  script.Add("Down to pack/",
             PressUntil(Qt::Key_Down, [] { return CurrentListItem() == "pack/"; }));
  script.Add("Return opens it", PressOnce(Qt::Key_Return));
  script.Add("the folder is listed", [] {
    auto* list = Focused<QListWidget>();
    return list && list->count() == 4 && list->item(0)->text() == "photos/";
  });
  for (const char* item : {"photos/", "a.txt", "b.txt"}) {
    const QString name = QString::fromLatin1(item);
    script.Add("Down to " + name.toStdString(),
               PressUntil(Qt::Key_Down, [name] { return CurrentListItem() == name; }));
    script.Add("Space picks " + name.toStdString(), PressOnce(Qt::Key_Space));
  }
  script.Add("three picked", [] {
    auto* list = Focused<QListWidget>();
    return list && list->selectedItems().size() == 3;
  });
  script.Add("Alt+O: Ok in the browser", PressOnce(Qt::Key_O, Qt::AltModifier));
  script.Add("the selection dialog shows three rows", [&] {
    hpqt::DialogWindow* w = Active(ids::kSelectionDialog);
    auto* rows = w ? qobject_cast<QTreeWidget*>(w->ControlWidget(ids::kIdcSelectionView)) : nullptr;
    return rows && rows->topLevelItemCount() == 3;
  });
  script.Add("Ctrl+Return: Ok", PressOnce(Qt::Key_Return, Qt::ControlModifier));
  script.Add("the main window sums the choice up", [&] {
    return Active(ids::kMainDialog) &&
           summary->text() == QStringLiteral("Selected: files: 2; folders: 1");
  });
  script.Add("Tab to the recipient field",
             PressUntil(Qt::Key_Tab, [&] { return recipient->hasFocus(); }));
  script.Add("type the address", [] {
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("127.0.0.1"));
    return true;
  });
  script.Add("Return: Send file", PressOnce(Qt::Key_Return));
  script.Add("the transfer completes", [&] {
    return receiver_.done() && status->text() == QStringLiteral("Transfer complete.");
  });
  script.Start();

  ASSERT_TRUE(WaitWithEvents([&] { return script.Finished(); }, std::chrono::seconds(300)));
  ASSERT_EQ(script.Failure(), "");
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcRecipientIp, 15), L"127.0.0.1");
  const ReceivedStream& got = receiver_.stream();
  EXPECT_TRUE(got.accepted);
  EXPECT_FALSE(got.failed);
  std::vector<std::string> files;
  for (const ReceivedFile& f : got.files) files.push_back(f.name + "=" + f.content);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"a.txt=alpha", "b.txt=bravo!", "c.jpg=charlie"}));
  EXPECT_FALSE(got.directories.empty());
}

}  // namespace
}  // namespace hptest
