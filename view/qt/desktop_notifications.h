#pragma once
// Desktop notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications), each with the action "Open folder". Where no session bus
// answers, Show does nothing: a desktop without a notification service loses nothing else.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>

namespace hpqt {

class DesktopNotifications : public QObject {
  Q_OBJECT

 public:
  // `bus`: the session bus, or a private one in a test. `openFolder` is called on the GUI thread
  // with the folder of a notification whose "Open folder" the user chose.
  DesktopNotifications(QDBusConnection bus, std::function<void(const std::string&)> openFolder);

  bool Available() const { return bus_.isConnected(); }
  // GUI thread. `folder` (absolute native path) is what "Open folder" opens.
  void Show(const QString& summary, const QString& body, const std::string& folder);

 private Q_SLOTS:
  void OnActionInvoked(uint id, const QString& action);
  void OnClosed(uint id, uint reason);

 private:
  QDBusConnection bus_;
  const std::function<void(const std::string&)> openFolder_;
  std::map<uint, std::string> folders_;  // by the service's notification id
};

}  // namespace hpqt
