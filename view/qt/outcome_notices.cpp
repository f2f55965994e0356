#include "view/qt/outcome_notices.h"

#include <QMetaObject>

namespace hpqt {

using app::TransferSide;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

QString PartialBody(TransferSide side, TransferReason reason) {
  switch (reason) {
    case TransferReason::kFilePassedOver:
      return side == TransferSide::kSend ? QStringLiteral("A file could not be read.")
                                         : QStringLiteral("A file could not be stored.");
    case TransferReason::kFileChanged:
      return QStringLiteral("A file changed while it was sent.");
    case TransferReason::kConnectionLost:
      return QStringLiteral("The connection was lost before the end.");
    case TransferReason::kTimedOut:
      return QStringLiteral("The other computer stopped answering.");
    case TransferReason::kPastTotal:
      return QStringLiteral("The sender sent more than the size you accepted.");
    case TransferReason::kUnconfirmed:
      return QStringLiteral("The recipient did not confirm that it stored everything.");
    case TransferReason::kEntrySkipped:
      return QStringLiteral("Some files or folders were left out.");
    case TransferReason::kNotVerified:
      return QStringLiteral("A file did not match what was sent; it was kept as a .part file.");
    default:
      return side == TransferSide::kSend
                 ? QStringLiteral("Fewer bytes went over than were announced.")
                 : QStringLiteral("Fewer bytes arrived than were announced.");
  }
}

std::optional<QString> FailedBody(TransferReason reason) {
  switch (reason) {
    case TransferReason::kNothingToSend:
      return QStringLiteral("No files were chosen.");
    case TransferReason::kConnectFailed:
      return QStringLiteral("The recipient could not be reached.");
    case TransferReason::kNoStorePath:
      return QStringLiteral("No store folder is set.");
    case TransferReason::kOldVersion:
      return QStringLiteral("The sender runs an old version of the program.");
    case TransferReason::kPeerDeclined:
      return QStringLiteral("The recipient declined the files.");
    case TransferReason::kPeerMismatch:
      return QStringLiteral("A trusted computer showed another certificate.");
    case TransferReason::kPeerDowngraded:
      return QStringLiteral("A trusted computer answered without the secure link.");
    case TransferReason::kPlainRefused:
      return QStringLiteral("The other computer does not speak the secure link.");
    case TransferReason::kLinkFailed:
      return QStringLiteral("The secure connection broke down.");
    default:
      // A send refused while another runs, a connection turned away as busy, a transfer the
      // user said no to: nothing the user needs to hear of later.
      return std::nullopt;
  }
}

}  // namespace

std::optional<Notice> NoticeFor(TransferSide side, const TransferOutcome& outcome) {
  const bool send = side == TransferSide::kSend;
  switch (outcome.end) {
    case TransferEnd::kComplete:
      return Notice{send ? QStringLiteral("Files sent") : QStringLiteral("Files received"),
                    send ? QStringLiteral("Every file went over.")
                         : QStringLiteral("Every file arrived in the store folder.")};
    case TransferEnd::kPartial:
      return Notice{send ? QStringLiteral("Some files were not sent")
                         : QStringLiteral("Some files were not received"),
                    PartialBody(side, outcome.reason)};
    case TransferEnd::kFailed:
      if (const std::optional<QString> body = FailedBody(outcome.reason))
        return Notice{send ? QStringLiteral("Sending failed") : QStringLiteral("Receiving failed"),
                      *body};
      return std::nullopt;
    case TransferEnd::kCancelled:
    case TransferEnd::kAddress:
      return std::nullopt;
  }
  return std::nullopt;
}

OutcomeNotices::OutcomeNotices(DesktopNotifications* notifications, Seams seams)
    : notifications_(notifications), seams_(std::move(seams)) {}

void OutcomeNotices::TransferEnded(TransferSide side, const TransferOutcome& outcome) {
  const std::optional<Notice> notice = NoticeFor(side, outcome);
  if (!notice) return;
  const std::string folder = seams_.storeFolder ? seams_.storeFolder() : std::string();
  QMetaObject::invokeMethod(
      this,
      [this, notice = *notice, folder] {
        if (seams_.windowActive && seams_.windowActive()) return;
        notifications_->Show(notice.summary, notice.body, folder);
      },
      Qt::QueuedConnection);
}

}  // namespace hpqt
