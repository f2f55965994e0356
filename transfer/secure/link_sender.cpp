/*
 * Sends a planned set of directories and files to one peer over an encrypted connection and works
 * out how the attempt ended. Run drives a fixed order: handshake, certificate check, hellos,
 * offer, answer, holds, bodies, done, then acknowledgements until the peer's summary. Offer fills
 * files_, and a file's position there is the number that holds, file frames and acknowledgements
 * refer to. SendFiles takes pieces from a reading thread and picks up acknowledgements between
 * files. The steps in between report trouble as a plain false, which Run turns into a cancelled or
 * partial outcome through Lost.
 */
#include "transfer/secure/link_sender.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/content_hash.h"
#include "platform/paths.h"
#include "platform/tls.h"
#include "platform/trace.h"
#include "platform/translation.h"
#include "transfer/secure/identity.h"
#include "transfer/secure/link_frames.h"
#include "transfer/secure/link_read_ahead.h"
#include "transfer/secure/link_socket.h"
#include "transfer/secure/offer_sizes.h"
#include "transfer/speed_meter.h"
#include "transfer/text.h"

namespace transfer::secure {

namespace {

// What is known of one offered file, kept at the same index as in the send list. An outcome is
// judged from ack alone: a file without one counts as not arrived, whatever was written for it.
struct FileState {
  std::string shown;           // relative path, "/" between levels, UTF-8
  std::int64_t size = -1;      // as offered; -1: could not be measured, not offered
  // Set when the receiver reports something of this file in reply to the offer; empty means it
  // reported nothing.
  std::optional<Held> held;
  // Comes from the peer's acknowledgement, or is set to kHeld on this side when the reader finds
  // that nothing of the file has to go over.
  std::optional<AckStatus> ack;
  bool skippedHere = false;    // could not be read or changed: never went
};

// One send from handshake to outcome. It keeps references to what the caller passed in, so all of
// that must outlive the object, and its counters start from zero only once, so each send needs a
// new one.
class LinkSend {
 public:
  LinkSend(int socket, SecureLink& link, Events& events, const std::string& address,
           const SendPlan& plan, const TransferTimeouts& timeouts, const std::stop_token& stop,
           LinkSendTally& tally)
      : socket_(socket), link_(link), events_(events), address_(address), plan_(plan),
        timeouts_(timeouts), stop_(stop), tally_(tally) {}

  TransferOutcome Run();

 private:
  // Ends the send with a definite reason. The status line gets the error up to its first line
  // break, the error report all of it; without a line break find gives npos and both get the whole
  // text.
  TransferOutcome Failed(TransferReason reason, const std::string& error) {
    if (!error.empty()) {
      events_.Status(error.substr(0, error.find('\n')));
      events_.Error(error);
    }
    TransferOutcome outcome{TransferEnd::kFailed, reason};
    outcome.link = summary_;
    return outcome;
  }
  TransferOutcome Lost();
  bool Offer();
  bool ReadHolds();
  bool SendFiles();
  // Reads the acknowledgements that have arrived, without waiting; false when the link broke.
  bool TakeAcks(bool wait);
  bool TakeFrame(Frame type, const std::string& payload);
  void MovedInFile(std::int64_t from, std::int64_t to, std::int64_t size);

  int socket_;
  SecureLink& link_;
  Events& events_;
  const std::string& address_;
  const SendPlan& plan_;
  const TransferTimeouts& timeouts_;
  const std::stop_token& stop_;
  LinkSendTally& tally_;
  std::unique_ptr<platform::TlsSession> tls_;
  // Works on *tls_, so it is declared after it: members are destroyed in reverse order, and the
  // channel goes before the session.
  std::unique_ptr<FrameChannel> channel_;
  LinkSummary summary_;
  std::string peerLabel_;
  std::vector<FileState> files_;
  bool summaryCame_ = false;
  // Also the base for the progress of the file going out: MovedInFile derives the file's start
  // from it, so a file's moves must be reported in order and without gaps.
  std::int64_t sent_ = 0;  // bytes of the total that count as over (sent or held)
  std::int64_t bodyDone_ = 0;  // of the body going out
  // Finished files between two looks for acknowledgements; a file whose last piece is full-sized
  // brings the look forward.
  static constexpr int kAcksEvery = 64;
  int sinceAcks_ = 0;
  int shown_ = 0;
  SpeedMeter speed_{0};
};

// As the plain sender moves the bar: at every 20,480-byte block boundary of the file.
void LinkSend::MovedInFile(std::int64_t from, std::int64_t to, std::int64_t size) {
  constexpr std::int64_t kBlock = 20480;
  const std::int64_t fileStart = sent_ - from;
  sent_ = fileStart + to;
  tally_.accounted = sent_;
  if (plan_.totalBytes > 0) {
    // The first mark lies strictly beyond `from`, so a boundary reached by the previous move is
    // not reported twice. Cutting it to the size also gives an empty file one mark, at 0, and ends
    // the loop.
    for (std::int64_t mark = (from / kBlock + 1) * kBlock;; mark += kBlock) {
      const std::int64_t at = std::min(mark, size);
      if (at > to) break;
      const int percent = TransferPercent(fileStart + at, plan_.totalBytes);
      // Many blocks of a large total share one percentage; only a change is passed on.
      if (percent != shown_) {
        shown_ = percent;
        events_.Progress(percent);
      }
      if (at == size) break;
    }
  }
  if (const std::optional<int> kb = speed_.Due(platform::GetTickCount(), sent_))
    events_.Status(
        platform::FillIn(i18n::Tr("Transfer", "Sending (%1 kb/sec)"), {std::to_string(*kb)}));
}

// Ends a send that broke off. A requested stop is looked at first, because it makes the steps
// return false just as a broken link does. Otherwise the files without a stored or held
// acknowledgement are listed as not arrived, including those already written in full.
TransferOutcome LinkSend::Lost() {
  if (stop_.stop_requested()) {
    TransferOutcome outcome{TransferEnd::kCancelled, TransferReason::kStopped};
    outcome.link = summary_;
    return outcome;
  }
  events_.FailureStatus(i18n::Tr("Transfer", "Some files may not sent."));
  TransferOutcome outcome{TransferEnd::kPartial, TransferReason::kConnectionLost};
  outcome.link = summary_;
  for (const FileState& f : files_)
    if (!f.ack || (*f.ack != AckStatus::kStored && *f.ack != AckStatus::kHeld))
      outcome.notArrived.push_back(f.shown);
  return outcome;
}

bool LinkSend::Offer() {
  // Directories go first, as entries of kind 0 with no size and no name. They take no place in
  // files_ and are not in the count that closes the offer.
  for (const std::string& directory : plan_.directoryList) {
    std::string text = directory;
    AnsiToUtf8(text);
    if (!channel_->Send(Frame::kEntry, PayloadWriter().U8(0).U64(0).Text(text).Text({}).bytes()))
      return false;
  }
  const SendList& list = plan_.sendList;
  files_.reserve(list.size());
  OfferSizes sizes(list);
  // The files of one folder follow each other: its directory is converted once for all of them.
  bool inFolder = false;
  SendList::Folder folder = 0;
  std::string directory;  // UTF-8, as the entries carry it
  std::string shownPrefix;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The flag makes the first file convert its directory even when its folder number equals the
    // initial 0.
    if (!inFolder || list.folder(i) != folder) {
      inFolder = true;
      folder = list.folder(i);
      directory = list[i].directory;
      AnsiToUtf8(directory);
      shownPrefix = directory == "/" ? std::string() : platform::DeviceToNativePath(directory);
      if (!shownPrefix.empty() && shownPrefix[0] == '/') shownPrefix.erase(0, 1);
    }
    FileState state;
    std::string name(list.name(i));
    AnsiToUtf8(name);
    state.shown = shownPrefix + platform::DeviceToNativePath(name);
    if (!state.shown.empty() && state.shown[0] == '/') state.shown.erase(0, 1);
    state.size = sizes.Size(i);
    if (state.size < 0) state.skippedHere = true;
    // A file that could not be measured still gets its entry, with size 0. Leaving it out would
    // shift the index of each later file against the peer's count.
    const std::int64_t offered = std::max<std::int64_t>(state.size, 0);
    files_.push_back(std::move(state));
    if (!channel_->Send(Frame::kEntry,
                        PayloadWriter()
                            .U8(1)
                            .U64(static_cast<std::uint64_t>(offered))
                            .Text(directory)
                            .Text(name)
                            .bytes()))
      return false;
  }
  return channel_->Send(Frame::kOfferEnd,
                        PayloadWriter()
                            .U64(static_cast<std::uint64_t>(plan_.totalBytes))
                            .U32(static_cast<std::uint32_t>(files_.size()))
                            .bytes());
}

// Reads what the receiver already has, up to the end marker. Other frame types are passed over,
// and a hold that is cut short or names an index outside the offer is dropped. It must run before
// SendFiles, which hands the holds to the reader.
bool LinkSend::ReadHolds() {
  for (;;) {
    Frame type;
    std::string payload;
    if (!channel_->Receive(type, payload)) return false;
    if (type == Frame::kHoldsEnd) return true;
    if (type != Frame::kHold) continue;
    PayloadReader reader(payload);
    const std::uint32_t index = reader.U32();
    Held held;
    held.kind = static_cast<HoldKind>(reader.U8());
    held.length = static_cast<std::int64_t>(reader.U64());
    held.hash = reader.Text();
    if (reader.ok() && index < files_.size()) files_[index].held = held;
  }
}

bool LinkSend::TakeFrame(Frame type, const std::string& payload) {
  PayloadReader reader(payload);
  if (type == Frame::kAck) {
    const std::uint32_t index = reader.U32();
    const auto status = static_cast<AckStatus>(reader.U8());
    // The index comes from the peer, so it is checked before it is used on files_.
    if (reader.ok() && index < files_.size()) {
      files_[index].ack = status;
      if (status == AckStatus::kStored || status == AckStatus::kHeld) ++tally_.files;
      else Trace("Not stored by the peer: " + files_[index].shown);
    }
  } else if (type == Frame::kSummary) {
    summaryCame_ = true;
  }
  return true;
}

// Without wait, takes what is there and returns; with wait, goes on until the summary has come.
// False means that receiving failed.
bool LinkSend::TakeAcks(bool wait) {
  sinceAcks_ = 0;
  for (;;) {
    // The channel is asked before the socket: bytes it has already taken in no longer show up in
    // poll. A poll that fails is treated like one that finds nothing.
    if (!wait && !channel_->Ready()) {
      pollfd p{channel_->tls().ReadableFd(), POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return true;
    }
    Frame type;
    std::string payload;
    if (!channel_->Receive(type, payload)) return false;
    TakeFrame(type, payload);
    if (wait && summaryCame_) return true;
  }
}

// The files are read ahead on a thread of their own (ReadAhead); this one frames, encrypts and
// writes what it hands over, and takes the acknowledgements as they come.
bool LinkSend::SendFiles() {
  std::vector<FileToRead> toRead(files_.size());
  for (std::size_t i = 0; i < files_.size(); ++i) {
    // A file skipped during the offer keeps the default size of its entry; the entry itself stays,
    // so that piece.index fits files_.
    if (!files_[i].skippedHere) toRead[i].size = files_[i].size;
    toRead[i].held = files_[i].held;
  }
  ReadAhead reading(plan_.sendList, std::move(toRead), stop_);
  ReadPiece piece;
  while (reading.Next(piece)) {
    // False here reaches Lost, which sees the same stop request and reports a cancellation.
    if (stop_.stop_requested()) return false;
    FileState& f = files_[piece.index];
    switch (piece.kind) {
      case ReadPiece::Kind::kUnreadable:
        f.skippedHere = true;
        Trace("Not sent: " + f.shown + ": it could not be read or changed its size");
        continue;
      case ReadPiece::Kind::kHeld:
        // The receiver has it, whole and identical: nothing of it goes over.
        f.ack = AckStatus::kHeld;
        ++tally_.files;
        // The whole size counts towards the total although no body goes out, otherwise the bar
        // would stop short of the end.
        MovedInFile(0, f.size, f.size);
        continue;
      case ReadPiece::Kind::kGaveOut:
        // The file gave out under the send: the announced length can no longer be kept, and
        // the link, unlike the plain stream, cannot mark one file bad and go on inside a body.
        return false;
      case ReadPiece::Kind::kBody:
        break;
    }
    const std::int64_t size = static_cast<std::int64_t>(piece.bytes.size());
    if (piece.first) {
      // The body starts at piece.offset, and the part before it counts as over at once. With 400
      // of 1,000 bytes skipped this way, tally_.accounted ends 1,000 higher but tally_.bodyBytes
      // only 600.
      if (piece.offset > 0) MovedInFile(0, piece.offset, f.size);
      bodyDone_ = 0;
      if (!channel_->Send(Frame::kFile, PayloadWriter()
                                            .U32(piece.index)
                                            .U64(static_cast<std::uint64_t>(piece.offset))
                                            .U64(static_cast<std::uint64_t>(piece.length))
                                            .bytes()))
        return false;
    }
    // Body bytes go out raw, without a frame of their own, so no other frame may be sent between
    // kFile and the last byte of the announced length.
    if (size > 0 && !channel_->WriteRaw(piece.bytes.data(), piece.bytes.size())) return false;
    bodyDone_ += size;
    tally_.bodyBytes += size;
    if (size > 0)
      MovedInFile(piece.offset + bodyDone_ - size, piece.offset + bodyDone_, f.size);
    // The buffer is moved back to the reader here. What follows may use size, taken earlier, but
    // not piece.bytes.
    reading.GiveBack(std::move(piece.bytes));
    if (piece.last) {
      if (!channel_->Send(Frame::kFileEnd, PayloadWriter().Text(piece.hash).bytes()))
        return false;
      // The acknowledgements are read as they come, so that the receiver never waits for room
      // to send them; looking costs a call, which a run of small files shares.
      const bool large = size >= static_cast<std::int64_t>(ReadAhead::kPieceBytes);
      if ((++sinceAcks_ >= kAcksEvery || large) && !TakeAcks(false))
        return false;
    }
  }
  // The reader is given the stop token too, so its running out of pieces is not taken as success
  // until the token has been checked.
  return !stop_.stop_requested();
}

TransferOutcome LinkSend::Run() {
  speed_ = SpeedMeter(platform::GetTickCount());
  ApplyLinkOptions(socket_, timeouts_);
  std::string error;
  tls_ = platform::TlsSession::Handshake(socket_, platform::TlsSession::Role::kClient,
                                         link_.identity().tls(), true, &error);
  if (!tls_)
    return Failed(TransferReason::kLinkFailed,
                  platform::FillIn(i18n::Tr("Transfer", "Secure connection to %1 failed: %2"),
                                   {address_, error}) +
                      "\n");
  const std::string fingerprint = tls_->PeerFingerprint();
  summary_.secure = true;
  summary_.fingerprint = fingerprint;
  const std::optional<TrustedPeer> expected = link_.trust().ByAddress(address_);
  const std::optional<TrustedPeer> paired = link_.trust().ByFingerprint(fingerprint);
  // Refuses only when the address belongs to a paired peer with another certificate and the one
  // shown is not paired either. A paired peer that turns up at another's old address passes, and
  // so does an unknown peer at an unknown address, which goes on as unpaired. The check stands
  // before the hello, so a refused peer learns neither this computer's name nor the offer.
  if (expected && expected->fingerprint != fingerprint && !paired) {
    tls_->Close();
    return Failed(TransferReason::kPeerMismatch, MismatchText(expected->name, address_));
  }
  if (paired) {
    summary_.paired = true;
    summary_.peerName = paired->name;
    link_.trust().Seen(fingerprint, address_);
  }
  peerLabel_ = paired ? paired->name : address_;
  channel_ = std::make_unique<FrameChannel>(*tls_);
  if (!channel_->Send(Frame::kHello, PayloadWriter()
                                         .U8(static_cast<std::uint8_t>(Purpose::kTransfer))
                                         .Text(link_.ownName())
                                         .bytes()))
    return Lost();
  Frame type;
  std::string payload;
  if (!channel_->Receive(type, payload) || type != Frame::kHello) return Lost();
  events_.LinkStarted(Side::kSend, address_,
                      LinkInfo{true, summary_.paired, summary_.peerName, fingerprint,
                               tls_->KernelSend()});
  if (!Offer()) return Lost();
  if (!channel_->Receive(type, payload) || type != Frame::kAnswer) return Lost();
  PayloadReader answer(payload);
  if (answer.U8() != 1) {
    tls_->Close();
    AwaitPeerClose(socket_, timeouts_.confirm, true);
    return Failed(TransferReason::kPeerDeclined,
                  platform::FillIn(i18n::Tr("Transfer", "Declined by %1."), {peerLabel_}));
  }
  // The order matters: the holds decide what SendFiles writes, kDone follows the last body, and
  // the flush pushes it out before this end starts waiting for the summary.
  if (!ReadHolds() || !SendFiles() || !channel_->Send(Frame::kDone) || !channel_->Flush() ||
      !TakeAcks(true))
    return Lost();
  tls_->Close();
  // The receiver lets go of the transfer before it closes: after its close, the next send to it
  // cannot find it still busy with this one.
  AwaitPeerClose(socket_, timeouts_.confirm, true);

  TransferOutcome outcome;
  outcome.link = summary_;
  bool mismatch = false;
  for (const FileState& f : files_) {
    // Files skipped here have no acknowledgement that counts, so they are listed together with
    // those the peer did not store.
    if (f.ack && (*f.ack == AckStatus::kStored || *f.ack == AckStatus::kHeld)) continue;
    outcome.notArrived.push_back(f.shown);
    mismatch = mismatch || (f.ack && *f.ack == AckStatus::kMismatch);
  }
  if (outcome.notArrived.empty() && plan_.skippedList.empty()) {
    // With a total of 0 bytes MovedInFile reports no progress, so the bar is filled here.
    if (plan_.totalBytes == 0) events_.Progress(100);
    events_.Status(i18n::Tr("Transfer", "Transfer complete."));
    return outcome;
  }
  outcome.end = TransferEnd::kPartial;
  // A failed content check outweighs the other reasons: with one mismatch and one unreadable file
  // the reason is kNotVerified and both names are listed. kEntrySkipped remains when each offered
  // file arrived and only the plan had left something out.
  outcome.reason = mismatch                    ? TransferReason::kNotVerified
                   : !outcome.notArrived.empty() ? TransferReason::kFilePassedOver
                                                 : TransferReason::kEntrySkipped;
  events_.FailureStatus(i18n::Tr("Transfer", "Some files may not sent."));
  return outcome;
}

}  // namespace

// The name fills both places marked %1. The closing line break stays outside the translated text.
std::string MismatchText(const std::string& name, const std::string& address) {
  return platform::FillIn(i18n::Tr("Transfer",
                                   "Refused: %1 (%2) shows another certificate than the one "
                                   "paired with this computer. Someone may be in between. "
                                   "Unpair %1 to accept the new certificate."),
                          {name, address}) +
         "\n";
}

// The tally is updated while the send runs, so the caller finds the counts reached so far in it
// after a failure or a stop as well.
TransferOutcome SendOverLink(int socket, SecureLink& link, Events& events,
                             const std::string& address, const SendPlan& plan,
                             const TransferTimeouts& timeouts, const std::stop_token& stop,
                             LinkSendTally& tally) {
  return LinkSend(socket, link, events, address, plan, timeouts, stop, tally).Run();
}

}  // namespace transfer::secure
