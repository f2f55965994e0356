// One incoming connection of the receiving server: the busy test, the store directory, the
// version check, then the messages of a transfer or an address announcement until the peer
// closes the connection or Stop cuts it off.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/format_size.h"
#include "platform/free_space.h"
#include "platform/paths.h"
#include "platform/power.h"
#include "platform/socket_buffers.h"
#include "platform/store_files.h"
#include "platform/tcp_options.h"
#include "platform/translation.h"
#include "platform/user_dirs.h"
#include "transfer/body_receiver.h"
#include "transfer/byte_stream.h"
#include "transfer/file_writers.h"
#include "transfer/message.h"
#include "transfer/message_reader.h"
#include "transfer/outcome.h"
#include "transfer/peer.h"
#include "transfer/receive_paths.h"
#include "transfer/receiver.h"
#include "transfer/secure/link_hooks.h"
#include "transfer/speed_meter.h"

namespace transfer {

namespace {

// Bytes kept of an ip message's body: room for an address's characters in any multibyte
// encoding.
constexpr std::size_t kAddressKeep = kAddressChars * 4;

// The connection as the receiver reads it. Once Stop has taken the socket out of its field, or
// the connection's stop is requested, every receive fails, as it does on a closed socket:
// resetting the socket wakes a blocked receive, and this keeps data still arriving from being
// read after it.
//
// Progress, not any byte, keeps the connection: a receive also fails, as timed out, when nothing
// arrives for the idle time, when a header is not whole after the idle time, or, once the
// transfer's messages have begun, when the bytes of a progress window do not arrive within it
// (TransferTimeouts). So neither a silent peer nor one that dribbles a byte now and then can hold
// the receiver, and with it every later transfer, for good. The clocks run only while the
// receiver waits for the peer: bytes already queued on the socket are taken whatever the time.
class HeldConnection : public ByteSource {
 public:
  HeldConnection(int socket, const platform::SocketField& field, std::stop_token stop,
                 const TransferTimeouts& timeouts)
      : socket_(socket),
        field_(field),
        stop_(std::move(stop)),
        source_(socket),
        idle_(timeouts.idle),
        window_(timeouts.progressWindow),
        windowBytes_(timeouts.progressBytes) {}
  ssize_t Receive(char* buffer, size_t max) override {
    if (!WaitReadable()) return -1;
    return Counted(source_.Receive(buffer, max));
  }
  ssize_t SpliceTo(platform::SplicePipe& pipe, size_t max) override {
    if (!WaitReadable()) return -1;
    return Counted(source_.SpliceTo(pipe, max));
  }
  bool timedOut() const { return timedOut_; }

  // Whether the peer has gone while nothing is read: it reset the connection (a sender that gives
  // up or is stopped resets), or the connection failed (keepalive), or Stop took the socket. An
  // end of the stream alone is no sign of that: a sender shuts its sending side down after its
  // last byte and waits for this end's close, so a whole small transfer may be queued here
  // behind a FIN while its sender still waits for the answer. Data still queued is not looked at.
  bool PeerGone() const {
    if (field_.Get() != socket_) return true;
    pollfd probe{socket_, 0, 0};
    for (;;) {
      const int polled = poll(&probe, 1, 0);
      if (polled < 0 && errno == EINTR) continue;
      if (polled < 0) return true;
      return polled > 0 && (probe.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }
  }

  // A header is read from now until HeaderEnded: it has the idle time in all.
  void HeaderBegins() {
    inHeader_ = true;
    headerLeft_ = idle_;
  }
  void HeaderEnded() { inHeader_ = false; }
  // The transfer's messages begin (again, after a wait for the user): a fresh progress window.
  void ProgressBegins() {
    rated_ = window_.count() > 0 && windowBytes_ > 0;
    windowLeft_ = window_;
    windowGot_ = 0;
  }

 private:
  using Clock = std::chrono::steady_clock;

  ssize_t Counted(ssize_t moved) {
    if (moved > 0 && rated_) {
      windowGot_ += moved;
      if (windowGot_ >= windowBytes_) ProgressBegins();
    }
    return moved;
  }

  // The longest this wait may last by the three clocks.
  std::chrono::milliseconds Allowed() const {
    std::chrono::milliseconds allowed = idle_;
    if (inHeader_) allowed = std::min(allowed, headerLeft_);
    if (rated_) allowed = std::min(allowed, windowLeft_);
    return allowed;
  }

  // True once there is something to read (or the end to meet); false after Stop or when a clock
  // has run out.
  bool WaitReadable() {
    const Clock::time_point start = Clock::now();
    const std::chrono::milliseconds allowed = Allowed();
    bool ready = false;
    for (;;) {
      if (field_.Get() != socket_ || stop_.stop_requested()) return false;
      const auto left = allowed - std::chrono::duration_cast<std::chrono::milliseconds>(
                                      Clock::now() - start);
      // A clock that has run out still lets through what has already arrived. The slice bounds
      // how long a missed wake-up could keep a stopped receive going.
      pollfd wait{socket_, POLLIN, 0};
      const int polled = poll(
          &wait, 1, static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, kSliceMs)));
      if (polled < 0 && errno != EINTR) return false;
      if (polled > 0) {
        ready = true;
        break;
      }
      if (left.count() <= 0) break;
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    if (inHeader_) headerLeft_ -= waited;
    if (rated_) windowLeft_ -= waited;
    if (!ready) {
      timedOut_ = true;
      return false;
    }
    return field_.Get() == socket_;
  }

  static constexpr std::int64_t kSliceMs = 500;
  int socket_;
  const platform::SocketField& field_;
  const std::stop_token stop_;
  SocketSource source_;
  const std::chrono::milliseconds idle_;
  const std::chrono::milliseconds window_;
  const std::int64_t windowBytes_;
  bool inHeader_ = false;
  std::chrono::milliseconds headerLeft_{0};
  bool rated_ = false;
  std::chrono::milliseconds windowLeft_{0};
  std::int64_t windowGot_ = 0;
  bool timedOut_ = false;
};

// What the reading of one stream needs from its receiver.
struct ReceptionContext {
  Events& events;
  const ReceiverOptions& options;
  const platform::SocketField& field;
  std::stop_token stop;
  std::string peer;
  NameTaken whenNameTaken = NameTaken::kReplace;
};

// The answer to a consent question, as it arrives from whichever thread the view answers on.
struct ConsentWait {
  std::mutex mutex;
  std::condition_variable_any answered;
  std::optional<bool> accept;
  // The connection no longer waits: a reply from now on is dropped.
  bool closed = false;
};

// How often a connection waiting for the user looks whether its peer is still there.
constexpr std::chrono::milliseconds kPeerCheck{200};

class Reception {
 public:
  Reception(int socket, std::string storeRoot, const ReceptionContext& context)
      : context_(context),
        events_(context.events),
        source_(socket, context.field, context.stop, context.options.timeouts),
        reader_(source_),
        storeRoot_(std::move(storeRoot)),
        options_(context.options),
        body_(reader_, !context.options.plainBodies) {}

  TransferOutcome Run();
  // What the plain stream brought (the secure link tells its own).
  ReceivedTally tally() const { return {filesArrived_, foldersMade_, received_}; }
  bool linked() const { return linked_; }

 private:
  void OnIp(const MessageHeader& m);
  void OnDirectory(const MessageHeader& m);
  void OnFile(const MessageHeader& m);
  // A small file's body read whole and handed to the writers; false when the writers do not
  // take this file and the caller stores it itself.
  bool WriteAside(const MessageHeader& m, const std::string& relative, bool headerWhole);
  // A larger file's body handed to the writers in pieces as it arrives; false when the writers
  // do not take it (none, or the file cannot be created) and the caller stores it itself.
  bool PassAside(const MessageHeader& m, const std::string& relative);
  // The writers, made when the first file for them arrives; null when there are none.
  FileWriters* Writers();
  // Before the reading thread itself makes or stores `relative`: the writers are done with the
  // folder it goes into.
  void SettleFolderOf(const std::string& relative) {
    if (writers_) writers_->WaitForFolderOf(relative);
  }
  // Everything handed to the writers stored, and what could not be taken back from the count.
  void SettleWriters();
  std::unique_ptr<platform::OutputFile> Open(const std::string& relative) const;
  // The bar as it would move with a body arriving in 20,480-byte blocks: once for each block end
  // passed between `takenBefore` and `taken` bytes of the body, and once where it stopped. Only
  // the `stored` bytes, those that reached the file, count as received.
  void MoveBar(std::int64_t before, std::int64_t takenBefore, std::int64_t taken,
               std::int64_t stored);
  // A body cut short, or its header: what arrived is kept as NAME.part, and the loop test then
  // ends the connection.
  void NoteCut(bool bodyCut, bool headerWhole) {
    if (bodyCut)
      Note(source_.timedOut() ? TransferReason::kTimedOut : TransferReason::kConnectionLost);
    if (!headerWhole)
      Note(source_.timedOut() ? TransferReason::kTimedOut : TransferReason::kConnectionLost);
  }
  void ShowProgress();
  void PrepareStore();
  void Note(TransferReason reason) {
    if (reason_ == TransferReason::kNone) reason_ = reason;
  }
  // What the end of the connection, as the reader met it, says about the transfer.
  TransferReason EndReason() const;
  // Asks the user through the events and waits for the answer; false when the connection is
  // stopped or its peer goes first, which withdraws the question.
  bool Consent(std::int64_t total);
  // Whether the announced total fits into what the store folder's file system has free; when it
  // does not, the error says so.
  bool Fits(std::int64_t total);

  const ReceptionContext& context_;
  Events& events_;
  HeldConnection source_;
  MessageReader reader_;
  const std::string storeRoot_;
  // Opened when the first folder or file arrives. Null when the store directory could not be
  // opened (gone, or no directory): every file then fails to be created, as on a full disk.
  std::unique_ptr<platform::StoreDirectory> store_;
  const ReceiverOptions& options_;
  BodyReceiver body_;
  // Made when the first small file arrives; none when the seams open the files themselves.
  std::unique_ptr<FileWriters> writers_;
  // The folders the last directory message made or found: a walk sends the levels above each
  // folder again with it, and those need no second try.
  std::vector<std::string> lastLevels_;
  std::int64_t total_ = 0;
  std::int64_t received_ = 0;
  std::int32_t filesArrived_ = 0;
  std::int32_t foldersMade_ = 0;
  bool linked_ = false;
  // A folder or file message came: the connection is a transfer, whatever else it carried.
  bool transfer_ = false;
  // An address announcement came.
  bool announcement_ = false;
  // The user accepted the total: the files' sizes may add up to it and no more.
  bool bounded_ = false;
  // The sizes of the files taken so far, while bounded_.
  std::int64_t announcedBytes_ = 0;
  // A file would have passed the accepted total; the connection ends.
  bool pastTotal_ = false;
  bool storePrepared_ = false;
  // What first kept the transfer from being whole.
  TransferReason reason_ = TransferReason::kNone;
  SpeedMeter speed_{0};
};

bool Reception::Consent(std::int64_t total) {
  auto wait = std::make_shared<ConsentWait>();
  std::stop_source withdraw;
  events_.AskConsent(ConsentRequest{context_.peer, total, withdraw.get_token(),
                                    context_.whenNameTaken},
                     [wait](bool accept) {
                       std::lock_guard<std::mutex> lock(wait->mutex);
                       if (!wait->accept && !wait->closed) wait->accept = accept;
                       wait->answered.notify_all();
                     });
  bool withdrawn = false;
  std::optional<bool> answer;
  {
    std::unique_lock<std::mutex> lock(wait->mutex);
    for (;;) {
      if (wait->answered.wait_for(lock, context_.stop, kPeerCheck,
                                  [&] { return wait->accept.has_value(); }))
        break;
      if (context_.stop.stop_requested()) {
        withdrawn = true;
        break;
      }
      lock.unlock();
      const bool gone = source_.PeerGone();
      lock.lock();
      // An answer that came meanwhile was given while the question still stood.
      if (gone && !wait->accept) {
        withdrawn = true;
        break;
      }
    }
    wait->closed = true;
    answer = wait->accept;
  }
  if (withdrawn) withdraw.request_stop();
  return !withdrawn && answer.value_or(false) && !context_.stop.stop_requested();
}

bool Reception::Fits(std::int64_t total) {
  // Only a positive total says how much comes: a sender that announces none (or 0) is taken
  // as before, and its files then fail as on a full disk when the room runs out. A file that
  // will replace another needs its full room all the same: it is written under a temporary
  // name, and the old one goes only when the new one is whole.
  if (total <= 0) return true;
  const std::optional<std::int64_t> free = platform::FreeBytes(storeRoot_);
  if (!free || total <= *free) return true;
  events_.Error(platform::FillIn(
      i18n::Tr("Transfer", "Not enough room in the store folder (needs %1, %2 free)"),
      {platform::WideToUtf8(platform::FormatSize(total)),
       platform::WideToUtf8(platform::FormatSize(*free))}));
  return false;
}

TransferOutcome Reception::Run() {
  source_.HeaderBegins();
  const OpeningHeader& opening = reader_.ReadOpeningHeader();
  source_.HeaderEnded();
  // Stopped before its opening header was in: a stopped connection, not a sender of another
  // version.
  if (!IsAcceptedVersion(opening) && context_.stop.stop_requested())
    return {TransferEnd::kCancelled, TransferReason::kStopped};
  if (!IsAcceptedVersion(opening)) {
    events_.Status("");
    events_.Error(i18n::Tr("Transfer", "Sender using old version of program. It must be updated."));
    return {TransferEnd::kFailed, TransferReason::kOldVersion};
  }
  total_ = opening.total;
  // Refused before a byte is stored or the user is asked, on either link: the reset tells the
  // sender.
  if (!Fits(total_)) return {TransferEnd::kFailed, TransferReason::kNoRoom};
  if (options_.link) {
    // Between two copies the rest goes over the secure link; a plain peer may be refused.
    std::optional<TransferOutcome> linked = secure::TakeLinkOffer(
        context_.field.Get(), opening, reader_.HasBuffered(),
        secure::LinkReception{events_, *options_.link, context_.peer, storeRoot_,
                              options_.openStore, context_.stop, options_.timeouts,
                              context_.whenNameTaken});
    if (linked) {
      linked_ = true;
      return *linked;
    }
  }
  received_ = 0;
  speed_ = SpeedMeter(platform::GetTickCount());
  source_.ProgressBegins();
  while (!reader_.Ended() && !context_.stop.stop_requested() && !pastTotal_) {
    source_.HeaderBegins();
    const MessageHeader& m = reader_.ReadMessageHeader();
    source_.HeaderEnded();
    const MessageType type = TypeOf(m);
    if ((type == MessageType::kDirectory || type == MessageType::kFile) && !transfer_) {
      // The first folder or file makes this connection a transfer; only now is there anything
      // to accept.
      transfer_ = true;
      if (events_.ConsentWanted()) {
        if (!Consent(total_)) {
          events_.Status(i18n::Tr("Transfer", "Transfer not accepted."));
          return {TransferEnd::kFailed, TransferReason::kDeclined};
        }
        bounded_ = true;
        // The wait for the user was no wait for the peer.
        source_.ProgressBegins();
      }
    }
    switch (type) {
      case MessageType::kIp:
        OnIp(m);
        break;
      case MessageType::kDirectory:
        OnDirectory(m);
        break;
      case MessageType::kFile:
        OnFile(m);
        break;
      case MessageType::kOther:
        break;
    }
  }
  SettleWriters();
  // A connection that carried address announcements and no folder or file has no transfer to
  // report on; one that carried neither is an empty transfer.
  if (announcement_ && !transfer_)
    return {TransferEnd::kAddress,
            source_.timedOut() ? TransferReason::kTimedOut : TransferReason::kNone};
  if (context_.stop.stop_requested())
    return {TransferEnd::kCancelled, TransferReason::kStopped};
  // Whole only when the sender closed in order between two messages, every body arrived whole
  // and was stored, and the bytes add up to the announced total.
  Note(EndReason());
  if (reason_ == TransferReason::kNone && received_ == total_) {
    // A nonzero total has brought the bar to 100 with its last block.
    if (total_ == 0) events_.Progress(100);
    events_.Status(i18n::Tr("Transfer", "Receiving complete."));
    return {TransferEnd::kComplete, TransferReason::kNone};
  }
  events_.FailureStatus(i18n::Tr("Transfer", "Some files may not received."));
  return {TransferEnd::kPartial,
          reason_ == TransferReason::kNone ? TransferReason::kShortOfTotal : reason_};
}

TransferReason Reception::EndReason() const {
  if (source_.timedOut()) return TransferReason::kTimedOut;
  // A reset or an error: a sender that stopped or failed, or a peer that vanished.
  if (reader_.Failed()) return TransferReason::kConnectionLost;
  return TransferReason::kNone;
}

void Reception::OnIp(const MessageHeader& m) {
  announcement_ = true;
  if (m.size >= kMinAddressBody) {
    const bool replace = (m.flags & kFlagReplaceAddress) != 0;
    // The whole body is read, whatever Size says, so the next header starts where it should;
    // only the beginning that an address can take is kept.
    char kept[kAddressKeep];
    const std::size_t keep =
        static_cast<std::size_t>(std::min<std::int64_t>(m.size, kAddressKeep));
    const std::size_t got = reader_.ReadBodyFully(kept, keep);
    const std::int64_t rest = m.size - static_cast<std::int64_t>(keep);
    const bool whole = got == keep && (rest == 0 || reader_.SkipBody(rest) == rest);
    const std::string_view body =
        std::string_view(kept, keep).substr(0, std::string_view(kept, keep).find('\0'));
    std::wstring address;
    // A body cut short by the end of the connection is no address, and neither is one that is
    // not text in the sender's encoding, which is this computer's.
    if (whole && platform::MultiByteToWide(body, address)) {
      events_.RecipientOffered(platform::WideToUtf8(address), replace);
      events_.PeerAnnounced(std::string(body));
    }
  }
  events_.Status(i18n::Tr("Transfer", "Recepient IP received"));
}

// The default store folder, shown while the user has chosen none, is made when the first folder
// or file arrives (an address announcement makes nothing). A folder the user chose is never
// made: when it is gone, its files fail rather than go to a folder nobody expects.
void Reception::PrepareStore() {
  if (storePrepared_) return;
  storePrepared_ = true;
  if (storeRoot_ == platform::DefaultStoreDirectory())
    platform::MakeDirectories(storeRoot_, platform::kStoreDirectoryMode);
  store_ = options_.openStore ? options_.openStore(storeRoot_)
                              : platform::StoreDirectory::Open(storeRoot_);
  if (store_) store_->KeepBothNames(context_.whenNameTaken == NameTaken::kKeepBoth);
}

void Reception::OnDirectory(const MessageHeader& m) {
  PrepareStore();
  // Whether a level could be made is not looked at: an existing one is no error, and the files
  // meant for a level that could not be made fail to be created themselves.
  if (!store_) return;
  // The sender names each folder of its selection once, in its own message.
  ++foldersMade_;
  std::vector<std::string> levels = ReceivedDirectoryLevels(m.directory, m.valueCut);
  for (const std::string& level : levels) {
    if (std::find(lastLevels_.begin(), lastLevels_.end(), level) != lastLevels_.end()) continue;
    // A file of that name still on its way to the parent folder goes in first, as it came first.
    SettleFolderOf(level);
    store_->MakeDirectory(level);
  }
  lastLevels_ = std::move(levels);
}

FileWriters* Reception::Writers() {
  if (!writers_ && store_ && !options_.openFile) {
    const int threads =
        options_.writerThreads >= 0 ? options_.writerThreads : FileWriters::DefaultThreads();
    if (threads > 0) writers_ = std::make_unique<FileWriters>(*store_, threads);
  }
  return writers_.get();
}

bool Reception::PassAside(const MessageHeader& m, const std::string& relative) {
  if (relative.empty() || !Writers()) return false;
  // Made here, so that a name that cannot be had is passed over as by the reading thread.
  std::unique_ptr<platform::OutputFile> file = store_->CreateFile(relative);
  if (!file) return false;
  const std::int64_t before = received_;
  writers_->BeginBody(relative, std::move(file), m.size);
  const std::int64_t taken = body_.Pass(
      *writers_, m.size, [&](std::int64_t takenBefore, std::int64_t taken, std::int64_t stored) {
        MoveBar(before, takenBefore, taken, stored);
      });
  received_ = before + taken;
  NoteCut(taken < m.size, true);
  if (writers_->EndBody(taken == m.size)) Note(TransferReason::kFilePassedOver);
  if (taken == m.size) ++filesArrived_;
  return true;
}

bool Reception::WriteAside(const MessageHeader& m, const std::string& relative,
                           bool headerWhole) {
  if (m.size > kWrittenAsideMaxBytes || relative.empty() || !Writers()) return false;
  const std::size_t size = static_cast<std::size_t>(std::max<std::int64_t>(m.size, 0));
  std::vector<char> body(size);
  const std::size_t got = size > 0 ? reader_.ReadBodyFully(body.data(), size) : 0;
  body.resize(got);
  NoteCut(got < size, headerWhole);
  // The bar moves as for a file stored here; what the writers then fail to store is taken back
  // from the count at the end.
  const std::int64_t arrived = static_cast<std::int64_t>(got);
  MoveBar(received_, 0, arrived, arrived);
  if (writers_->Write(relative, std::move(body), headerWhole && got == size))
    Note(TransferReason::kFilePassedOver);
  if (headerWhole && got == size) ++filesArrived_;
  return true;
}

void Reception::SettleWriters() {
  if (!writers_) return;
  writers_->WaitForAll();
  if (writers_->Failed()) Note(TransferReason::kFilePassedOver);
  received_ -= writers_->UnstoredBytes();
  writers_.reset();
}

std::unique_ptr<platform::OutputFile> Reception::Open(const std::string& relative) const {
  if (relative.empty() || !store_) return nullptr;
  if (options_.openFile) return options_.openFile(*store_, relative);
  return store_->CreateFile(relative);
}

void Reception::OnFile(const MessageHeader& m) {
  if (bounded_) {
    // What the user accepted binds the transfer: a file that would bring more than the total
    // the question showed is not taken, not even in part, and the connection ends there.
    const std::int64_t size = std::max<std::int64_t>(m.size, 0);
    if (size > std::max<std::int64_t>(total_, 0) - announcedBytes_) {
      pastTotal_ = true;
      Note(TransferReason::kPastTotal);
      return;
    }
    announcedBytes_ += size;
  }
  PrepareStore();
  // A file header always ends with its own empty line; one that the close cut is no message,
  // and its name or folder may be cut with it: nothing is made of it.
  const bool headerWhole = !reader_.HeaderCut();
  if (!headerWhole) {
    Note(TransferReason::kConnectionLost);
    return;
  }
  const std::string relative = ReceivedFilePath(m.directory, m.name, m.valueCut);
  if (WriteAside(m, relative, headerWhole) || PassAside(m, relative)) return;
  SettleFolderOf(relative);
  std::unique_ptr<platform::OutputFile> file = Open(relative);
  if (!file) {
    // A refused name or a file that cannot be created: its data are read and dropped.
    Note(TransferReason::kFilePassedOver);
    if (m.size > 0 && reader_.SkipBody(m.size) < m.size) Note(TransferReason::kConnectionLost);
    return;
  }
  const std::int64_t before = received_;
  const BodyResult body = body_.Receive(
      *file, m.size, [&](std::int64_t takenBefore, std::int64_t taken, std::int64_t stored) {
        MoveBar(before, takenBefore, taken, stored);
      });
  const std::int64_t remaining = m.size - body.taken;
  const std::int64_t stored = body.stored;
  const bool writing = !body.writeFailed;
  received_ = before + stored;
  // After a failed write the rest of the file's data were still read, to stay in step with the
  // stream, and dropped.
  if (!writing) Note(TransferReason::kFilePassedOver);
  NoteCut(remaining > 0, headerWhole);
  // Put in place only when whole; a file that could not be (its close reported lost data, or
  // its name is taken by a folder) takes back what it counted.
  if (!file->Close(headerWhole && remaining == 0 && writing)) {
    received_ -= stored;
    Note(remaining == 0 && headerWhole ? TransferReason::kFilePassedOver
                                       : TransferReason::kConnectionLost);
    return;
  }
  ++filesArrived_;
}

void Reception::MoveBar(std::int64_t before, std::int64_t takenBefore, std::int64_t taken,
                        std::int64_t stored) {
  constexpr std::int64_t kBlock = kDataBlockSize;
  for (std::int64_t at = (takenBefore / kBlock + 1) * kBlock; at < taken; at += kBlock) {
    received_ = before + std::min(at, stored);
    ShowProgress();
  }
  received_ = before + stored;
  ShowProgress();
}

void Reception::ShowProgress() {
  if (total_ > 0) events_.Progress(TransferPercent(received_, total_));
  if (const std::optional<int> kb = speed_.Due(platform::GetTickCount(), received_))
    events_.Status(
        platform::FillIn(i18n::Tr("Transfer", "Receiving (%1 kb/sec)"), {std::to_string(*kb)}));
}

}  // namespace

TransferOutcome Receiver::ReceiveOn(int socket, Connection& connection) {
  const std::string peer = PeerAddressOf(socket);
  const TransferOutcome outcome = [&]() -> TransferOutcome {
    {
      // Busy and the connection to stop become visible together, so that a Stop that sees the
      // receiver busy always finds what to stop.
      std::lock_guard<std::mutex> lock(mutex_);
      if (receiving_.exchange(true)) {
        // One transfer at a time: this one is reset unread, so its sender learns that nothing
        // was stored. It asks for no keep-awake request either, so a flood of connections during
        // a transfer costs the system bus nothing.
        platform::ResetAndClose(socket);
        return {TransferEnd::kFailed, TransferReason::kBusy};
      }
      active_ = &connection;
    }
    const auto release = [&] {
      std::lock_guard<std::mutex> lock(mutex_);
      active_ = nullptr;
      receiving_.store(false);
      idle_.notify_all();
    };
    platform::SetKeepAlive(socket, options_.timeouts.keepAlive);
    platform::WidenReceiveBuffer(socket);
    // Released when this function returns, after everything else: at every way out.
    const platform::UnattendedMode awake;
    const std::string storeRoot = events_.StoreRoot();
    if (storeRoot.empty()) {
      // This transfer alone is refused; the next one may find a store folder.
      release();
      platform::ResetAndClose(socket);
      events_.Error(i18n::Tr("Transfer", "You must set store path first."));
      return {TransferEnd::kFailed, TransferReason::kNoStorePath};
    }
    const NameTaken whenNameTaken = events_.WhenNameTaken();
    events_.Busy(true);
    connection.socket.Hold(socket);
    events_.Status(i18n::Tr("Transfer", "Receiving"));
    events_.Progress(0);
    const ReceptionContext context{events_, options_, connection.socket,
                                   connection.stop.get_token(), peer, whenNameTaken};
    Reception reception(socket, storeRoot, context);
    TransferOutcome result = reception.Run();
    if (result.end != TransferEnd::kAddress && !reception.linked())
      events_.Received(peer, reception.tally());
    result.whenNameTaken = whenNameTaken;
    events_.Busy(false);
    release();
    // The close tells the sender what came of it: in order only when everything was stored.
    if (result.end == TransferEnd::kComplete ||
        (result.end == TransferEnd::kAddress && result.reason == TransferReason::kNone))
      connection.socket.Close(socket);
    else
      connection.socket.Abort(socket);
    return result;
  }();
  events_.Ended(Side::kReceive, peer, outcome);
  return outcome;
}

}  // namespace transfer
