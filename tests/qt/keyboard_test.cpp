// The main window by keyboard on the Qt view: soft keys that take the focus and answer their
// mnemonics, the pop-up menu's accelerators, the Request IP picture in the Tab order, Return in
// the recipient field, and the question that Exit and the close box ask during a transfer.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "platform/paths.h"
#include "tests/qt/main_view_fixture.h"
#include "tests/temp_dir.h"
#include "tests/transfer/listener.h"

using app::SetIdleState;

namespace hptest {
namespace {

class KeyboardTest : public MainViewTest {
 protected:
  void SetUp() override {
    MainViewTest::SetUp();
    Window()->activateWindow();
    ASSERT_TRUE(WaitWithEvents([&] { return QApplication::activeWindow() == Window(); }));
  }

  // The key goes where the keyboard's would: the open pop-up, else the widget with the focus.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_TRUE(target);
    QTest::keyClick(target, key, modifiers);
  }
};

TEST_F(KeyboardTest, SoftKeysTakeTheFocusAndAnswerSpaceReturnAndTheirMnemonics) {
  hpqt::SoftKeyBar* bar = Window()->Bar();
  ASSERT_TRUE(bar);
  EXPECT_NE(bar->Left()->focusPolicy() & Qt::TabFocus, 0);
  EXPECT_NE(bar->Right()->focusPolicy() & Qt::TabFocus, 0);

  // Alt+M opens the menu; its accelerator T is Stop.
  Press(Qt::Key_M, Qt::AltModifier);
  QMenu* menu = bar->PopupOf(bar->Right());
  ASSERT_TRUE(menu);
  ASSERT_TRUE(WaitWithEvents([&] { return menu->isVisible(); }));
  SetIdleState(false);
  ASSERT_TRUE(WaitWithEvents([&] { return menu->actions()[2]->isEnabled(); }));
  Press(Qt::Key_T);
  ASSERT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kCmdStop, win::BN_CLICKED); }));
  EXPECT_FALSE(menu->isVisible());

  // Focused, the Menu key opens the menu on Space and on Return.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    bar->Right()->setFocus(Qt::TabFocusReason);
    Press(key);
    ASSERT_TRUE(WaitWithEvents([&] { return menu->isVisible(); })) << key;
    Press(Qt::Key_Escape);  // closes the menu, and only the menu
    ASSERT_TRUE(WaitWithEvents([&] { return !menu->isVisible(); })) << key;
  }
  EXPECT_FALSE(dialog_->Ended());

  // Alt+E is Exit.
  Press(Qt::Key_E, Qt::AltModifier);
  ASSERT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kCmdExit, win::BN_CLICKED); }));
  EXPECT_TRUE(dialog_->Ended());
}

TEST_F(KeyboardTest, TheRequestIpPictureFollowsTheRecipientFieldAndSpaceOrReturnIsATap) {
  auto* field = EditOf(ids::kIdcRecipientIp);
  auto* picture = Control<QLabel>(ids::kIdcRequestIp);
  ASSERT_TRUE(field && picture);
  field->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  ASSERT_TRUE(picture->hasFocus());
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    DeliveredMessages().clear();
    Press(key);
    EXPECT_TRUE(WaitWithEvents(
        [&] { return Received(win::Msg::Command, ids::kIdcRequestIp, win::STN_CLICKED); }))
        << key;
    EXPECT_FALSE(Received(win::Msg::Command, win::IDOK, win::BN_CLICKED));
  }
  // Shift+Tab goes back to the field.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(field->hasFocus());
}

// The program's own writes into the recipient field send no EN_CHANGE; a key typed there does,
// and from then on an offered recipient no longer replaces what the field holds.
TEST_F(KeyboardTest, OnlyTypingInTheRecipientFieldCountsAsTheUsersAddress) {
  auto* field = EditOf(ids::kIdcRecipientIp);
  ASSERT_TRUE(field);
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"10.0.0.1");
  ASSERT_TRUE(WaitWithEvents([&] { return field->text() == "10.0.0.1"; }));
  EXPECT_FALSE(Received(win::Msg::Command, ids::kIdcRecipientIp, win::EN_CHANGE));
  EXPECT_FALSE(app::State().recipientTyped.load());

  field->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(WaitWithEvents([&] { return win::GetFocusId(dialog_) == ids::kIdcRecipientIp; }));
  Press(Qt::Key_End);
  Press(Qt::Key_2);
  ASSERT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kIdcRecipientIp, win::EN_CHANGE); }));
  EXPECT_TRUE(app::State().recipientTyped.load());
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcRecipientIp, 100), L"10.0.0.12");
  // Out of the field again, a request still leaves the typed address alone.
  win::SetFocus(dialog_, 0);
  session_->events().RecipientOffered("10.9.9.9", true);
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcRecipientIp, 100), L"10.0.0.12");
}

TEST_F(KeyboardTest, ReturnInTheRecipientFieldReachesTheWindowAsItsDefaultButton) {
  auto* field = EditOf(ids::kIdcRecipientIp);
  ASSERT_TRUE(field);
  field->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(WaitWithEvents([&] { return win::GetFocusId(dialog_) == ids::kIdcRecipientIp; }));
  // Busy, so that Send file is greyed: the key arrives and starts nothing.
  SetIdleState(false);
  Press(Qt::Key_Return);
  EXPECT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, win::IDOK, win::BN_CLICKED); }));
  EXPECT_EQ(session_->send(), nullptr);
  // Escape in the main window stays the Back key, which does nothing.
  Press(Qt::Key_Escape);
  EXPECT_TRUE(WaitWithEvents([&] { return Received(win::Msg::HotKey, 0, 0); }));
  EXPECT_FALSE(dialog_->Ended());
}

// The question comes in a real box on the screen; the test answers it by keyboard from a timer,
// as the box runs its own loop.
TEST_F(KeyboardTest, ExitDuringATransferAsksAndOnlyYesStopsAndQuits) {
  struct Answer {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool quits;
  };
  // The transfer: a send that has written everything and waits for a recipient that never reads
  // to confirm it.
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::ofstream(dir.path() / "parcel.txt") << "parcel";
  app::State().selection.push_back(platform::NativeToDevicePath((dir.path() / "parcel.txt").string()));
  Listener recipient(8);
  ASSERT_TRUE(recipient.ok());
  options_.sendPort = recipient.port();
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  for (const Answer& answer : {Answer{Qt::Key_Escape, Qt::NoModifier, false},
                               Answer{Qt::Key_Y, Qt::AltModifier, true}}) {
    SCOPED_TRACE(answer.quits ? "yes" : "no");
    if (!session_->Busy()) {
      win::SendMessage(dialog_, win::Msg::Command, win::MakeWParam(ids::kIdcSend, 0), 0);
      // Stop is enabled once the send's walk has ended; its analysis dialog has then come and
      // gone, and the keys go to the main window again.
      ASSERT_TRUE(WaitWithEvents([&] {
        return win::IsDlgItemEnabled(dialog_, ids::kIdcStop) && !QApplication::activeModalWidget();
      }));
      ASSERT_TRUE(WaitWithEvents([&] {
        if (QApplication::activeWindow() != Window()) Window()->activateWindow();
        return QApplication::activeWindow() == Window();
      }));
    }
    QString asked;
    bool answered = false;
    QTimer answerer;
    // The key goes again at every tick while the box is still up: one pressed before the box
    // has taken the keyboard (under load, on a slow machine) is lost, and the box's own loop
    // would then hold the test for good.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      asked = box->text();
      answered = true;
      QTest::keyClick(box, answer.key, answer.modifiers);
    });
    answerer.start(20);
    Press(Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(WaitWithEvents([&] {
      return answered && !QApplication::activeModalWidget() &&
             Received(win::Msg::Command, ids::kCmdExit, win::BN_CLICKED);
    }));
    answerer.stop();
    WaitWithEvents([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(asked, QStringLiteral("A transfer is running. Stop it and quit?"));
    EXPECT_EQ(dialog_->Ended(), answer.quits);
    // A yes stops the send as Stop does; a no leaves it running.
    if (answer.quits) {
      EXPECT_TRUE(WaitWithEvents([&] { return !session_->Busy(); }));
    } else {
      EXPECT_TRUE(session_->Busy());
    }
    DeliveredMessages().clear();
  }
}

}  // namespace
}  // namespace hptest
