// One incoming connection of the receiving server: the busy test, the store directory, the
// version check, then the messages of a transfer or an address announcement until the peer
// closes the connection or Stop cuts it off.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
#include "platform/store_files.h"
#include "resources/ids.h"
#include "selection/format_size.h"
#include "transfer/byte_stream.h"
#include "transfer/message.h"
#include "transfer/message_reader.h"
#include "transfer/outcome.h"
#include "transfer/receive_paths.h"
#include "transfer/receiver.h"
#include "transfer/speed_meter.h"

namespace {

// Bytes kept of an ip message's body: room for the recipient field's characters in any
// multibyte encoding.
constexpr std::size_t kAddressKeep = ids::kAddressChars * 4;

// The connection as the receiver reads it. Once Stop has taken the socket out of
// `receiveSocket`, every receive fails, as it does on a closed socket: shutting the socket down
// wakes a blocked receive, and this keeps data still arriving from being read after it.
class HeldConnection : public ByteSource {
 public:
  HeldConnection(int socket, const platform::SocketField& field)
      : socket_(socket), field_(field), source_(socket) {}
  ssize_t Receive(char* buffer, size_t max) override {
    if (field_.Get() != socket_) return -1;
    return source_.Receive(buffer, max);
  }

 private:
  int socket_;
  const platform::SocketField& field_;
  SocketSource source_;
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

// Ends the connection with a reset rather than an orderly close: the sender learns at once that
// nothing of it was taken.
void Reset(int socket) {
  const linger abort{1, 0};
  ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

class Reception {
 public:
  Reception(int socket, std::string storeRoot, ReceiverSeams* seams)
      : socket_(socket),
        source_(socket, app().receiveSocket),
        reader_(source_),
        storeRoot_(std::move(storeRoot)),
        seams_(seams),
        block_(kDataBlockSize) {}

  TransferOutcome Run();

 private:
  void OnIp(const MessageHeader& m);
  void OnDirectory(const MessageHeader& m);
  void OnFile(const MessageHeader& m);
  std::unique_ptr<platform::OutputFile> Open(const std::string& path) const;
  void ShowProgress();
  void Note(TransferReason reason) {
    if (reason_ == TransferReason::kNone) reason_ = reason;
  }
  std::wstring ConsentQuestion(std::int64_t total) const {
    const std::wstring peer = PeerAddress(socket_);
    return (peer.empty() ? L"A computer" : peer) + L" wants to send you " + FormatSize(total) +
           L". Accept?";
  }

  const int socket_;
  HeldConnection source_;
  MessageReader reader_;
  const std::string storeRoot_;
  ReceiverSeams* const seams_;
  std::vector<char> block_;
  std::int64_t total_ = 0;
  std::int64_t received_ = 0;
  bool report_ = false;
  // What first kept the transfer from being whole.
  TransferReason reason_ = TransferReason::kNone;
  SpeedMeter speed_{0};
};

TransferOutcome Reception::Run() {
  AppState& s = app();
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
  if (!report_) return {TransferEnd::kAddress, TransferReason::kNone};
  if (s.cancelRequested.load()) return {TransferEnd::kCancelled, TransferReason::kStopped};
  if (received_ == total_) {
    // A nonzero total has brought the bar to 100 with its last block.
    if (total_ == 0) SetProgress(100);
    SetStatus(L"Receiving complete.");
    return {TransferEnd::kComplete, TransferReason::kNone};
  }
  SetStatus(L"Some files may not received.");
  return {TransferEnd::kPartial,
          reason_ == TransferReason::kNone ? TransferReason::kShortOfTotal : reason_};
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

void Reception::OnDirectory(const MessageHeader& m) {
  // Whether a level could be made is not looked at: an existing one is no error, and the files
  // meant for a level that could not be made fail to be created themselves.
  for (const std::string& level : ReceivedDirectoryLevels(storeRoot_, m.directory, m.valueCut))
    platform::MakeDirectory(level);
}

std::unique_ptr<platform::OutputFile> Reception::Open(const std::string& path) const {
  if (path.empty()) return nullptr;
  if (seams_ && seams_->openFile) return seams_->openFile(path);
  return platform::CreateOutputFile(path);
}

void Reception::OnFile(const MessageHeader& m) {
  std::unique_ptr<platform::OutputFile> file =
      Open(ReceivedFilePath(storeRoot_, m.directory, m.name, m.valueCut));
  if (!file) {
    // A refused name or a file that cannot be created: its data are read and dropped.
    Note(TransferReason::kFilePassedOver);
    if (m.size > 0 && reader_.SkipBody(m.size) < m.size) Note(TransferReason::kConnectionLost);
    return;
  }
  std::int64_t remaining = m.size;
  std::int64_t stored = 0;
  bool writing = true;
  while (remaining > 0) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(remaining, kDataBlockSize));
    const ssize_t got = reader_.ReadBody(block_.data(), want);
    if (got <= 0) {
      // The file keeps what arrived; the loop test then ends the connection.
      Note(TransferReason::kConnectionLost);
      break;
    }
    remaining -= got;
    // Only bytes that reached the file count as received; after a failed write the rest of the
    // file's data are still read, to stay in step with the stream, and dropped.
    if (writing) {
      const std::size_t written = file->Write(block_.data(), static_cast<std::size_t>(got));
      writing = written == static_cast<std::size_t>(got);
      if (!writing) Note(TransferReason::kFilePassedOver);
      received_ += static_cast<std::int64_t>(written);
      stored += static_cast<std::int64_t>(written);
    }
    ShowProgress();
  }
  // A close that reports lost data takes back what this file counted.
  if (!file->Close()) {
    received_ -= stored;
    Note(TransferReason::kFilePassedOver);
  }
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
  AppState& s = app();
  if (s.receiving.exchange(true)) {
    // One transfer at a time: this one is closed unread. It asks for no keep-awake request
    // either, so a flood of connections during a transfer costs the system bus nothing.
    close(socket);
    return {TransferEnd::kFailed, TransferReason::kBusy};
  }
  // Released when this function returns, after everything else: at every way out.
  const platform::UnattendedMode awake;
  std::string storeRoot = ReadStoreRoot();
  if (storeRoot.empty()) {
    ShowError(L"You must set store path first.");
    s.receiving.store(false);
    close(socket);
    return {TransferEnd::kFailed, TransferReason::kNoStorePath};
  }
  s.cancelRequested.store(false);
  SetIdleState(false);
  s.receiveSocket.Hold(socket);
  SetStatus(L"Receiving");
  SetProgress(0);
  const TransferOutcome outcome = Reception(socket, std::move(storeRoot), seams).Run();
  if (outcome.reason == TransferReason::kDeclined) Reset(socket);
  SetIdleState(true);
  s.receiving.store(false);
  s.receiveSocket.Close(socket);
  return outcome;
}

}  // namespace

TransferOutcome ReceiveConnection(int socket, ReceiverSeams* seams) {
  const TransferOutcome outcome = Receive(socket, seams);
  ReportTransferEnd(TransferSide::kReceive, outcome);
  return outcome;
}
