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
#include "platform/file_to_socket.h"
#include "platform/power.h"
#include "platform/socket_buffers.h"
#include "platform/trace.h"
#include "resources/ids.h"
#include "transfer/analysis.h"
#include "transfer/message.h"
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

// The protocol's data unit: the bar moves at every block boundary of a file.
constexpr std::int64_t kBlockBytes = static_cast<std::int64_t>(kDataBlockSize);
// What one call moves at most: the queued headers and small files, or a piece of a large body.
constexpr std::size_t kCallBytes = 256 * 1024;
// A file up to this size is read whole, with its end-of-file probe, in one call, and waits
// behind its header in the queue; a larger one goes from the page cache by FileToSocket.
constexpr std::int64_t kSmallFileBytes = 64 * 1024;

// The bytes bound for the connection. Header texts and small files wait in one queue and go
// out together in calls of up to kCallBytes, so a run of small files costs about one send per
// 256 KiB rather than one or two per file; a large body follows its header, which is sent ahead
// of it with MSG_MORE so that the two share packets. The bytes on the wire are the same as with
// one send per piece. Every send delivers all of its bytes or fails.
class Outgoing {
 public:
  Outgoing(int socket, platform::BodyCopy copy) : body_(socket, copy), buffer_(kCallBytes) {}

  // Queues a header text; false when the connection has failed.
  bool Header(const std::string& text) {
    if (text.size() > buffer_.size())
      return Flush(true) && body_.Send(text.data(), text.size(), true);
    char* room = Room(text.size());
    if (!room) return false;
    std::memcpy(room, text.data(), text.size());
    Commit(text.size());
    return true;
  }
  // `bytes` (at most kCallBytes) of room at the end of the queue, sending what waits first when
  // it does not fit; null when the connection has failed.
  char* Room(std::size_t bytes) {
    if (pending_ + bytes > buffer_.size() && !Flush(true)) return nullptr;
    return buffer_.data() + pending_;
  }
  // Takes `bytes` written into Room() into the queue.
  void Commit(std::size_t bytes) { pending_ += bytes; }
  // Sends the queue; `more` when other bytes follow at once.
  bool Flush(bool more) {
    const std::size_t bytes = pending_;
    pending_ = 0;
    return bytes == 0 || body_.Send(buffer_.data(), bytes, more);
  }
  // Sends the queue ahead of `count` bytes of `file`, then those bytes.
  platform::BodyMoved Body(int file, std::int64_t count) {
    if (!Flush(true)) return {0, false, true};
    return body_.Move(file, count);
  }

 private:
  platform::FileToSocket body_;
  std::vector<char> buffer_;
  std::size_t pending_ = 0;
};

// What has gone out, on the bar and, at most every 3000 ms, as the speed on the status line. The
// bar takes the percentage at every block boundary of a file, as when a file went out one block
// per call, and is told only when it changes.
struct Progress {
  std::int64_t total = 0;
  std::int64_t sent = 0;
  int shown = 0;           // the send starts with the bar at 0
  std::int32_t files = 0;  // file messages whose every byte went out
  SpeedMeter speed{platform::GetTickCount()};

  // Bytes `from` to `to` of a file of `size` bytes have gone out.
  void Moved(std::int64_t from, std::int64_t to, std::int64_t size) {
    const std::int64_t fileStart = sent - from;
    sent = fileStart + to;
    if (total > 0) {
      for (std::int64_t mark = (from / kBlockBytes + 1) * kBlockBytes;; mark += kBlockBytes) {
        const std::int64_t at = std::min(mark, size);
        if (at > to) break;
        const int percent = TransferPercent(fileStart + at, total);
        if (percent != shown) {
          shown = percent;
          SetProgress(percent);
        }
        if (at == size) break;
      }
    }
    if (const std::optional<int> kb = speed.Due(platform::GetTickCount(), sent)) {
      wchar_t text[64];
      std::swprintf(text, 64, L"Sending (%d kb/sec)", *kb);
      SetStatus(text);
    }
  }
};

// The size of an open file as FileSize tells it: -1 for a folder or when it cannot be read.
std::int64_t OpenFileSize(const platform::FileReader& file) {
  platform::FileAttributes attributes;
  if (!file.Attributes(attributes) || attributes.directory) return -1;
  return attributes.size;
}

// Opens the files of the send list relative to their folder, which stays open while the files
// come from it, so a file costs no walk along its whole path; by the whole path where that
// cannot be done.
class ListFileOpener {
 public:
  bool Open(platform::FileReader& file, const SendList& list, std::size_t i) {
    if (!opened_ || list.folder(i) != folder_) {
      opened_ = true;
      folder_ = list.folder(i);
      handle_.Open(list.prefix(i));
    }
    const std::string name(list.name(i));
    return file.OpenIn(handle_, name) || file.Open(list.prefix(i) + name);
  }

 private:
  bool opened_ = false;
  SendList::Folder folder_ = 0;
  platform::FolderHandle handle_;
};

// How one file went out.
enum class FileSent {
  kWhole,
  kGrew,    // it grew after its size was taken: sent as far as announced, but not whole
  kShrank,  // it gave out before its announced size: the stream cannot go on in step
  kFailed,  // the connection failed, or Stop
};

// A small file: its header and its content, read together with the end-of-file probe in one
// call, join the queue. One that gave out early goes out as far as it came, header first.
FileSent SendSmallFile(Outgoing& out, const std::string& header, std::int64_t size,
                       platform::FileReader& file, Progress& progress) {
  const std::size_t want = static_cast<std::size_t>(size);
  char* room = out.Room(header.size() + want + 1);
  if (!room) return FileSent::kFailed;
  std::memcpy(room, header.data(), header.size());
  // One read of size + 1 bytes takes the content and the end-of-file probe at once: a regular
  // file that gives fewer bytes than asked is at its end. Only a shorter read looks again.
  char* data = room + header.size();
  const ssize_t first = file.Read(data, want + 1);
  std::size_t have = first > 0 ? static_cast<std::size_t>(first) : 0;
  if (first > 0 && have < want) have += file.ReadUpTo(data + have, want + 1 - have);
  out.Commit(header.size() + std::min(have, want));
  if (have < want) {
    out.Flush(false);
    return FileSent::kShrank;
  }
  progress.Moved(0, size, size);
  return have > want ? FileSent::kGrew : FileSent::kWhole;
}

// Writes one file message and exactly the announced number of bytes, so that the receiver's
// stream stays in step: bytes beyond the size are left out. A file that gives out early cannot
// be made whole; it is not filled up with anything (the receiver would store and count the
// filling), the caller resets the connection instead.
FileSent SendFile(Outgoing& out, const std::string& header, std::int64_t size,
                  platform::FileReader& file, Progress& progress) {
  if (size <= kSmallFileBytes) return SendSmallFile(out, header, size, file, progress);
  if (!out.Header(header)) return FileSent::kFailed;
  file.AdviseOnePass();
  std::int64_t done = 0;
  while (done < size) {
    if (app::State().cancelRequested.load()) return FileSent::kFailed;
    const platform::BodyMoved moved =
        out.Body(file.fd(), std::min<std::int64_t>(size - done, kCallBytes));
    if (moved.bytes > 0) progress.Moved(done, done + moved.bytes, size);
    done += moved.bytes;
    if (moved.socketFailed) return FileSent::kFailed;
    if (moved.fileEnded) return FileSent::kShrank;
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
  Outgoing out(socket, s.plainFileBodies.load() ? platform::BodyCopy::kPlain
                                                 : platform::BodyCopy::kZeroCopy);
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
  ListFileOpener opener;
  for (std::size_t i = 0; i < s.sendList.size(); ++i) {
    const SendEntry entry = s.sendList[i];
    if (s.cancelRequested.load()) return {TransferReason::kConnectionLost, false};
    // The size is taken again now, from the open file: what the header announces is what this
    // file has at this moment. A file that vanished, became unreadable or is a folder now is
    // passed over; an empty one that cannot be opened still goes out, as it has nothing to read.
    // A file that reports no size may still hold data (the files of /proc and /sys do): it is
    // read too, so that the probe past its announced end finds that data and the file counts as
    // not sent.
    platform::FileReader file;
    const std::int64_t size =
        opener.Open(file, s.sendList, i) ? OpenFileSize(file) : FileSize(entry.path);
    if (size < 0 || (size > 0 && file.fd() < 0)) {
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
  if (!out.Flush(false)) return {TransferReason::kConnectionLost, false};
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
  platform::EnlargeSendBuffer(socket);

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
