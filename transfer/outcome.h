#pragma once
// What a send, a received connection or the start of the receiving server came to, as a value.
// The status line tells the user; these tell the code, so nothing decides by reading a text back.
#include <cstdint>
#include <string>
#include <vector>

namespace transfer {

enum class TransferEnd {
  kComplete,   // every byte announced went over and was stored
  kPartial,    // it ran to its end, but not everything went over ("Some files may not ...")
  kFailed,     // it could not begin or was refused; the error box said why
  kCancelled,  // the user stopped it (Stop, or Cancel in the analysis dialog)
  kAddress,    // received only: an address announcement, no transfer to report on
};

enum class TransferReason {
  kNone,
  // partial
  kFilePassedOver,  // a file vanished, could not be read, or could not be stored
  kFileChanged,     // a file changed its size while it went out
  kConnectionLost,  // the connection failed or the peer closed it before the end
  kShortOfTotal,    // the bytes that went over differ from the total the opening header announced
  kEntrySkipped,    // the analysis left something out (skippedList), or a header could not carry
                    // a name
  kUnconfirmed,     // sent: the receiver did not close in order, so it did not store everything
  kTimedOut,        // nothing arrived for the idle time, a header took longer, too little
                    // arrived to keep the transfer moving, or the peer stopped answering
  kPastTotal,       // received: a file would have brought more than the accepted total
  // failed
  kAlreadySending,  // another send still owns the lists
  kNothingToSend,   // "You must choose files."
  kConnectFailed,   // "Invalid address %s\n" or "Connect error %d\n"
  kBusy,            // another transfer is being received; closed unread
  kNoStorePath,     // "You must set store path first."
  kOldVersion,      // "Sender using old version of program. It must be updated."
  kDeclined,        // the user said no to an incoming transfer ("Ask before receiving")
  kNoRoom,          // the announced total is more than the store folder's file system has free
  // only between two copies (the secure link)
  kNotVerified,     // partial: a file's content hash did not match; it stays as NAME.part
  kPeerDeclined,    // failed, sent: "declined by PEER": the receiver's user said no
  kPeerMismatch,    // failed: a pinned peer showed another certificate
  kPeerDowngraded,  // failed: a pinned peer answered only the plain protocol
  kPlainRefused,    // failed: "secure peers only", and the peer speaks only the plain protocol
  kLinkFailed,      // failed: the TLS handshake or the link's messages broke down
  // cancelled
  kAnalysisCancelled,
  kStopped,
};

// What a receiver does with a file whose name the store already holds.
enum class NameTaken {
  kReplace,   // the whole newcomer replaces it (the protocol's own way)
  kKeepBoth,  // the newcomer goes beside it as "NAME (1).EXT", "NAME (2).EXT", ...
};

// Who was at the other end, when the secure link carried the transfer.
struct LinkSummary {
  bool secure = false;
  bool paired = false;
  std::string peerName;     // when paired
  std::string fingerprint;  // when secure
  bool operator==(const LinkSummary&) const = default;
};

struct TransferOutcome {
  TransferEnd end = TransferEnd::kComplete;
  TransferReason reason = TransferReason::kNone;
  // Received only: how the transfer treated names already taken, as chosen when it began.
  NameTaken whenNameTaken = NameTaken::kReplace;
  // Filled only over the secure link (a plain transfer leaves them empty): the peer, and, on the
  // sending side, the files the receiver did not acknowledge as stored and verified (relative
  // paths, "/" between levels), in send order.
  LinkSummary link{};
  std::vector<std::string> notArrived{};

  bool operator==(const TransferOutcome&) const = default;
};

// The receiving server's start: listening, or not with the step that failed and its error number.
enum class ServerStartStep { kNone, kSocket, kBind, kListen };

struct ServerStart {
  bool listening = false;
  ServerStartStep failed = ServerStartStep::kNone;
  int error = 0;            // errno of the failed step
  std::uint16_t port = 0;   // the port it listens on
};

}  // namespace transfer
