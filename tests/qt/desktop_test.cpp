// The desktop around the main window on the Qt view: files dropped on it join the selection,
// the recipient field's drop-down offers the peers heard, and the question before a transfer is
// a real Yes/No box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/qt/main_view_fixture.h"
#include "tests/temp_dir.h"

namespace hptest {
namespace {

using app::AskUser;


QString SummaryText(const QLabel* summary) { return summary ? summary->text() : QString(); }

TEST_F(MainViewTest, FilesAndFoldersDroppedOnTheWindowJoinTheSelection) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::filesystem::create_directory(dir.path() / "Photos");
  std::ofstream(dir.path() / "report.txt") << "x";
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir.path() / "report.txt").string())),
                QUrl::fromLocalFile(QString::fromStdString((dir.path() / "Photos").string()) +
                                    QStringLiteral("/")),
                QUrl(QStringLiteral("https://example.org/not-a-file"))});
  ASSERT_TRUE(WaitWithEvents([&] { return Window()->acceptDrops(); }));

  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window(), &drop);
  EXPECT_TRUE(drop.isAccepted());

  EXPECT_TRUE(WaitWithEvents([&] {
    return SummaryText(Control<QLabel>(ids::kIdcSummary)) ==
           QStringLiteral("Selected: files: 1; folders: 1");
  }));
  EXPECT_EQ(app::State().selection.size(), 2u);

  // Something with no local file in it is turned away at the door.
  QMimeData web;
  web.setUrls({QUrl(QStringLiteral("https://example.org/"))});
  QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(MainViewTest, TheRecipientFieldOffersThePeersHeardNewestFirstAndTakesTheChosenAddress) {
  auto* combo = Control<QComboBox>(ids::kIdcRecipientIp);
  ASSERT_TRUE(combo && combo->isEditable());
  // As discovery tells the peers it hears, from a thread of its own.
  std::thread([this] {
    session_->events().PeerHeard("192.0.2.1", "");
    session_->events().PeerHeard("192.0.2.7", "");
    session_->events().PeerNamed("192.0.2.1", "laptop");
  }).join();
  ASSERT_TRUE(WaitWithEvents([&] { return combo->count() == 2; }));
  EXPECT_TRUE(WaitWithEvents([&] { return combo->itemText(1) == QStringLiteral("192.0.2.1 (laptop)"); }));
  EXPECT_EQ(combo->itemText(0), QStringLiteral("192.0.2.7"));
  // The list changing leaves what the field holds alone.
  EXPECT_EQ(combo->lineEdit()->text(), QString());

  combo->activated(1);  // the user picks the named one
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcRecipientIp, 100), L"192.0.2.1");
  EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("192.0.2.1"));
  ASSERT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kIdcRecipientIp, win::EN_CHANGE); }));

  // Typing keeps to the field's 15 characters.
  combo->lineEdit()->clear();
  combo->setFocus();
  QTest::keyClicks(combo->lineEdit(), QStringLiteral("a-rather-long-host-name"));
  EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("a-rather-long-h"));
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcRecipientIp, 100), L"a-rather-long-h");
}

TEST_F(MainViewTest, TheQuestionBeforeAReceiveIsAYesNoBoxWhoseAnswerReachesTheAskingThread) {
  for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
    std::atomic<int> answer{-1};
    std::thread asking([&] { answer = AskUser(L"127.0.0.1 wants to send you 5 B. Accept?") ? 1 : 0; });
    // The box runs a loop of its own: the click comes from a timer inside it.
    QString seen;
    QTimer clicker;
    clicker.setInterval(10);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        seen = box->text();
        box->button(button)->click();
        clicker.stop();
      }
    });
    clicker.start();
    EXPECT_TRUE(WaitWithEvents([&] { return answer.load() != -1; }));
    asking.join();
    EXPECT_EQ(seen, QStringLiteral("127.0.0.1 wants to send you 5 B. Accept?"));
    EXPECT_EQ(answer.load(), button == QMessageBox::Yes ? 1 : 0);
  }
}

// The question says what a name already taken comes to, as the receiving setting stands.
TEST_F(MainViewTest, TheQuestionBeforeAReceiveGoesAwayAsNoWhenTheReceiverWithdrawsIt) {
  struct Row {
    transfer::NameTaken whenNameTaken;
    QString text;
  };
  const Row rows[] = {
      {transfer::NameTaken::kReplace,
       QStringLiteral("127.0.0.1 wants to send you 5 B. Accept?\n\n"
                      "When a name is taken: replace the file there.")},
      {transfer::NameTaken::kKeepBoth,
       QStringLiteral("127.0.0.1 wants to send you 5 B. Accept?\n\n"
                      "When a name is taken: keep both.")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text.toStdString());
    std::stop_source withdraw;
    std::atomic<int> answer{-1};
    // As the receiving connection asks, from a thread of its own.
    std::thread([&] {
      session_->events().AskConsent(
          transfer::ConsentRequest{"127.0.0.1", 5, withdraw.get_token(), row.whenNameTaken},
          [&](bool yes) { answer = yes ? 1 : 0; });
    }).join();
    // The box runs a loop of its own: the withdraw is started from a timer inside it, and comes
    // from another thread, as the connection's end does.
    QString seen;
    std::thread withdrawing;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        seen = box->text();
        withdrawing = std::thread([&] { withdraw.request_stop(); });
        watcher.stop();
      }
    });
    watcher.start();
    // A box that stays up fails the test, answered Yes, rather than hold the run.
    QTimer stuck;
    stuck.setSingleShot(true);
    stuck.setInterval(20000);
    QObject::connect(&stuck, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
          box->button(QMessageBox::Yes)->click();
      }
    });
    stuck.start();
    EXPECT_TRUE(WaitWithEvents([&] { return answer.load() != -1; }));
    stuck.stop();
    if (withdrawing.joinable()) withdrawing.join();
    EXPECT_EQ(seen, row.text);
    EXPECT_EQ(answer.load(), 0);
    EXPECT_TRUE(WaitWithEvents([&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible()) return false;
      }
      return true;
    }));
  }
}

}  // namespace
}  // namespace hptest
