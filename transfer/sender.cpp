#include "transfer/sender.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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
#include "platform/trace.h"
#include "resources/ids.h"
#include "transfer/analysis.h"
#include "transfer/message_writer.h"
#include "transfer/peer.h"
#include "transfer/speed_meter.h"
#include "transfer/text.h"

namespace transfer {

using app::AppState;
using app::GetMainField;
using app::SetIdleState;
using app::SetFailureStatus;
using app::SetProgress;
using app::SetStatus;
using app::ShowError;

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
  std::int32_t files = 0;  // file messages whose every byte went out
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

// How one file went out.
enum class FileSent {
  kWhole,
  kGrew,    // it grew after its size was taken: sent as far as announced, but not whole
  kShrank,  // it gave out before its announced size: the stream cannot go on in step
  kFailed,  // the connection failed, or Stop
};

// Writes one file message and exactly the announced number of bytes, so that the receiver's
// stream stays in step: bytes beyond the size are left out. A file that gives out early cannot
// be made whole; it is not filled up with anything (the receiver would store and count the
// filling), the caller resets the connection instead.
FileSent SendFile(Outgoing& out, const std::string& header, std::int64_t size,
                  platform::FileReader& file, Progress& progress) {
  if (!out.Header(header)) return FileSent::kFailed;
  std::int64_t remaining = size;
  while (remaining > 0) {
    if (app::State().cancelRequested.load()) return FileSent::kFailed;
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(remaining, kBlockBytes));
    const std::size_t have = ReadBlock(file, out.Block(), want);
    if (have < want) return FileSent::kShrank;
    if (!out.SendBlock(want)) return FileSent::kFailed;
    remaining -= static_cast<std::int64_t>(want);
    progress.Add(static_cast<std::int64_t>(have));
  }
  char probe;
  if (file.Read(&probe, 1) > 0) return FileSent::kGrew;
  return FileSent::kWhole;
}

// What writing the stream came to: the first reason it was not whole, and whether the
// connection is still in step, so that it can end in order.
struct Written {
  TransferReason reason = TransferReason::kNone;
  bool inStep = true;
};

// Writes the transfer stream. kNone when every file went out whole and the connection held,
// else what went wrong first; a failed connection is what counts once it happens.
Written WriteTransfer(int socket, Progress& progress) {
  AppState& s = app::State();
  Outgoing out(socket);
  bool held = out.Header(OpeningHeaderText(s.totalBytes));
  // A message text is empty when a value could not go into a header; nothing of it is written.
  bool refused = false;
  for (const std::string& directory : s.directoryList) {
    if (!held) break;
    const std::string text = DirectoryMessageText(directory);
    refused = refused || text.empty();
    held = out.Header(text);
  }
  progress.speed = SpeedMeter(platform::GetTickCount());
  if (!held) return {TransferReason::kConnectionLost, false};
  TransferReason reason = refused ? TransferReason::kEntrySkipped : TransferReason::kNone;
  const auto note = [&reason](TransferReason r) {
    if (reason == TransferReason::kNone) reason = r;
  };
  for (const SendEntry& entry : s.sendList) {
    if (s.cancelRequested.load()) return {TransferReason::kConnectionLost, false};
    // The size is taken again now: what the header announces is what this file has at this
    // moment. A file that vanished, became unreadable or is a folder now is passed over.
    const std::int64_t size = FileSize(entry.path);
    if (size < 0) {
      note(TransferReason::kFilePassedOver);
      continue;
    }
    platform::FileReader file;
    // A file that reports no size may still hold data (the files of /proc and /sys do): it is
    // opened too, so that the probe past its announced end finds that data and the file counts
    // as not sent. An empty file that cannot be opened still goes out empty, as it always did.
    if (!file.Open(entry.path) && size > 0) {
      note(TransferReason::kFilePassedOver);
      continue;
    }
    const std::string header = FileHeaderText(size, entry.name, entry.directory);
    if (header.empty()) {
      note(TransferReason::kEntrySkipped);
      continue;
    }
    switch (SendFile(out, header, size, file, progress)) {
      case FileSent::kWhole:
        ++progress.files;
        break;
      case FileSent::kGrew:
        note(TransferReason::kFileChanged);
        break;
      case FileSent::kShrank:
        // The receiver learns of it by the reset; nothing more is sent.
        return {TransferReason::kFileChanged, false};
      case FileSent::kFailed:
        // A failed connection fails every later send too; nothing more can reach the peer.
        return {TransferReason::kConnectionLost, false};
    }
  }
  if (!out.Flush()) return {TransferReason::kConnectionLost, false};
  return {reason, true};
}

// After the last byte: shuts the sending side down and waits for the receiver's close, which
// says what came of the transfer. True only for an orderly close (the receiver stored
// everything); false for a reset, an error, Stop, or no close within `limit`.
bool ReceiverClosedInOrder(int socket, const platform::SocketField& holder,
                           std::chrono::milliseconds limit) {
  if (::shutdown(socket, SHUT_WR) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char drain[512];
  for (;;) {
    if (holder.Get() != socket || app::State().cancelRequested.load()) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // The slice bounds how long a missed wake-up could keep a stopped wait going.
    pollfd wait{socket, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 200)));
    if (ready < 0 && errno != EINTR) return false;
    if (ready <= 0) continue;
    const ssize_t got = ::recv(socket, drain, sizeof drain, MSG_DONTWAIT);
    if (got == 0) return holder.Get() == socket && !app::State().cancelRequested.load();
    // The protocol has the receiver send nothing; whatever a peer sends anyway is dropped.
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
  }
}

// An error box's text as a status line holds it: its first line.
std::wstring FirstLine(const std::wstring& text) { return text.substr(0, text.find(L'\n')); }

// An error that ends the send stays on the status line once its box is dismissed.
void ShowStatusAndError(const std::wstring& text) {
  SetStatus(FirstLine(text));
  ShowError(text);
}

// Lets the next send begin, at every way out of one that got past its start.
struct SendingFlagRelease {
  SendingFlagRelease() = default;
  SendingFlagRelease(const SendingFlagRelease&) = delete;
  SendingFlagRelease& operator=(const SendingFlagRelease&) = delete;
  ~SendingFlagRelease() { app::State().sending.store(false); }
};

}  // namespace

namespace {

TransferOutcome Send(std::uint16_t port, const TransferTimeouts& timeouts, SendTally* tally,
                     const std::vector<SkippedEntry>& leftOut) {
  AppState& s = app::State();
  // One send at a time: the lists belong to the send that runs. A Send that comes meanwhile (the
  // end of a receive enables the button again) is refused before it touches them.
  if (s.sending.exchange(true)) {
    SetFailureStatus(L"A send is already running.");
    return {TransferEnd::kFailed, TransferReason::kAlreadySending};
  }
  const SendingFlagRelease release;
  SetStatus(L"Preparing...");
  // Held until every way out of the thread; released before the flag above.
  const platform::UnattendedMode unattended;

  s.cancelRequested.store(false);
  s.directoryList.clear();
  s.sendList.clear();
  s.skippedList = leftOut;
  s.totalBytes = 0;
  if (tally) *tally = SendTally{};
  RunAnalysisDialog();
  if (s.cancelRequested.load()) return {TransferEnd::kCancelled, TransferReason::kAnalysisCancelled};
  for (const SkippedEntry& skipped : s.skippedList)
    Trace("Not sent: " + skipped.path + ": " + SkipReasonText(skipped.reason));

  SetIdleState(false);
  // The bar of the last transfer is no part of this one, whatever becomes of it.
  SetProgress(0);
  if (s.directoryList.empty() && s.sendList.empty()) {
    ShowStatusAndError(L"You must choose files.");
    return {TransferEnd::kFailed, TransferReason::kNothingToSend};
  }

  SetStatus(L"Connecting...");
  const std::string address =
      platform::WideToMultiByte(GetMainField(ids::kIdcRecipientIp, ids::kAddressChars));
  int socket = platform::kNoSocket;
  // A failed connect leaves its reason on the status line rather than "Connecting...", unless
  // Stop cut the connect off: then "Canceled." stays under the box.
  const auto showFailure = [&s](const std::wstring& text) {
    if (!s.cancelRequested.load()) SetStatus(FirstLine(text));
  };
  if (!ConnectToPeer(address, s.transferSocket, port, &socket, timeouts, showFailure))
    return {TransferEnd::kFailed, TransferReason::kConnectFailed};

  TransferOutcome outcome{TransferEnd::kCancelled, TransferReason::kStopped};
  bool endedInOrder = false;
  // A Stop that came before the socket was in the field could not cut it off; it still counts.
  if (!s.cancelRequested.load()) {
    SetProgress(0);
    SetStatus(L"Sending");
    Progress progress;
    progress.total = s.totalBytes;
    const std::uint32_t started = platform::GetTickCount();
    Written written = WriteTransfer(socket, progress);
    TransferReason reason = written.reason;
    if (written.inStep) {
      endedInOrder = ReceiverClosedInOrder(socket, s.transferSocket, timeouts.confirm);
      if (!endedInOrder && reason == TransferReason::kNone) reason = TransferReason::kUnconfirmed;
    }
    if (tally)
      *tally = SendTally{progress.files, progress.sent,
                         static_cast<std::uint32_t>(platform::GetTickCount() - started)};
    if (!s.cancelRequested.load()) {
      if (reason == TransferReason::kNone && !s.skippedList.empty())
        reason = TransferReason::kEntrySkipped;
      if (reason == TransferReason::kNone && progress.sent != s.totalBytes)
        reason = TransferReason::kShortOfTotal;
      if (reason == TransferReason::kNone) {
        if (s.totalBytes == 0) SetProgress(100);
        SetStatus(L"Transfer complete.");
        outcome = {TransferEnd::kComplete, TransferReason::kNone};
      } else {
        SetFailureStatus(L"Some files may not sent.");
        outcome = {TransferEnd::kPartial, reason};
      }
    }
  }
  // A send that did not end in order resets, so that the receiver cannot take a stream cut at
  // a message boundary for a whole one.
  if (endedInOrder)
    s.transferSocket.Close(socket);
  else
    s.transferSocket.Abort(socket);
  SetIdleState(true);
  return outcome;
}

}  // namespace

TransferOutcome SendTransfer(std::uint16_t port, const TransferTimeouts& timeouts,
                             SendTally* tally, const std::vector<SkippedEntry>& leftOut) {
  const TransferOutcome outcome = Send(port, timeouts, tally, leftOut);
  app::ReportTransferEnd(app::TransferSide::kSend, outcome);
  return outcome;
}

int SendingThread(std::uint16_t port) { return SendingThreadResult(SendTransfer(port)); }

}  // namespace transfer
