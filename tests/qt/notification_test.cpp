// How a transfer ended reaches the desktop's notification service, on a private session bus of
// the test's own with a fake service on it: the notice goes out only while no window of the
// program is active, and "Open folder" opens the store folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/private_bus.h"
#include "tests/qt/qt_wait.h"
#include "view/qt/desktop_notifications.h"
#include "view/qt/outcome_notices.h"

namespace hptest {
namespace {

using app::TransferSide;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

// Checks the way from a transfer's end to a desktop notification and back. A
// FakeNotificationService on a private bus records each Notify call as a Shown and answers with
// its id, while the code under test talks to it over a second connection, so the messages really
// cross the bus. Invoke plays the user's answer in the other direction, as an ActionInvoked
// signal. The later tests check the choice of the notice without a bus, and the behaviour when the
// bus can't be reached.
struct Shown {
  QString app, summary, body;
  QStringList actions;
  uint id = 0;
};

// The notification service's Notify, recorded; each call gets a fresh id.
class FakeNotificationService : public QDBusVirtualObject {
 public:
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    // Anything but Notify is left unhandled by returning false. The same goes for a call without
    // exactly eight arguments, which also keeps the indexes below in range.
    if (message.interface() != QLatin1String("org.freedesktop.Notifications") ||
        message.member() != QLatin1String("Notify"))
      return false;
    const QList<QVariant> a = message.arguments();
    if (a.size() != 8) return false;
    // The first notification gets id 41 and the second 42, since lastId_ starts at 40 and is
    // raised before use. The 7 used further down is thus an id that this service never gave out.
    Shown shown{a[0].toString(), a[3].toString(), a[4].toString(), a[5].toStringList(),
                ++lastId_};
    shown_.push_back(shown);
    connection.send(message.createReply(QVariant::fromValue(shown.id)));
    return true;
  }
  QString introspect(const QString&) const override { return {}; }
  const std::vector<Shown>& Calls() const { return shown_; }

 private:
  std::vector<Shown> shown_;
  uint lastId_ = 40;
};

class NotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves the test body out, but TearDown still runs, with its pointers still null.
    if (!HaveDbusDaemon()) GTEST_SKIP() << "dbus-daemon is not installed (package dbus-daemon)";
    bus_ = std::make_unique<PrivateBus>();
    ASSERT_FALSE(bus_->Address().empty()) << "dbus-daemon printed no address";
    const QString address = QString::fromStdString(bus_->Address());
    // QtDBus keeps connections by name. Two names give two separate clients of the bus, one
    // playing the desktop and one the program.
    service_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("hp-fake-service")));
    client_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("hp-client")));
    ASSERT_TRUE(service_->isConnected() && client_->isConnected());
    // The object is in place before the service name is claimed, so whoever finds the name also
    // finds an object that answers.
    ASSERT_TRUE(service_->registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"),
                                                &fake_));
    ASSERT_TRUE(service_->registerService(QStringLiteral("org.freedesktop.Notifications")));
  }
  // The handles go first, because QtDBus closes a named connection only when no QDBusConnection
  // refers to it any more. The bus they talk to goes last.
  void TearDown() override {
    client_.reset();
    service_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("hp-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("hp-fake-service"));
    bus_.reset();
  }

  void Invoke(uint id, const QString& action) {
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    signal << id << action;
    service_->send(signal);
  }

  std::unique_ptr<PrivateBus> bus_;
  FakeNotificationService fake_;
  std::unique_ptr<QDBusConnection> service_;
  std::unique_ptr<QDBusConnection> client_;
};

TEST_F(NotificationTest, AnEndWhileTheWindowIsNotActiveIsNotifiedAndOpenFolderOpensTheStore) {
  std::vector<std::string> opened;
  hpqt::DesktopNotifications notifications(*client_,
                                           [&](const std::string& f) { opened.push_back(f); });
  ASSERT_TRUE(notifications.Available());
  // Counts how often the notices asked whether a window is active. Only the first answer is yes,
  // so of the three ends below the first is kept quiet and the other two are notified.
  int asked = 0;
  hpqt::OutcomeNotices notices(
      &notifications,
      {[&] { return ++asked == 1; },  // active for the first end only
       [] { return std::string("/home/u/Downloads/Halcyonparcels"); }});

  // From the transfers' own threads, as the program reports them.
  std::thread([&] {
    notices.TransferEnded(TransferSide::kReceive, {TransferEnd::kComplete, TransferReason::kNone});
    notices.TransferEnded(TransferSide::kSend,
                          {TransferEnd::kPartial, TransferReason::kConnectionLost});
    notices.TransferEnded(TransferSide::kReceive, {TransferEnd::kComplete, TransferReason::kNone});
  }).join();
  ASSERT_TRUE(WaitWithEvents([&] { return fake_.Calls().size() == 2; }));
  const Shown& partial = fake_.Calls()[0];
  EXPECT_EQ(partial.app, QStringLiteral("Halcyonparcels"));
  EXPECT_EQ(partial.summary, QStringLiteral("Some files were not sent"));
  EXPECT_EQ(partial.body, QStringLiteral("The connection was lost before the end."));
  EXPECT_EQ(partial.actions, (QStringList{"open-folder", "Open folder"}));
  EXPECT_EQ(fake_.Calls()[1].summary, QStringLiteral("Files received"));

  // Another program's notification, then ours: only ours opens the folder.
  Invoke(7, QStringLiteral("open-folder"));
  // Our own id with another action must not open the folder either.
  Invoke(fake_.Calls()[1].id, QStringLiteral("default"));
  Invoke(fake_.Calls()[1].id, QStringLiteral("open-folder"));
  ASSERT_TRUE(WaitWithEvents([&] { return !opened.empty(); }));
  // The condition is true at once, so this is one more pass over the events, in which a second,
  // unwanted opening could still show up before the list is compared.
  WaitWithEvents([] { return true; }, std::chrono::milliseconds(100));
  EXPECT_EQ(opened, (std::vector<std::string>{"/home/u/Downloads/Halcyonparcels"}));
}

// The end alone does not decide: kFailed with kConnectFailed is told as "Sending failed", while
// kFailed with kDeclined, kBusy or kAlreadySending gives no notice. NoticeFor needs only the side
// and the outcome, so no bus is involved.
TEST(NoticeForTest, OnlyEndsTheUserDidNotBringAboutAreTold) {
  struct Row {
    const char* name;
    TransferSide side;
    TransferOutcome outcome;
    const char* summary;  // nullptr: nothing is told
  };
  const Row rows[] = {
      {"sent", TransferSide::kSend, {TransferEnd::kComplete, TransferReason::kNone}, "Files sent"},
      {"received", TransferSide::kReceive, {TransferEnd::kComplete, TransferReason::kNone},
       "Files received"},
      {"partly received", TransferSide::kReceive,
       {TransferEnd::kPartial, TransferReason::kFilePassedOver}, "Some files were not received"},
      {"unreachable", TransferSide::kSend, {TransferEnd::kFailed, TransferReason::kConnectFailed},
       "Sending failed"},
      {"old sender", TransferSide::kReceive, {TransferEnd::kFailed, TransferReason::kOldVersion},
       "Receiving failed"},
      {"stopped", TransferSide::kReceive, {TransferEnd::kCancelled, TransferReason::kStopped},
       nullptr},
      {"declined", TransferSide::kReceive, {TransferEnd::kFailed, TransferReason::kDeclined},
       nullptr},
      {"busy", TransferSide::kReceive, {TransferEnd::kFailed, TransferReason::kBusy}, nullptr},
      {"announcement", TransferSide::kReceive, {TransferEnd::kAddress, TransferReason::kNone},
       nullptr},
      {"second send", TransferSide::kSend, {TransferEnd::kFailed, TransferReason::kAlreadySending},
       nullptr},
  };
  for (const Row& row : rows) {
    const std::optional<hpqt::Notice> notice = hpqt::NoticeFor(row.side, row.outcome);
    if (!row.summary) {
      EXPECT_FALSE(notice) << row.name;
      continue;
    }
    ASSERT_TRUE(notice) << row.name;
    EXPECT_EQ(notice->summary, QString::fromUtf8(row.summary)) << row.name;
    EXPECT_FALSE(notice->body.isEmpty()) << row.name;
  }
}

// With no socket at that path, connectToBus gives back a connection that is not connected. Show
// must then return quietly, and the callback for opening a folder fails the test if it is called.
TEST(DesktopNotificationsTest, WithoutABusNothingIsShownAndNothingBreaks) {
  const QDBusConnection none = QDBusConnection::connectToBus(
      QStringLiteral("unix:path=/nonexistent/halcyonparcels-bus"), QStringLiteral("hp-none"));
  hpqt::DesktopNotifications notifications(none, [](const std::string&) { ADD_FAILURE(); });
  EXPECT_FALSE(notifications.Available());
  notifications.Show(QStringLiteral("Files received"), QStringLiteral("x"), "/tmp");
  WaitWithEvents([] { return true; }, std::chrono::milliseconds(50));
  QDBusConnection::disconnectFromBus(QStringLiteral("hp-none"));
}

}  // namespace
}  // namespace hptest
