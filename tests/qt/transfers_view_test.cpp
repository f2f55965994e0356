// The run's transfers list below the main window's controls and the History window, as real
// widgets on the offscreen platform.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/history_window.h"
#include "app/run_transfers.h"
#include "history/history.h"
#include "resources/transfer_ids.h"
#include "tests/qt/main_view_fixture.h"
#include "tests/temp_dir.h"
#include "view/qt/qt_text.h"
#include "window/listview.h"

namespace hptest {
namespace {

using transfer::Side;
using transfer::TransferEnd;
using transfer::TransferReason;

// Builds a row for the send side. Whether it runs follows from `end` alone: with no outcome it is
// running, with one it has ended. An ended row still carries 40 percent and a speed, so the empty
// bar cell checked further down shows that the list goes by the state of the row and not by
// leftover numbers.
app::RunTransfer SentRow(const std::string& peer, std::optional<transfer::TransferOutcome> end) {
  app::RunTransfer row;
  row.side = Side::kSend;
  row.peer = peer;
  row.what = L"Photos and 2 more";
  row.request.selection = {"\\home\\u\\Photos", "\\home\\u\\a.txt", "\\home\\u\\b.txt"};
  row.request.address = peer;
  row.running = !end;
  row.end = end;
  row.percent = 40;
  row.speed = L"812 kb/sec";
  return row;
}

// Newest on top, each with its direction, peer, what, a bar while it runs, speed and outcome;
// at the opening size the list shows the last few rows whole.
TEST_F(MainViewTest, TheTransfersListShowsEachTransferNewestFirstAndTheLastFewAtTheOpeningSize) {
  app::RunTransfers& rows = session_->transfers();
  // A default outcome stands for success: this row is expected to read "Complete". It is added
  // first, so with the newest on top it ends up as item 2.
  rows.Add(SentRow("10.0.0.5", transfer::TransferOutcome{}));
  rows.Add(SentRow("10.0.0.6", transfer::TransferOutcome{TransferEnd::kPartial,
                                                         TransferReason::kConnectionLost}));
  app::RunTransfer received;
  received.side = Side::kReceive;
  received.peer = "10.0.0.7";
  received.percent = 60;
  received.outcome = L"Receiving";
  // Despite its name, `running` is no flag: it holds the handle `Add` returns, by which `Update`
  // finds the same row later.
  const int running = rows.Add(received);
  auto* list = Control<QTreeWidget>(ids::kIdcTransfers);
  ASSERT_TRUE(list);
  ASSERT_TRUE(WaitWithEvents([&] { return list->topLevelItemCount() == 3; }));
  EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Direction"));
  EXPECT_EQ(list->headerItem()->text(5), QStringLiteral("Outcome"));
  // This pointer is read again after the update below, so a change to a row has to reuse its item;
  // rebuilding the list would leave `top` dangling.
  QTreeWidgetItem* top = list->topLevelItem(0);
  EXPECT_EQ(top->text(0), QStringLiteral("Received"));
  EXPECT_EQ(top->text(1), QStringLiteral("10.0.0.7"));
  EXPECT_TRUE(top->text(3).endsWith(QStringLiteral(" 60%"))) << top->text(3).toStdString();
  EXPECT_EQ(top->text(5), QStringLiteral("Receiving"));
  EXPECT_EQ(list->topLevelItem(1)->text(5),
            QStringLiteral("Not complete (the connection was lost)"));
  EXPECT_EQ(list->topLevelItem(1)->text(3), QString());  // no bar once it has ended
  EXPECT_EQ(list->topLevelItem(2)->text(5), QStringLiteral("Complete"));
  EXPECT_EQ(list->topLevelItem(2)->text(2), QStringLiteral("Photos and 2 more"));
  // A change of one row shows in its place.
  rows.Update(running, [](app::RunTransfer& r) {
    // The row's own `outcome` text stays "Receiving"; once `end` is set, the cell must show the
    // text for the end instead.
    r.running = false;
    r.end = transfer::TransferOutcome{};
  });
  ASSERT_TRUE(WaitWithEvents([&] { return top->text(5) == QStringLiteral("Complete"); }));

  // The opening size shows every one of the three rows whole, and the buttons below the list.
  for (int i = 0; i < 3; ++i) {
    // Whole from top to bottom; the columns may reach past the right edge, which scrolls.
    const QRect item = list->visualItemRect(list->topLevelItem(i));
    EXPECT_GE(item.top(), 0) << i;
    EXPECT_LE(item.bottom(), list->viewport()->height()) << i;
  }
  // A QTreeWidget is a QAbstractScrollArea but no QScrollArea, so this search cannot pick the
  // transfers list itself; it finds the area that the buttons lie in.
  auto* viewport = Window()->findChild<QScrollArea*>()->viewport();
  for (int id : {ids::kIdcTransferOpen, ids::kIdcTransferAgain}) {
    QWidget* button = Window()->ControlWidget(id);
    ASSERT_TRUE(button);
    // The button's rectangle is moved into the viewport's coordinates before the comparison;
    // `mapTo` needs the viewport to be an ancestor of the button.
    EXPECT_TRUE(viewport->rect().contains(QRect(button->mapTo(viewport, QPoint(0, 0)),
                                                button->size())))
        << id;
  }
  // Maximised, the list takes the height.
  const int before = list->height();
  Window()->showMaximized();
  ASSERT_TRUE(WaitWithEvents([&] { return list->height() > before; }));
}

// Runs the History window against a state directory of the test's own, over the main window that
// the base fixture sets up. Tests write entries through `history::Store` first and then call
// `OpenHistory`, so the rows they expect are on record when the window fills its list.
class HistoryViewTest : public MainViewTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    const char* old = std::getenv("XDG_STATE_HOME");
    // The value is copied before `setenv`, which may invalidate the pointer `getenv` returned.
    saved_ = old ? old : "";
    setenv("XDG_STATE_HOME", temp_.path().c_str(), 1);
    // The variable is changed before the base sets up, so whatever it starts already sees the
    // temporary directory.
    MainViewTest::SetUp();
    module_.openFolder = [this](const std::string& folder) { opened_.push_back(folder); };
  }
  void TearDown() override {
    // The History window goes first, while the view and the main dialog of the base still exist;
    // it is null if a test never opened it. The variable is put back last, so the base's teardown
    // still runs with the temporary directory.
    if (history_) {
      history_->SetOpen(false);
      view_.Closed(history_);
    }
    MainViewTest::TearDown();
    setenv("XDG_STATE_HOME", saved_.c_str(), 1);
  }
  // The History window over the main window, as the menu opens it.
  void OpenHistory() {
    history_ = win::CreateDialogModel(&module_, ids::kHistoryDialog, dialog_,
                                      app::HistoryDialogProc);
    ASSERT_TRUE(history_);
    history_->SetOpen(true);
    view_.Opened(history_);
    // The dialog procedure gets its initialisation before the first size message, which carries
    // the client width in the low half and the height in the high half of the parameter.
    win::SendMessage(history_, win::Msg::InitDialog, 0, 0);
    const win::Rect r = history_->ClientRect();
    win::SendMessage(history_, win::Msg::Size, 0, win::MakeLParam(r.Width(), r.Height()));
    ASSERT_TRUE(WaitWithEvents([&] {
      return view_.WindowOf(history_) && view_.WindowOf(history_)->isVisible();
    }));
  }
  QWidget* HistoryControl(int id) { return view_.WindowOf(history_)->ControlWidget(id); }

  hptest::TempDir temp_;
  std::string saved_;
  win::Hwnd history_;
  // Folders the program asked to open, in order; the hook records them here in place of showing
  // them.
  std::vector<std::string> opened_;
};

TEST_F(HistoryViewTest, ListsTheRecordNewestFirstAndOpensTheFolderOfTheChosenRow) {
  {
    // The scope ends the store's life before the window opens.
    history::Store store;
    ASSERT_TRUE(store.ok()) << store.error();
    history::Entry sent;
    sent.side = Side::kSend;
    sent.peer = "10.0.0.5";
    // A minute older than the next entry, so the received one must come out as row 0 and this one
    // as row 1.
    sent.startedMs = history::NowMs() - 60000;
    sent.files = 3;
    // Sizes are shown in decimal units: 12400000 / 1000000 gives the "12.4 MB" expected below.
    sent.bytes = 12400000;
    // The "What" text takes the last part of this path, "Photos", while the folder to open is the
    // part before it, with slashes turned round: /srv/pics.
    sent.selection = {"\\srv\\pics\\Photos"};
    sent.outcome = {TransferEnd::kPartial, TransferReason::kUnconfirmed};
    store.Add(sent);
    history::Entry received;
    received.side = Side::kReceive;
    received.peer = "10.0.0.6";
    received.startedMs = history::NowMs();
    received.stored = "/srv/in";
    received.outcome = {TransferEnd::kFailed, TransferReason::kDeclined};
    store.Add(received);
  }
  OpenHistory();
  auto* list = qobject_cast<QTreeWidget*>(HistoryControl(ids::kIdcHistoryList));
  ASSERT_TRUE(list);
  ASSERT_TRUE(WaitWithEvents([&] { return list->topLevelItemCount() == 2; }));
  EXPECT_EQ(view_.WindowOf(history_)->windowTitle(), QStringLiteral("History"));
  EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Received"));
  EXPECT_EQ(list->topLevelItem(0)->text(4), QStringLiteral("Refused (declined)"));
  EXPECT_EQ(list->topLevelItem(0)->text(5), QStringLiteral("/srv/in"));
  EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("10.0.0.5"));
  EXPECT_EQ(list->topLevelItem(1)->text(3), QStringLiteral("Photos (3 files, 12.4 MB)"));
  EXPECT_EQ(list->topLevelItem(1)->text(4),
            QStringLiteral("Not complete (the receiver did not confirm)"));

  // The sent row's folder is the one its selection came from.
  list->setCurrentItem(list->topLevelItem(1));
  // The click acts on the selection the window model knows, so the test waits until that model
  // reports row 1. The -1 starts the search before the first row.
  ASSERT_TRUE(WaitWithEvents([&] {
    return win::ListViewGetNextSelected(history_, ids::kIdcHistoryList, -1) == 1;
  }));
  auto* open = qobject_cast<QPushButton*>(HistoryControl(ids::kIdcHistoryOpen));
  ASSERT_TRUE(open);
  EXPECT_EQ(open->text(), QStringLiteral("Open folder"));
  // A folder that is not there cannot be shown: the status line says so and nothing opens.
  QTest::mouseClick(open, Qt::LeftButton);
  ASSERT_TRUE(WaitWithEvents([&] {
    return win::GetDlgItemText(dialog_, ids::kIdcStatus, 200).find(L"/srv/pics") !=
           std::wstring::npos;
  }));
  // Meaningful only after the wait above: by then the click has been handled and has had its
  // chance to open something.
  EXPECT_TRUE(opened_.empty());
  const std::filesystem::path real = temp_.path() / "in";
  std::filesystem::create_directories(real);
  {
    history::Store store;
    history::Entry received;
    received.side = Side::kReceive;
    received.peer = "10.0.0.8";
    received.startedMs = history::NowMs();
    // A received row opens the stored folder itself, not its parent as for a sent row.
    received.stored = real.string();
    store.Add(received);
  }
  history_->SetOpen(false);
  view_.Closed(history_);
  OpenHistory();
  // The window was closed and created anew, so the list has to be looked up again; the old pointer
  // belongs to the former window.
  list = qobject_cast<QTreeWidget*>(HistoryControl(ids::kIdcHistoryList));
  ASSERT_TRUE(WaitWithEvents([&] { return list->topLevelItemCount() == 3; }));
  list->setCurrentItem(list->topLevelItem(0));
  ASSERT_TRUE(WaitWithEvents([&] {
    return win::ListViewGetNextSelected(history_, ids::kIdcHistoryList, -1) == 0;
  }));
  QTest::mouseClick(qobject_cast<QPushButton*>(HistoryControl(ids::kIdcHistoryOpen)),
                    Qt::LeftButton);
  ASSERT_TRUE(WaitWithEvents([&] { return !opened_.empty(); }));
  EXPECT_EQ(opened_.front(), real.string());
}

TEST_F(HistoryViewTest, SendAgainSendsTheChosenRowsSelectionToItsPeer) {
  // The peer: a listener of the test's own that takes the connection and resets it, so that the
  // send ends without an error box in front of the window.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 here, so the system picks a free one; `getsockname` then writes it back
  // into `at`, from where it goes to `sendPort` in host byte order.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  socklen_t size = sizeof at;
  getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size);
  options_.sendPort = ntohs(at.sin_port);
  std::thread peer([listener] {
    const int taken = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (taken < 0) return;
    // Lingering switched on with a time of 0 makes `close` drop the connection with a reset
    // instead of an orderly end.
    const linger reset{1, 0};
    setsockopt(taken, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(taken);
  });
  // Ends the peer thread on every way out, including a failed ASSERT, since destroying a thread
  // that is still joinable terminates the process. The shutdown wakes an `accept4` that never got
  // a connection; the descriptor is closed only after the join, so its number cannot be reused
  // while the thread still holds it.
  struct Join {
    std::thread& thread;
    int listener;
    ~Join() {
      shutdown(listener, SHUT_RDWR);
      thread.join();
      close(listener);
    }
  } join{peer, listener};
  {
    history::Store store;
    history::Entry sent;
    sent.side = Side::kSend;
    sent.peer = "127.0.0.1";
    sent.startedMs = history::NowMs();
    sent.selection = {"\\nonexistent\\file.txt"};
    sent.outcome = {TransferEnd::kFailed, TransferReason::kConnectFailed};
    store.Add(sent);
  }
  OpenHistory();
  auto* list = qobject_cast<QTreeWidget*>(HistoryControl(ids::kIdcHistoryList));
  ASSERT_TRUE(WaitWithEvents([&] { return list->topLevelItemCount() == 1; }));
  list->setCurrentItem(list->topLevelItem(0));
  ASSERT_TRUE(WaitWithEvents([&] {
    return win::ListViewGetNextSelected(history_, ids::kIdcHistoryList, -1) == 0;
  }));
  auto* again = qobject_cast<QPushButton*>(HistoryControl(ids::kIdcHistoryAgain));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->text(), QStringLiteral("Send again"));
  QTest::mouseClick(again, Qt::LeftButton);
  // The window closes and the send goes to the row's peer with the row's selection.
  ASSERT_TRUE(WaitWithEvents([&] { return session_->send() != nullptr; }));
  const std::vector<app::RunTransfer> rows = session_->transfers().Rows();
  // The entry on record does not count here: the run's own list holds just the send started by the
  // click.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].peer, "127.0.0.1");
  EXPECT_EQ(rows[0].request.selection, std::vector<std::string>{"\\nonexistent\\file.txt"});
  // Lets the send finish while the listener and the fixture are still there.
  ASSERT_TRUE(WaitWithEvents([&] { return SendEnded(); }));
}

}  // namespace
}  // namespace hptest
