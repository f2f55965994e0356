#include "transfer/sender.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "app/state.h"
#include "app/status.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/file_reader.h"
#include "platform/power.h"
#include "resources/ids.h"
#include "transfer/analysis.h"
#include "transfer/message_writer.h"
#include "transfer/peer.h"
#include "transfer/speed_meter.h"
#include "transfer/text.h"

namespace {

constexpr std::size_t kBlockBytes = 20480;
constexpr std::size_t kHeaderRoom = 20480;

// The bytes bound for the connection. Header texts wait in front of the next block of file data
// and go out with it in one send, so a small file costs one send rather than two, and a run of
// directory messages goes out together. The bytes on the wire are the same as with one send per
// piece. Every send delivers all of its bytes or fails.
class Outgoing {
 public:
  explicit Outgoing(int socket) : socket_(socket), buffer_(kHeaderRoom + kBlockBytes) {}

  // Queues a header text; false when the connection has failed.
  bool Header(const std::string& text) {
    if (pending_ + text.size() > kHeaderRoom && !Flush()) return false;
    if (text.size() > kHeaderRoom) return SendBytes(socket_, text.data(), text.size());
    std::memcpy(buffer_.data() + pending_, text.data(), text.size());
    pending_ += text.size();
    return true;
  }
  // Room for kBlockBytes of file data right behind the queued headers.
  char* Block() { return buffer_.data() + pending_; }
  // Sends the queued headers and `bytes` of data from Block(); false when the connection failed.
  bool SendBlock(std::size_t bytes) {
    const std::size_t total = pending_ + bytes;
    pending_ = 0;
    return SendBytes(socket_, buffer_.data(), total);
  }
  bool Flush() { return pending_ == 0 || SendBlock(0); }

 private:
  const int socket_;
  std::vector<char> buffer_;
  std::size_t pending_ = 0;
};

// Reads until `want` bytes are there or the file gives out; returns how many arrived.
std::size_t ReadBlock(platform::FileReader& file, char* data, std::size_t want) {
  std::size_t have = 0;
  while (have < want) {
    const ssize_t got = file.Read(data + have, want - have);
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  return have;
}

// What has gone out, on the bar and, at most every 3000 ms, as the speed on the status line.
struct Progress {
  std::int64_t total = 0;
  std::int64_t sent = 0;
  SpeedMeter speed{platform::GetTickCount()};

  void Add(std::int64_t bytes) {
    sent += bytes;
    if (total > 0) SetProgress(TransferPercent(sent, total));
    if (const std::optional<int> kb = speed.Due(platform::GetTickCount(), sent)) {
      wchar_t text[64];
      std::swprintf(text, 64, L"Sending (%d kb/sec)", *kb);
      SetStatus(text);
    }
  }
};

// Writes one file message and exactly the announced number of bytes, so that the receiver's
// stream stays in step even when the file changes while it is read: bytes beyond the size are
// left out, and a file that gives out early is filled up with zeros; either way it is marked
// `cut`. False when the connection has failed.
bool SendFile(Outgoing& out, const SendEntry& entry, std::int64_t size,
              platform::FileReader& file, Progress& progress, bool& cut) {
  if (!out.Header(FileHeaderText(size, entry.name, entry.directory))) return false;
  std::int64_t remaining = size;
  bool ended = false;
  while (remaining > 0) {
    if (app().cancelRequested.load()) return false;
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(remaining, kBlockBytes));
    char* data = out.Block();
    const std::size_t have = ended ? 0 : ReadBlock(file, data, want);
    if (have < want) {
      ended = true;
      cut = true;
      std::memset(data + have, 0, want - have);
    }
    if (!out.SendBlock(want)) return false;
    remaining -= static_cast<std::int64_t>(want);
    progress.Add(static_cast<std::int64_t>(have));
  }
  // A file that grew after its size was taken went out as far as announced, but not whole.
  char probe;
  if (size > 0 && !ended && file.Read(&probe, 1) > 0) cut = true;
  return true;
}

// Writes the transfer stream. kNone when every file went out whole and the connection held,
// else what went wrong first; a failed connection is what counts once it happens.
TransferReason WriteTransfer(int socket, Progress& progress) {
  AppState& s = app();
  Outgoing out(socket);
  bool held = out.Header(OpeningHeaderText(s.totalBytes));
  for (const std::string& directory : s.directoryList) {
    if (!held) break;
    held = out.Header(DirectoryMessageText(directory));
  }
  progress.speed = SpeedMeter(platform::GetTickCount());
  if (!held) return TransferReason::kConnectionLost;
  TransferReason reason = TransferReason::kNone;
  const auto note = [&reason](TransferReason r) {
    if (reason == TransferReason::kNone) reason = r;
  };
  for (const SendEntry& entry : s.sendList) {
    if (s.cancelRequested.load()) return TransferReason::kConnectionLost;
    // The size is taken again now: what the header announces is what this file has at this
    // moment. A file that vanished, became unreadable or is a folder now is passed over.
    const std::int64_t size = FileSize(entry.path);
    if (size < 0) {
      note(TransferReason::kFilePassedOver);
      continue;
    }
    platform::FileReader file;
    if (size > 0 && !file.Open(entry.path)) {
      note(TransferReason::kFilePassedOver);
      continue;
    }
    bool cut = false;
    // A failed connection fails every later send too; nothing more can reach the peer.
    if (!SendFile(out, entry, size, file, progress, cut)) return TransferReason::kConnectionLost;
    if (cut) note(TransferReason::kFileChanged);
  }
  if (!out.Flush()) return TransferReason::kConnectionLost;
  return reason;
}

// Lets the next send begin, at every way out of one that got past its start.
struct SendingFlagRelease {
  SendingFlagRelease() = default;
  SendingFlagRelease(const SendingFlagRelease&) = delete;
  SendingFlagRelease& operator=(const SendingFlagRelease&) = delete;
  ~SendingFlagRelease() { app().sending.store(false); }
};

}  // namespace

namespace {

TransferOutcome Send(std::uint16_t port) {
  AppState& s = app();
  // One send at a time: the lists belong to the send that runs. A Send that comes meanwhile (the
  // end of a receive enables the button again) is refused before it touches them.
  if (s.sending.exchange(true)) {
    SetStatus(L"A send is already running.");
    return {TransferEnd::kFailed, TransferReason::kAlreadySending};
  }
  const SendingFlagRelease release;
  SetStatus(L"Preparing...");
  // Held until every way out of the thread; released before the flag above.
  const platform::UnattendedMode unattended;

  s.cancelRequested.store(false);
  s.directoryList.clear();
  s.sendList.clear();
  s.totalBytes = 0;
  RunAnalysisDialog();
  if (s.cancelRequested.load()) return {TransferEnd::kCancelled, TransferReason::kAnalysisCancelled};

  SetIdleState(false);
  if (s.directoryList.empty() && s.sendList.empty()) {
    ShowError(L"You must choose files.");
    return {TransferEnd::kFailed, TransferReason::kNothingToSend};
  }

  SetStatus(L"Connecting...");
  const std::string address =
      platform::WideToMultiByte(GetMainField(ids::kIdcRecipientIp, ids::kAddressChars));
  int socket = platform::kNoSocket;
  if (!ConnectToPeer(address, s.transferSocket, port, &socket))
    return {TransferEnd::kFailed, TransferReason::kConnectFailed};

  TransferOutcome outcome{TransferEnd::kCancelled, TransferReason::kStopped};
  // A Stop that came before the socket was in the field could not cut it off; it still counts.
  if (!s.cancelRequested.load()) {
    SetProgress(0);
    SetStatus(L"Sending");
    Progress progress;
    progress.total = s.totalBytes;
    TransferReason reason = WriteTransfer(socket, progress);
    if (!s.cancelRequested.load()) {
      if (reason == TransferReason::kNone && progress.sent != s.totalBytes)
        reason = TransferReason::kShortOfTotal;
      if (reason == TransferReason::kNone) {
        if (s.totalBytes == 0) SetProgress(100);
        SetStatus(L"Transfer complete.");
        outcome = {TransferEnd::kComplete, TransferReason::kNone};
      } else {
        SetStatus(L"Some files may not sent.");
        outcome = {TransferEnd::kPartial, reason};
      }
    }
  }
  s.transferSocket.Close(socket);
  SetIdleState(true);
  return outcome;
}

}  // namespace

TransferOutcome SendTransfer(std::uint16_t port) {
  const TransferOutcome outcome = Send(port);
  ReportTransferEnd(TransferSide::kSend, outcome);
  return outcome;
}

int SendingThread(std::uint16_t port) { return SendingThreadResult(SendTransfer(port)); }
