// One incoming connection of the receiving server: the busy test, the store directory, the
// version check, then the messages of a transfer or an address announcement until the peer
// closes the connection or Stop cuts it off.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/state.h"
#include "app/status.h"
#include "discovery/heard_peers.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/power.h"
#include "platform/socket_buffers.h"
#include "platform/store_files.h"
#include "platform/tcp_options.h"
#include "platform/user_dirs.h"
#include "resources/ids.h"
#include "selection/format_size.h"
#include "transfer/body_receiver.h"
#include "transfer/byte_stream.h"
#include "transfer/file_writers.h"
#include "transfer/message.h"
#include "transfer/message_reader.h"
#include "transfer/outcome.h"
#include "transfer/receive_paths.h"
#include "transfer/receiver.h"
#include "transfer/speed_meter.h"

namespace transfer {

using app::AppState;
using app::AskUser;
using app::ReadAskBeforeReceivingSetting;
using discovery::NoteHeardPeer;
using selection::FormatSize;
using app::GetMainField;
using app::SetIdleState;
using app::SetMainField;
using app::SetFailureStatus;
using app::SetProgress;
using app::SetStatus;
using app::ShowError;

namespace {

// Bytes kept of an ip message's body: room for the recipient field's characters in any
// multibyte encoding.
constexpr std::size_t kAddressKeep = ids::kAddressChars * 4;

// The connection as the receiver reads it. Once Stop has taken the socket out of
// `receiveSocket`, every receive fails, as it does on a closed socket: resetting the socket wakes
// a blocked receive, and this keeps data still arriving from being read after it. A connection
// on which nothing arrives for the idle time fails too, so a silent or vanished peer cannot hold
// the receiver (and with it every later transfer) for good.
class HeldConnection : public ByteSource {
 public:
  HeldConnection(int socket, const platform::SocketField& field, std::chrono::milliseconds idle)
      : socket_(socket), field_(field), source_(socket), idle_(idle) {}
  ssize_t Receive(char* buffer, size_t max) override {
    if (!WaitReadable()) return -1;
    return source_.Receive(buffer, max);
  }
  ssize_t SpliceTo(platform::SplicePipe& pipe, size_t max) override {
    if (!WaitReadable()) return -1;
    return source_.SpliceTo(pipe, max);
  }
  bool timedOut() const { return timedOut_; }

 private:
  // True once there is something to read (or the end to meet); false after Stop or the idle time.
  bool WaitReadable() {
    const auto deadline = std::chrono::steady_clock::now() + idle_;
    for (;;) {
      if (field_.Get() != socket_) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        timedOut_ = true;
        return false;
      }
      // The slice bounds how long a missed wake-up could keep a stopped receive going.
      pollfd wait{socket_, POLLIN, 0};
      const int ready = poll(&wait, 1, static_cast<int>(std::min<std::int64_t>(left.count(), kSliceMs)));
      if (ready < 0 && errno != EINTR) return false;
      if (ready > 0) break;
    }
    return field_.Get() == socket_;
  }

  static constexpr std::int64_t kSliceMs = 500;
  int socket_;
  const platform::SocketField& field_;
  SocketSource source_;
  const std::chrono::milliseconds idle_;
  bool timedOut_ = false;
};

// The store directory from field 123: the native path its user sees there. Empty when there is
// none, or when it cannot be taken exactly (cut at the field's length, or holding characters
// the local encoding lacks), since writing into some other directory is worse than none.
std::string ReadStoreRoot() {
  const std::wstring wide = GetMainField(ids::kIdcStorePath, platform::kPathUnits);
  if (wide.empty() || wide.size() > ids::kStorePathChars) return {};
  std::string root = platform::WideToMultiByte(wide);
  std::wstring back;
  if (!platform::MultiByteToWide(root, back) || back != wide) return {};
  return root;
}

// The peer's dotted address, as the question names it; empty when it cannot be had.
std::wstring PeerAddress(int socket) {
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  char text[INET_ADDRSTRLEN] = {};
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
      peer.sin_family != AF_INET || !::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text))
    return {};
  return std::wstring(text, text + std::strlen(text));  // dotted text is ASCII
}

class Reception {
 public:
  Reception(int socket, std::string storeRoot, ReceiverSeams* seams,
            std::chrono::milliseconds idle)
      : socket_(socket),
        source_(socket, app::State().receiveSocket, idle),
        reader_(source_),
        storeRoot_(std::move(storeRoot)),
        seams_(seams),
        body_(reader_, !(seams && seams->plainBodies)) {}

  TransferOutcome Run();

 private:
  void OnIp(const MessageHeader& m);
  void OnDirectory(const MessageHeader& m);
  void OnFile(const MessageHeader& m);
  // A small file's body read whole and handed to the writers; false when the writers do not
  // take this file and the caller stores it itself.
  bool WriteAside(const MessageHeader& m, const std::string& relative, bool headerWhole);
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
    if (!headerWhole) Note(TransferReason::kConnectionLost);
  }
  void ShowProgress();
  void PrepareStore();
  void Note(TransferReason reason) {
    if (reason_ == TransferReason::kNone) reason_ = reason;
  }
  // What the end of the connection, as the reader met it, says about the transfer.
  TransferReason EndReason() const;
  std::wstring ConsentQuestion(std::int64_t total) const {
    const std::wstring peer = PeerAddress(socket_);
    return (peer.empty() ? L"A computer" : peer) + L" wants to send you " + FormatSize(total) +
           L". Accept?";
  }

  const int socket_;
  HeldConnection source_;
  MessageReader reader_;
  const std::string storeRoot_;
  // Opened when the first folder or file arrives. Null when the store directory could not be
  // opened (gone, or no directory): every file then fails to be created, as on a full disk.
  std::unique_ptr<platform::StoreDirectory> store_;
  ReceiverSeams* const seams_;
  BodyReceiver body_;
  // Made when the first small file arrives; none when the seams open the files themselves.
  std::unique_ptr<FileWriters> writers_;
  // The folders the last directory message made or found: a walk sends the levels above each
  // folder again with it, and those need no second try.
  std::vector<std::string> lastLevels_;
  std::int64_t total_ = 0;
  std::int64_t received_ = 0;
  bool report_ = false;
  bool storePrepared_ = false;
  // What first kept the transfer from being whole.
  TransferReason reason_ = TransferReason::kNone;
  SpeedMeter speed_{0};
};

TransferOutcome Reception::Run() {
  AppState& s = app::State();
  const OpeningHeader& opening = reader_.ReadOpeningHeader();
  if (!IsAcceptedVersion(opening)) {
    SetStatus(L"");
    ShowError(L"Sender using old version of program. It must be updated.");
    return {TransferEnd::kFailed, TransferReason::kOldVersion};
  }
  if (ReadAskBeforeReceivingSetting() && !AskUser(ConsentQuestion(opening.total))) {
    SetStatus(L"Transfer not accepted.");
    return {TransferEnd::kFailed, TransferReason::kDeclined};
  }
  total_ = opening.total;
  report_ = true;
  received_ = 0;
  speed_ = SpeedMeter(platform::GetTickCount());
  while (!reader_.Ended() && !s.cancelRequested.load()) {
    const MessageHeader& m = reader_.ReadMessageHeader();
    switch (TypeOf(m)) {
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
  if (!report_) return {TransferEnd::kAddress, TransferReason::kNone};
  if (s.cancelRequested.load()) return {TransferEnd::kCancelled, TransferReason::kStopped};
  // Whole only when the sender closed in order between two messages, every body arrived whole
  // and was stored, and the bytes add up to the announced total.
  Note(EndReason());
  if (reason_ == TransferReason::kNone && received_ == total_) {
    // A nonzero total has brought the bar to 100 with its last block.
    if (total_ == 0) SetProgress(100);
    SetStatus(L"Receiving complete.");
    return {TransferEnd::kComplete, TransferReason::kNone};
  }
  SetFailureStatus(L"Some files may not received.");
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
  report_ = false;
  if (m.size >= kMinAddressBody) {
    const bool take = (m.flags & kFlagReplaceAddress) != 0 ||
                      GetMainField(ids::kIdcRecipientIp, 1).empty();
    // The whole body is read, whatever Size says, so the next header starts where it should;
    // only the beginning that the field can hold is kept. It is read also when the field keeps
    // its text: the announced address joins the peers heard either way.
    char kept[kAddressKeep];
    const std::size_t keep =
        static_cast<std::size_t>(std::min<std::int64_t>(m.size, kAddressKeep));
    const std::size_t got = reader_.ReadBodyFully(kept, keep);
    const std::int64_t rest = m.size - static_cast<std::int64_t>(keep);
    const bool whole = got == keep && (rest == 0 || reader_.SkipBody(rest) == rest);
    const std::string_view body =
        std::string_view(kept, keep).substr(0, std::string_view(kept, keep).find('\0'));
    std::wstring address;
    // A body cut short by the end of the connection is no address.
    if (whole && platform::MultiByteToWide(body, address)) {
      if (take) SetMainField(ids::kIdcRecipientIp, address.substr(0, ids::kAddressChars));
      NoteHeardPeer(std::string(body));
    }
  }
  SetStatus(L"Recepient IP received");
}

// The default store folder, shown while the user has chosen none, is made when the first folder
// or file arrives (an address announcement makes nothing). A folder the user chose is never
// made: when it is gone, its files fail rather than go to a folder nobody expects.
void Reception::PrepareStore() {
  if (storePrepared_) return;
  storePrepared_ = true;
  if (storeRoot_ == platform::DefaultStoreDirectory())
    platform::MakeDirectories(storeRoot_, platform::kStoreDirectoryMode);
  store_ = seams_ && seams_->openStore ? seams_->openStore(storeRoot_)
                                       : platform::StoreDirectory::Open(storeRoot_);
}

void Reception::OnDirectory(const MessageHeader& m) {
  PrepareStore();
  // Whether a level could be made is not looked at: an existing one is no error, and the files
  // meant for a level that could not be made fail to be created themselves.
  if (!store_) return;
  std::vector<std::string> levels = ReceivedDirectoryLevels(m.directory, m.valueCut);
  for (const std::string& level : levels) {
    if (std::find(lastLevels_.begin(), lastLevels_.end(), level) != lastLevels_.end()) continue;
    // A file of that name still on its way to the parent folder goes in first, as it came first.
    SettleFolderOf(level);
    store_->MakeDirectory(level);
  }
  lastLevels_ = std::move(levels);
}

bool Reception::WriteAside(const MessageHeader& m, const std::string& relative,
                           bool headerWhole) {
  if (m.size > kWrittenAsideMaxBytes || relative.empty() || !store_ ||
      (seams_ && seams_->openFile))
    return false;
  if (!writers_) {
    const int threads = seams_ && seams_->writerThreads >= 0 ? seams_->writerThreads
                                                             : FileWriters::DefaultThreads();
    if (threads == 0) return false;
    writers_ = std::make_unique<FileWriters>(*store_, threads);
  }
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
  if (seams_ && seams_->openFile) return seams_->openFile(*store_, relative);
  return store_->CreateFile(relative);
}

void Reception::OnFile(const MessageHeader& m) {
  PrepareStore();
  // A file header always ends with its own empty line; one that the close cut is no message.
  const bool headerWhole = !reader_.HeaderCut();
  const std::string relative = ReceivedFilePath(m.directory, m.name, m.valueCut);
  if (WriteAside(m, relative, headerWhole)) return;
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
  }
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
  if (total_ > 0) SetProgress(TransferPercent(received_, total_));
  if (const std::optional<int> kb = speed_.Due(platform::GetTickCount(), received_)) {
    wchar_t text[64];
    std::swprintf(text, 64, L"Receiving (%d kb/sec)", *kb);
    SetStatus(text);
  }
}

}  // namespace

int ConnectionThread(int socket) {
  ReceiveConnection(socket, nullptr);
  return 0;
}

namespace {

TransferOutcome Receive(int socket, ReceiverSeams* seams) {
  AppState& s = app::State();
  if (s.receiving.exchange(true)) {
    // One transfer at a time: this one is reset unread, so its sender learns that nothing was
    // stored. It asks for no keep-awake request either, so a flood of connections during a
    // transfer costs the system bus nothing.
    platform::ResetAndClose(socket);
    return {TransferEnd::kFailed, TransferReason::kBusy};
  }
  const TransferTimeouts timeouts = seams ? seams->timeouts : TransferTimeouts{};
  platform::SetKeepAlive(socket, timeouts.keepAlive);
  platform::WidenReceiveBuffer(socket);
  // Released when this function returns, after everything else: at every way out.
  const platform::UnattendedMode awake;
  const std::string storeRoot = ReadStoreRoot();
  if (storeRoot.empty()) {
    ShowError(L"You must set store path first.");
    s.receiving.store(false);
    platform::ResetAndClose(socket);
    return {TransferEnd::kFailed, TransferReason::kNoStorePath};
  }
  s.cancelRequested.store(false);
  SetIdleState(false);
  s.receiveSocket.Hold(socket);
  SetStatus(L"Receiving");
  SetProgress(0);
  const TransferOutcome outcome = Reception(socket, storeRoot, seams, timeouts.idle).Run();
  SetIdleState(true);
  s.receiving.store(false);
  // The close tells the sender what came of it: in order only when everything was stored.
  if (outcome.end == TransferEnd::kComplete || outcome.end == TransferEnd::kAddress)
    s.receiveSocket.Close(socket);
  else
    s.receiveSocket.Abort(socket);
  return outcome;
}

}  // namespace

TransferOutcome ReceiveConnection(int socket, ReceiverSeams* seams) {
  const TransferOutcome outcome = Receive(socket, seams);
  app::ReportTransferEnd(app::TransferSide::kReceive, outcome);
  return outcome;
}

bool StopReceiving(std::chrono::milliseconds wait) {
  AppState& s = app::State();
  if (!s.receiving.load()) return true;
  s.cancelRequested.store(true);
  s.receiveSocket.Interrupt();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (s.receiving.load()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    poll(nullptr, 0, 5);
  }
  return true;
}

}  // namespace transfer
