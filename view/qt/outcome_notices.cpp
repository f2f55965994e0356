/*
 * Turns the end of a transfer into a short translated notice and hands it to the desktop when none
 * of the program's windows is active. The text depends only on the side, the end and the reason,
 * and is chosen on the thread that reports the end; an end without a text stops there. Otherwise
 * the text and the store folder travel in a queued call to the GUI thread, which checks the window
 * state and shows the notice.
 */
#include "view/qt/outcome_notices.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace hpqt {

using app::TransferSide;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

// A partial end has a body whatever its reason: one without a case of its own falls to the
// sentence about missing bytes. `side` matters only where the two ends of a transfer see different
// things, so kFilePassedOver reads "could not be read" for a send and "could not be stored" for a
// receive.
QString PartialBody(TransferSide side, TransferReason reason) {
  switch (reason) {
    case TransferReason::kFilePassedOver:
      return side == TransferSide::kSend
                 ? QCoreApplication::translate("Notices", "A file could not be read.")
                 : QCoreApplication::translate("Notices", "A file could not be stored.");
    case TransferReason::kFileChanged:
      return QCoreApplication::translate("Notices", "A file changed while it was sent.");
    case TransferReason::kConnectionLost:
      return QCoreApplication::translate("Notices", "The connection was lost before the end.");
    case TransferReason::kTimedOut:
      return QCoreApplication::translate("Notices", "The other computer stopped answering.");
    case TransferReason::kPastTotal:
      return QCoreApplication::translate("Notices",
                                         "The sender sent more than the size you accepted.");
    case TransferReason::kUnconfirmed:
      return QCoreApplication::translate(
          "Notices", "The recipient did not confirm that it stored everything.");
    case TransferReason::kEntrySkipped:
      return QCoreApplication::translate("Notices", "Some files or folders were left out.");
    case TransferReason::kNotVerified:
      return QCoreApplication::translate(
          "Notices", "A file did not match what was sent; it was kept as a .part file.");
    default:
      return side == TransferSide::kSend
                 ? QCoreApplication::translate("Notices",
                                               "Fewer bytes went over than were announced.")
                 : QCoreApplication::translate("Notices",
                                               "Fewer bytes arrived than were announced.");
  }
}

// Unlike PartialBody this can return nothing, and NoticeFor then drops the whole notice, title
// included. A reason without a case here therefore stays silent.
std::optional<QString> FailedBody(TransferReason reason) {
  switch (reason) {
    case TransferReason::kNothingToSend:
      return QCoreApplication::translate("Notices", "No files were chosen.");
    case TransferReason::kConnectFailed:
      return QCoreApplication::translate("Notices", "The recipient could not be reached.");
    case TransferReason::kNoStorePath:
      return QCoreApplication::translate("Notices", "No store folder is set.");
    case TransferReason::kOldVersion:
      return QCoreApplication::translate("Notices",
                                         "The sender runs an old version of the program.");
    case TransferReason::kPeerDeclined:
      return QCoreApplication::translate("Notices", "The recipient declined the files.");
    case TransferReason::kPeerMismatch:
      return QCoreApplication::translate("Notices",
                                         "A trusted computer showed another certificate.");
    case TransferReason::kPeerDowngraded:
      return QCoreApplication::translate(
          "Notices", "A trusted computer answered without the secure link.");
    case TransferReason::kPlainRefused:
      return QCoreApplication::translate("Notices",
                                         "The other computer does not speak the secure link.");
    case TransferReason::kLinkFailed:
      return QCoreApplication::translate("Notices", "The secure connection broke down.");
    default:
      // A send refused while another runs, a connection turned away as busy, a transfer the
      // user said no to: nothing the user needs to hear of later.
      return std::nullopt;
  }
}

}  // namespace

// The summary comes from the side and the end, the body from the reason. A receive that ends
// kFailed with kConnectFailed gives "Receiving failed" and "The recipient could not be reached.";
// the same end with a reason FailedBody does not list gives no notice.
std::optional<Notice> NoticeFor(TransferSide side, const TransferOutcome& outcome) {
  const bool send = side == TransferSide::kSend;
  switch (outcome.end) {
    case TransferEnd::kComplete:
      return Notice{
          send ? QCoreApplication::translate("Notices", "Files sent")
               : QCoreApplication::translate("Notices", "Files received"),
          send ? QCoreApplication::translate("Notices", "Every file went over.")
               : QCoreApplication::translate("Notices", "Every file arrived in the store folder.")};
    case TransferEnd::kPartial:
      return Notice{send ? QCoreApplication::translate("Notices", "Some files were not sent")
                         : QCoreApplication::translate("Notices", "Some files were not received"),
                    PartialBody(side, outcome.reason)};
    case TransferEnd::kFailed:
      if (const std::optional<QString> body = FailedBody(outcome.reason))
        return Notice{send ? QCoreApplication::translate("Notices", "Sending failed")
                           : QCoreApplication::translate("Notices", "Receiving failed"),
                      *body};
      return std::nullopt;
    case TransferEnd::kCancelled:
    case TransferEnd::kAddress:
      return std::nullopt;
  }
  // Reached only when `end` holds none of the values above. The switch has no default, so a
  // compiler that checks enum switches can point out an end added without a case.
  return std::nullopt;
}

OutcomeNotices::OutcomeNotices(DesktopNotifications* notifications, Seams seams)
    : notifications_(notifications), seams_(std::move(seams)) {}

void OutcomeNotices::TransferEnded(TransferSide side, const TransferOutcome& outcome) {
  const std::optional<Notice> notice = NoticeFor(side, outcome);
  if (!notice) return;
  // Read now, on the calling thread, so that the notification opens the folder that was set when
  // the transfer ended, even if the field changes before the GUI thread gets to it. Without the
  // seam the path is empty.
  const std::string folder = seams_.storeFolder ? seams_.storeFolder() : std::string();
  // Queued even if the caller is already on the GUI thread, so the transfer does not wait for the
  // desktop. The notice and the folder are captured by value because the call runs after this
  // method has returned. With `this` as the context, Qt drops the call if the object is destroyed
  // first.
  QMetaObject::invokeMethod(
      this,
      [this, notice = *notice, folder] {
        // Asked at delivery, not when the transfer ended: a user who came back to the window in
        // between gets no notification. Without the seam the notice is shown.
        if (seams_.windowActive && seams_.windowActive()) return;
        notifications_->Show(notice.summary, notice.body, folder);
      },
      Qt::QueuedConnection);
}

}  // namespace hpqt
