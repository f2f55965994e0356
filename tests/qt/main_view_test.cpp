// The Qt view over the main window: widgets from the model, user input back as messages.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <thread>

#include "tests/qt/main_view_fixture.h"
#include "view/qt/qt_text.h"
#include "window/catalogue.h"

using app::SetIdleState;
using app::SetMainField;
using app::SetProgress;
using app::SetStatus;

namespace hptest {
namespace {

using hpqt::ToQt;

// Drives the main window's widgets as a user would and checks that the window layer's model
// follows, and changes the model and checks that the widgets follow. The view takes over model
// changes while the event loop runs, so a test that changes the model waits with WaitWithEvents
// until the widget shows the result, while the model's own values can be read directly. Input
// travels the other way: a click or key becomes a message to the dialog, and Received tells
// whether it has arrived. WidgetText and KindMatches put the different widget classes on one
// footing for the walk over the template.
QString WidgetText(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
  if (auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  // Progress bars and lists land here. A null QString equals an empty one, so their comparison
  // with the model holds as long as the model's text is empty too.
  return {};
}

// Tells whether the view chose the widget class that belongs to the control's kind. Each
// qobject_cast gives null for a wrong class, and a kind not listed counts as a mismatch, so a new
// kind fails the template test until it has a case here.
bool KindMatches(const win::ControlTemplate& c, const QWidget* widget) {
  switch (c.kind) {
    case win::Kind::Static:
    case win::Kind::Picture: return qobject_cast<const QLabel*>(widget) != nullptr;
    case win::Kind::Edit:
      // A field with a drop-down is an editable combo box.
      if (c.style & win::kDropDown) {
        auto* combo = qobject_cast<const QComboBox*>(widget);
        return combo && combo->isEditable();
      }
      return qobject_cast<const QLineEdit*>(widget) != nullptr;
    case win::Kind::Button: return qobject_cast<const QPushButton*>(widget) != nullptr;
    case win::Kind::Progress: return qobject_cast<const QProgressBar*>(widget) != nullptr;
    case win::Kind::ListBox: return qobject_cast<const QListWidget*>(widget) != nullptr;
    case win::Kind::ListView: return qobject_cast<const QTreeWidget*>(widget) != nullptr;
    default: return false;
  }
}

TEST_F(MainViewTest, EveryControlOfTheTemplateHasAWidgetWithItsTextAtItsPlace) {
  const win::DialogTemplate* t = win::FindDialog(ids::kMainDialog);
  ASSERT_TRUE(t);
  for (const win::ControlTemplate& c : t->controls) {
    SCOPED_TRACE(testing::Message() << "control " << c.id << " \"" << ToQt(c.text).toStdString()
                                    << "\"");
    // One template unit is two pixels in both directions: the main dialog's 161 by 300 units give
    // a client area of 322 by 600.
    const QRect expected(c.x * 2, c.y * 2, c.width * 2, c.height * 2);
    // Controls with id 0 can't be told apart by id, so some label must match in both text and
    // place. Asking for both keeps two captions with the same text from standing in for one
    // another.
    if (c.id == 0) {
      bool found = false;
      for (QLabel* label : Window()->Client()->findChildren<QLabel*>())
        found = found || (label->text() == ToQt(c.text) && label->geometry() == expected);
      EXPECT_TRUE(found);
      continue;
    }
    QWidget* widget = Window()->ControlWidget(c.id);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(KindMatches(c, widget));
    EXPECT_EQ(widget->geometry(), expected);
    // The lock and the peer's name show only during a secure transfer.
    const bool link = c.id == ids::kIdcLinkLock || c.id == ids::kIdcLinkPeer;
    EXPECT_EQ(widget->isVisible(), !link);
    EXPECT_EQ(WidgetText(widget), ToQt(win::GetDlgItemText(dialog_, c.id, 1000)));
  }
  EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Halcyonparcels"));
  ASSERT_TRUE(Control<QLabel>(ids::kIdcRequestIp));
  EXPECT_FALSE(Control<QLabel>(ids::kIdcRequestIp)->pixmap().isNull());
  ASSERT_TRUE(Control<QLineEdit>(ids::kIdcStorePath));
  EXPECT_TRUE(Control<QLineEdit>(ids::kIdcStorePath)->isReadOnly());
  EXPECT_FALSE(EditOf(ids::kIdcRecipientIp)->isReadOnly());
}

TEST_F(MainViewTest, ClickOnStopReachesTheProcedureAsCommand131) {
  SetIdleState(false);
  // The click has to wait for the view to enable the button, as a disabled one swallows it;
  // DisabledButtonSendsNothing shows that side.
  ASSERT_TRUE(WaitWithEvents([&] { return Control<QPushButton>(ids::kIdcStop)->isEnabled(); }));
  QTest::mouseClick(Control<QPushButton>(ids::kIdcStop), Qt::LeftButton);
  ASSERT_TRUE(WaitWithEvents([&] { return Received(win::Msg::Command, ids::kIdcStop, win::BN_CLICKED); }));
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcStatus, 100), L"Canceled.");
  EXPECT_TRUE(WaitWithEvents(
      [&] { return Control<QLabel>(ids::kIdcStatus)->text() == QStringLiteral("Canceled."); }));
}

TEST_F(MainViewTest, DisabledButtonSendsNothing) {
  ASSERT_TRUE(WaitWithEvents([&] { return !Control<QPushButton>(ids::kIdcStop)->isEnabled(); }));
  QTest::mouseClick(Control<QPushButton>(ids::kIdcStop), Qt::LeftButton);
  // A condition that is true at once still costs one pass over the pending events, because
  // WaitWithEvents handles events before it asks. A command sent by mistake would have its chance
  // to arrive before the check.
  WaitWithEvents([] { return true; });
  EXPECT_FALSE(Received(win::Msg::Command, ids::kIdcStop, win::BN_CLICKED));
}

TEST_F(MainViewTest, StatusSetFromAWorkerAppearsInTheStatusLine) {
  // The worker is joined before the GUI thread handles events again, so SetStatus must not wait
  // for the GUI thread; if it did, both would stand still.
  std::thread worker([] { SetStatus(L"Receiving (512 kb/sec)"); });
  worker.join();
  EXPECT_TRUE(WaitWithEvents([&] {
    return Control<QLabel>(ids::kIdcStatus)->text() == QStringLiteral("Receiving (512 kb/sec)");
  }));
}

TEST_F(MainViewTest, MenuKeyPopsUpTheSixItemsInOrderGreyedByTheState) {
  hpqt::SoftKeyBar* bar = Window()->Bar();
  ASSERT_TRUE(bar);
  // The texts of the resources, each with its mnemonic in the view only.
  EXPECT_EQ(bar->Left()->text(), QStringLiteral("&Exit"));
  EXPECT_EQ(bar->Right()->text(), QStringLiteral("&Menu"));
  QTest::mouseClick(bar->Right(), Qt::LeftButton);
  QMenu* menu = bar->PopupOf(bar->Right());
  ASSERT_TRUE(menu);
  ASSERT_TRUE(WaitWithEvents([&] { return menu->isVisible(); }));
  QStringList texts, plain;
  for (QAction* action : menu->actions()) {
    texts << action->text();
    // Works on a copy, so the action keeps its mnemonic: "Send &file" goes into texts as it is and
    // into plain as "Send file".
    plain << QString(action->text()).remove(QLatin1Char('&'));
  }
  // The specified six in their order, then the desktop's own items, then the secure link's.
  EXPECT_EQ(plain, (QStringList{"Select file", "Send file", "Stop", "Request IP",
                                "Select directory", "About", "Keep both when a name is taken",
                                "Open store folder", "Send again", "History", "Pair with...",
                                "Trusted computers", "Secure peers only"}));
  EXPECT_EQ(texts, (QStringList{"&Select file", "Send &file", "S&top", "&Request IP",
                                "Select &directory", "&About", "&Keep both when a name is taken",
                                "&Open store folder", "S&end again", "&History", "&Pair with...",
                                "Trusted &computers", "Sec&ure peers only"}));
  // The checks below index the actions up to 12, so a menu of another length must end the test
  // here.
  ASSERT_EQ(menu->actions().size(), 13);
  // Only the two settings carry a tick, off until chosen.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(menu->actions()[i]->isCheckable(), i == 6 || i == 12);
  EXPECT_FALSE(menu->actions()[6]->isChecked());
  // The tick follows the model, both ways.
  win::CheckMenuItem(app::State().menuBar.load(), ids::kCmdKeepBothNames, true);
  EXPECT_TRUE(WaitWithEvents([&] { return menu->actions()[6]->isChecked(); }));
  win::CheckMenuItem(app::State().menuBar.load(), ids::kCmdKeepBothNames, false);
  EXPECT_TRUE(WaitWithEvents([&] { return !menu->actions()[6]->isChecked(); }));
  auto enabled = [&](int i) { return menu->actions()[i]->isEnabled(); };
  EXPECT_TRUE(enabled(1));   // Send file while idle
  EXPECT_FALSE(enabled(2));  // Stop
  EXPECT_TRUE(enabled(0) && enabled(3) && enabled(4) && enabled(5) && enabled(6));

  // Busy, set from a worker while the menu is open: the items follow.
  std::thread([] { SetIdleState(false); }).join();
  EXPECT_TRUE(WaitWithEvents([&] { return !enabled(1) && enabled(2); }));

  menu->actions()[2]->trigger();
  EXPECT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kCmdStop, win::BN_CLICKED); }));
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcStatus, 100), L"Canceled.");
  menu->hide();
}

TEST_F(MainViewTest, ExitKeyIsItsCommandAndEndsTheDialogWithZero) {
  QTest::mouseClick(Window()->Bar()->Left(), Qt::LeftButton);
  ASSERT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kCmdExit, win::BN_CLICKED); }));
  EXPECT_TRUE(dialog_->Ended());
  EXPECT_EQ(dialog_->Result(), 0);
}

TEST_F(MainViewTest, ManyProgressUpdatesFromAWorkerEndAtTheLastValue) {
  constexpr int kUpdates = 50000;
  // Steps by 7 through 0 to 100 and wraps: 0, 7 and so on to 98, then 4. The last one is
  // value(49999): 349993 modulo 101 is 28.
  auto value = [](int i) { return (i * 7) % 101; };
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < kUpdates; ++i) SetProgress(value(i));
    done = true;
  });
  auto* bar = Control<QProgressBar>(ids::kIdcProgress);
  ASSERT_TRUE(bar);
  // The worker sets 28 once in every 101 updates, so the value alone proves nothing. Only together
  // with done, which is set after the last SetProgress, does it mean that the last update has
  // arrived.
  const bool reached = WaitWithEvents(
      [&] { return done.load() && bar->value() == value(kUpdates - 1); }, std::chrono::seconds(60));
  worker.join();
  EXPECT_TRUE(reached);
  EXPECT_EQ(win::GetProgressPos(dialog_, ids::kIdcProgress), value(kUpdates - 1));
}

TEST_F(MainViewTest, TypedTextIsInTheModelBeforeTheChangeNotification) {
  auto* edit = EditOf(ids::kIdcRecipientIp);
  ASSERT_TRUE(edit);
  Window()->activateWindow();
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("10.0.0.7"));
  // Read straight after the keys with no wait between, so the edit must have written the
  // characters through to the model as they were typed.
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcRecipientIp, 15), L"10.0.0.7");
  ASSERT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kIdcRecipientIp, win::EN_CHANGE); }));
  EXPECT_TRUE(Received(win::Msg::Command, ids::kIdcRecipientIp, win::EN_SETFOCUS));
  // The mirror finds the widget showing the model already: the cursor stays where typing left it.
  WaitWithEvents([] { return true; });
  EXPECT_EQ(edit->text(), QStringLiteral("10.0.0.7"));
  EXPECT_EQ(edit->cursorPosition(), 8);
  // And text set by the program shows in the field.
  SetMainField(ids::kIdcRecipientIp, L"192.168.1.20");
  EXPECT_TRUE(WaitWithEvents([&] { return edit->text() == QStringLiteral("192.168.1.20"); }));
}

TEST_F(MainViewTest, TapOnTheRefreshPictureIsItsCommand) {
  auto* picture = Control<QLabel>(ids::kIdcRequestIp);
  ASSERT_TRUE(picture);
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kIdcRequestIp, win::STN_CLICKED); }));
}

TEST_F(MainViewTest, EscapeIsTheBackKey) {
  Window()->activateWindow();
  QTest::keyClick(Window(), Qt::Key_Escape);
  EXPECT_TRUE(WaitWithEvents([&] { return Received(win::Msg::HotKey, 0, 0); }));
  // Going back does not end the dialog, whereas a plain QDialog would take Escape as a rejection.
  EXPECT_FALSE(dialog_->Ended());
}

TEST_F(MainViewTest, CloseBoxAsksTheProcedureWhichEndsTheDialog) {
  EXPECT_FALSE(Window()->close());  // the window stays until the dialog has ended
  // The view refused the close event and passed a Close message on instead; it is the handling of
  // that message that ends the dialog.
  ASSERT_TRUE(WaitWithEvents([&] { return Received(win::Msg::Close, 0, 0); }));
  EXPECT_TRUE(dialog_->Ended());
  EXPECT_EQ(dialog_->Result(), 0);
}

TEST_F(MainViewTest, ResizeReportsTheClientSizeAboveTheSoftKeys) {
  // The client area starts at 322 by 600, so the new size should be 422 by 660, with the soft key
  // bar keeping its height below it.
  const QSize before = Window()->Client()->size();
  Window()->resize(Window()->width() + 100, Window()->height() + 60);
  ASSERT_TRUE(WaitWithEvents([&] { return Received(win::Msg::Size, 0, 0); }));
  const win::Rect client = win::GetClientRect(dialog_);
  EXPECT_EQ(client.Width(), before.width() + 100);
  EXPECT_EQ(client.Height(), before.height() + 60);
  EXPECT_EQ(client.Height(), Window()->height() - hpqt::SoftKeyBar::kHeight);
}

TEST_F(MainViewTest, WindowFitsTheTemplateAndTheSoftKeys) {
  // The template is taller than the handheld's screen by the recipients and transfers below the
  // specified controls.
  EXPECT_EQ(Window()->Client()->size(), QSize(161 * 2, 300 * 2));
  ASSERT_TRUE(Window()->Bar());
  EXPECT_EQ(Window()->height(), 300 * 2 + hpqt::SoftKeyBar::kHeight);
}

// Opens the dialog's model by hand, without a modal run: SetOpen marks the model and Opened tells
// the view, whose window is then awaited. The end goes the same way with SetOpen and Closed, after
// which WindowOf must give null at once, without an event pass.
TEST_F(MainViewTest, PopUpDialogIsCentredOverItsOwnerAndModalToIt) {
  win::Hwnd wait = win::CreateDialogModel(&module_, ids::kAnalysisDialog, dialog_, nullptr);
  ASSERT_TRUE(wait);
  wait->SetOpen(true);
  view_.Opened(wait);
  hpqt::DialogWindow* popUp = nullptr;
  ASSERT_TRUE(WaitWithEvents([&] {
    popUp = view_.WindowOf(wait);
    return popUp && popUp->isVisible();
  }));
  EXPECT_EQ(popUp->windowTitle(), QStringLiteral("Wait..."));
  EXPECT_EQ(popUp->windowType(), Qt::Dialog);
  EXPECT_EQ(popUp->windowModality(), Qt::WindowModal);
  EXPECT_EQ(popUp->parentWidget(), Window());
  EXPECT_EQ(popUp->size(), QSize(105 * 2, 70 * 2));
  EXPECT_EQ(popUp->Bar(), nullptr);
  // Halving odd sizes can put each centre a pixel off, so a distance of two, one per axis, still
  // counts as centred.
  EXPECT_LE((popUp->geometry().center() - Window()->geometry().center()).manhattanLength(), 2);
  EXPECT_TRUE(qobject_cast<QProgressBar*>(popUp->ControlWidget(ids::kIdcAnalysisProgress)));
  wait->SetOpen(false);
  view_.Closed(wait);
  EXPECT_EQ(view_.WindowOf(wait), nullptr);
}

}  // namespace
}  // namespace hptest

namespace hptest {

// A second start raises the running window: it comes back in the state the user left it in.
TEST_F(MainViewTest, RaisingKeepsTheWindowMaximisedOrNormal) {
  // The field before is the state the user leaves the window in, and maximised is what it must
  // come back as. A raise that simply set the window to normal would pass the last two rows and
  // fail the first two.
  const struct {
    const char* name;
    Qt::WindowStates before;
    bool maximised;
  } rows[] = {
      {"maximised", Qt::WindowMaximized, true},
      {"minimised from maximised", Qt::WindowMaximized | Qt::WindowMinimized, true},
      {"normal", Qt::WindowNoState, false},
      {"minimised from normal", Qt::WindowMinimized, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears what the previous row left. The next line sets the state without the minimised flag,
    // so Maximized with Minimized becomes Maximized alone, and the minimising follows as a step of
    // its own.
    Window()->setWindowState(Qt::WindowNoState);
    Window()->setWindowState(row.before & ~Qt::WindowMinimized);
    ASSERT_TRUE(WaitWithEvents([&] { return Window()->isMaximized() == row.maximised; }));
    // Minimised as the user does it, after the window was shown in its state.
    if (row.before & Qt::WindowMinimized) {
      Window()->setWindowState(Window()->windowState() | Qt::WindowMinimized);
      ASSERT_TRUE(WaitWithEvents([&] { return Window()->isMinimized(); }));
    }
    view_.Raise(dialog_);
    ASSERT_TRUE(WaitWithEvents([&] { return !Window()->isMinimized(); }));
    EXPECT_EQ(Window()->isMaximized(), row.maximised);
    EXPECT_TRUE(Window()->isVisible());
  }
}

}  // namespace hptest
