/*
 * Sends notifications over D-Bus and ties each one to the folder its action opens. Show sends the
 * call without waiting; the reply brings the service's id, under which the folder is kept.
 * ActionInvoked looks the folder up by that id and passes it to the callback, and
 * NotificationClosed drops the entry. Without a bus connection no signal is connected and nothing
 * is sent.
 */
#include "view/qt/desktop_notifications.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace hpqt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kOpenFolder = QStringLiteral("open-folder");
const QString kDesktopEntry = QStringLiteral("org.halcyonparcels.Halcyonparcels");

}  // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus,
                                           std::function<void(const std::string&)> openFolder)
    : bus_(std::move(bus)), openFolder_(std::move(openFolder)) {
  if (!bus_.isConnected()) return;
  // Qt matches the slot by its signature text, so the slot's parameter types must fit the signal's
  // D-Bus arguments.
  bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
               SLOT(OnActionInvoked(uint, QString)));
  bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
               SLOT(OnClosed(uint, uint)));
}

void DesktopNotifications::Show(const QString& summary, const QString& body,
                                const std::string& folder) {
  if (!bus_.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                     QStringLiteral("Notify"));
  // The list holds pairs of key and label: the key comes back in ActionInvoked, the label is what
  // the user sees.
  QStringList actions;
  if (!folder.empty())
    actions << kOpenFolder << QCoreApplication::translate("Notices", "Open folder");
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), kDesktopEntry);
  // The explicit uint and int give the arguments the D-Bus types that Notify expects. Id 0 asks
  // for a new notification rather than replacing one, and -1 leaves the time it stays up to the
  // service.
  call << QStringLiteral("Halcyonparcels") << uint(0) << kDesktopEntry << summary << body
       << actions << hints << int(-1);
  // Asynchronous: a slow or absent service never holds up the window.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  // The folder is captured by value because the reply arrives after Show has returned.
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, folder](QDBusPendingCallWatcher* done) {
            const QDBusPendingReply<uint> reply = *done;
            if (!reply.isError() && !folder.empty()) folders_[reply.value()] = folder;
            done->deleteLater();
          });
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& action) {
  auto it = folders_.find(id);
  // Other programs' notifications come through the same signal.
  if (it == folders_.end() || action != kOpenFolder) return;
  if (openFolder_) openFolder_(it->second);
}

void DesktopNotifications::OnClosed(uint id, uint) { folders_.erase(id); }

}  // namespace hpqt
