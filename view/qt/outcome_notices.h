#pragma once
// Tells the user how a send or a receive ended when the program's window is not in front: a
// desktop notification with the outcome, and "Open folder" for the store folder. Ends that the
// user brought about (Stop, Cancel, a refused transfer) and ends that are no transfer (an address
// announcement, a connection turned away as busy) tell nothing.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "app/status.h"
#include "view/qt/desktop_notifications.h"

namespace hpqt {

struct Notice {
  QString summary;
  QString body;
};

// What the notification says about the end; none when it says nothing.
std::optional<Notice> NoticeFor(app::TransferSide side, const transfer::TransferOutcome& outcome);

class OutcomeNotices : public QObject, public app::OutcomeListener {
 public:
  struct Seams {
    // Whether one of the program's windows is the active window; GUI thread.
    std::function<bool()> windowActive;
    // The store folder as field 123 holds it (native path); any thread.
    std::function<std::string()> storeFolder;
  };
  // Made on the GUI thread; `notifications` must outlive it.
  OutcomeNotices(DesktopNotifications* notifications, Seams seams);

  // Any thread: the notice is decided and shown on the GUI thread.
  void TransferEnded(app::TransferSide side, const transfer::TransferOutcome& outcome) override;

 private:
  DesktopNotifications* const notifications_;
  const Seams seams_;
};

}  // namespace hpqt
