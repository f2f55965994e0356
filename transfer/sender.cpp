#include "transfer/sender.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_reader.h"
#include "platform/file_to_socket.h"
#include "platform/paths.h"
#include "platform/power.h"
#include "platform/socket_buffers.h"
#include "platform/trace.h"
#include "platform/translation.h"
#include "transfer/analysis.h"
#include "transfer/message.h"
#include "transfer/message_writer.h"
#include "transfer/peer.h"
#include "transfer/read_ahead.h"
#include "transfer/secure/link_hooks.h"
#include "transfer/speed_meter.h"
#include "transfer/text.h"

namespace transfer {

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
  explicit Progress(Events& e) : events(e) {}
  Events& events;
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
          events.Progress(percent);
        }
        if (at == size) break;
      }
    }
    if (const std::optional<int> kb = speed.Due(platform::GetTickCount(), sent))
      events.Status(
          platform::FillIn(i18n::Tr("Transfer", "Sending (%1 kb/sec)"), {std::to_string(*kb)}));
  }
};

// The size of an open file as FileSize tells it: -1 for a folder or when it cannot be read.
std::int64_t OpenFileSize(const platform::FileReader& file) {
  platform::FileAttributes attributes;
  if (!file.Attributes(attributes) || attributes.directory) return -1;
  return attributes.size;
}

// How one file went out.
enum class FileSent {
  kWhole,
  kGrew,    // it grew after its size was taken: sent as far as announced, but not whole
  kShrank,  // it gave out before its announced size: the stream cannot go on in step
  kFailed,  // the connection failed, or Stop
};

// The files the walk found to be this small at most are read ahead by other threads, in a
// window of this many files past the one being sent: at most a few MiB of buffers.
constexpr std::size_t kReadAheadFiles = 128;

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
                  platform::FileReader& file, Progress& progress, const std::stop_token& stop) {
  if (size <= kSmallFileBytes) return SendSmallFile(out, header, size, file, progress);
  if (!out.Header(header)) return FileSent::kFailed;
  file.AdviseOnePass();
  std::int64_t done = 0;
  while (done < size) {
    if (stop.stop_requested()) return FileSent::kFailed;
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
// A file passed over because it could not be read when its turn came goes to `passedOver`.
// `openingWritten`: the opening header went out already (with the offer of the secure link).
// `readers`: the threads that read small files ahead (0: the sending thread reads each itself).
Written WriteTransfer(int socket, const SendPlan& plan, bool plainBodies, unsigned readers,
                      Progress& progress, const std::stop_token& stop,
                      std::vector<SkippedEntry>& passedOver, bool openingWritten) {
  Outgoing out(socket, plainBodies ? platform::BodyCopy::kPlain : platform::BodyCopy::kZeroCopy);
  bool held = openingWritten || out.Header(OpeningHeaderText(plan.totalBytes));
  // A message text is empty when a value could not go into a header; nothing of it is written.
  bool refused = false;
  for (const std::string& directory : plan.directoryList) {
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
  // The stream goes out in list order whoever reads the files.
  SmallFileReadAhead ahead(plan.sendList, kSmallFileBytes, readers, kReadAheadFiles);
  for (std::size_t i = 0; i < plan.sendList.size(); ++i) {
    if (stop.stop_requested()) return {TransferReason::kConnectionLost, false};
    // A small file that still has the size the walk found was read whole, header in front.
    const AheadFile read = ahead.Take();
    if (read.ready) {
      char* room = out.Room(read.bytes.size());
      if (!room) return {TransferReason::kConnectionLost, false};
      std::memcpy(room, read.bytes.data(), read.bytes.size());
      out.Commit(read.bytes.size());
      progress.Moved(0, read.size, read.size);
      ++progress.files;
      continue;
    }
    const SendEntry entry = plan.sendList[i];
    // Any other file's size is taken again now, from the open file: what the header announces
    // is what this file has at this moment. A file that vanished, became unreadable or is a
    // folder now is passed over; an empty one that cannot be opened still goes out, as it has
    // nothing to read.
    // A file that reports no size may still hold data (the files of /proc and /sys do): it is
    // read too, so that the probe past its announced end finds that data and the file counts as
    // not sent.
    platform::FileReader file;
    const std::int64_t size =
        opener.Open(file, plan.sendList, i) ? OpenFileSize(file) : FileSize(entry.path);
    if (size < 0 || (size > 0 && file.fd() < 0)) {
      note(TransferReason::kFilePassedOver);
      passedOver.push_back(
          SkippedEntry{platform::DeviceToNativePath(entry.path), SkipReason::kUnreadable});
      Trace("Not sent: " + passedOver.back().path + ": " +
            SkipReasonText(SkipReason::kUnreadable));
      continue;
    }
    const std::string header = FileHeaderText(size, entry.name, entry.directory);
    if (header.empty()) {
      note(TransferReason::kEntrySkipped);
      continue;
    }
    switch (SendFile(out, header, size, file, progress, stop)) {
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
                           std::chrono::milliseconds limit, const std::stop_token& stop) {
  if (::shutdown(socket, SHUT_WR) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char drain[512];
  for (;;) {
    if (holder.Get() != socket || stop.stop_requested()) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // The slice bounds how long a missed wake-up could keep a stopped wait going.
    pollfd wait{socket, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 200)));
    if (ready < 0 && errno != EINTR) return false;
    if (ready <= 0) continue;
    const ssize_t got = ::recv(socket, drain, sizeof drain, MSG_DONTWAIT);
    if (got == 0) return holder.Get() == socket && !stop.stop_requested();
    // The protocol has the receiver send nothing; whatever a peer sends anyway is dropped.
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
  }
}

// An error's text as a status line holds it: its first line.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

Send::Send(Events& events, SendRequest request)
    : events_(events), request_(std::move(request)) {}

Send::~Send() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void Send::Start() {
  running_.store(true);
  thread_ = std::jthread([this] { Run(); });
}

void Send::Stop() { stop_.request_stop(); }

TransferOutcome Send::Run() {
  running_.store(true);
  // Stop cuts the connection off, whatever the send is waiting for at that moment.
  const std::stop_callback cutOff(stop_.get_token(), [this] { socket_.Interrupt(); });
  const TransferOutcome outcome = Transmit();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    outcome_ = outcome;
  }
  events_.Ended(Side::kSend, request_.address, outcome);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.store(false);
  }
  ended_.notify_all();
  return outcome;
}

bool Send::WaitForEnd(std::chrono::milliseconds wait) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return ended_.wait_for(lock, wait, [this] { return !running_.load(); });
}

SendTally Send::tally() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tally_;
}

std::optional<TransferOutcome> Send::outcome() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return outcome_;
}

// An error that ends the send stays on the status line while the view shows it.
void Send::Fail(const std::string& text) {
  events_.Status(FirstLine(text));
  events_.Error(text);
}

TransferOutcome Send::Transmit() {
  const std::stop_token stop = stop_.get_token();
  events_.Status(i18n::Tr("Transfer", "Preparing..."));
  // Held until every way out of the send.
  const platform::UnattendedMode unattended;

  if (!Plan(stop)) return {TransferEnd::kCancelled, TransferReason::kAnalysisCancelled};
  events_.Busy(true);
  // The bar of the last transfer is no part of this one, whatever becomes of it.
  events_.Progress(0);
  if (plan_.directoryList.empty() && plan_.sendList.empty()) {
    events_.Busy(false);
    Fail(i18n::Tr("Transfer", "You must choose files."));
    return {TransferEnd::kFailed, TransferReason::kNothingToSend};
  }

  events_.Status(i18n::Tr("Transfer", "Connecting..."));
  // A send stopped after its analysis does not go on to connect: nothing of it reaches the peer.
  if (stop.stop_requested()) {
    events_.Busy(false);
    return {TransferEnd::kCancelled, TransferReason::kStopped};
  }
  int socket = platform::kNoSocket;
  std::string error;
  if (!ConnectToPeer(request_.address, socket_, request_.port, &socket, request_.timeouts,
                     &error, stop)) {
    // A failed connect leaves its reason on the status line rather than "Connecting...", unless
    // Stop cut the connect off: then "Canceled." stays under the box.
    if (!stop.stop_requested()) events_.Status(FirstLine(error));
    events_.Busy(false);
    events_.Error(error);
    return {TransferEnd::kFailed, TransferReason::kConnectFailed};
  }
  platform::EnlargeSendBuffer(socket);

  bool endedInOrder = false;
  // A Stop that came before the socket was in the field could not cut it off; it still counts.
  const TransferOutcome outcome =
      stop.stop_requested() ? TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped}
                            : Stream(socket, stop, endedInOrder);
  // A send that did not end in order resets, so that the receiver cannot take a stream cut at
  // a message boundary for a whole one.
  if (endedInOrder)
    socket_.Close(socket);
  else
    socket_.Abort(socket);
  events_.Busy(false);
  return outcome;
}

bool Send::Plan(const std::stop_token& stop) {
  plan_.skippedList = request_.leftOut;
  events_.AnalysisStarted(request_.selection.size(), stop_);
  PlanSend(request_.selection, plan_, stop,
           [this](std::size_t done) { events_.AnalysisProgress(done); });
  events_.AnalysisEnded();
  if (stop.stop_requested()) return false;
  for (const SkippedEntry& skipped : plan_.skippedList)
    Trace("Not sent: " + skipped.path + ": " + SkipReasonText(skipped.reason));
  return true;
}

TransferOutcome Send::Stream(int socket, const std::stop_token& stop, bool& endedInOrder) {
  events_.Progress(0);
  events_.Status(i18n::Tr("Transfer", "Sending"));
  Progress progress(events_);
  progress.total = plan_.totalBytes;
  const std::uint32_t started = platform::GetTickCount();
  std::vector<SkippedEntry> passedOver;
  bool openingWritten = false;
  if (request_.link) {
    secure::LinkSendTally linked;
    std::optional<TransferOutcome> outcome = secure::OfferLinkedSend(
        socket, *request_.link, events_, request_.address, plan_, request_.timeouts, stop,
        openingWritten, endedInOrder, linked);
    if (outcome) {
      std::lock_guard<std::mutex> lock(mutex_);
      tally_ = SendTally{linked.files, linked.accounted,
                         static_cast<std::uint32_t>(platform::GetTickCount() - started),
                         linked.bodyBytes};
      return *outcome;
    }
  }
  const unsigned readers = request_.readAheadThreads >= 0
                              ? static_cast<unsigned>(request_.readAheadThreads)
                              : SmallFileReadAhead::DefaultThreads();
  const Written written = WriteTransfer(socket, plan_, request_.plainFileBodies, readers,
                                        progress, stop, passedOver, openingWritten);
  // Named with the rest of what was left out, for whoever reads the plan after the end.
  plan_.skippedList.insert(plan_.skippedList.end(), passedOver.begin(), passedOver.end());
  TransferReason reason = written.reason;
  if (written.inStep) {
    endedInOrder = ReceiverClosedInOrder(socket, socket_, request_.timeouts.confirm, stop);
    if (!endedInOrder && reason == TransferReason::kNone) reason = TransferReason::kUnconfirmed;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tally_ = SendTally{progress.files, progress.sent,
                       static_cast<std::uint32_t>(platform::GetTickCount() - started),
                       progress.sent};
  }
  if (stop.stop_requested()) return {TransferEnd::kCancelled, TransferReason::kStopped};
  if (reason == TransferReason::kNone && !plan_.skippedList.empty())
    reason = TransferReason::kEntrySkipped;
  if (reason == TransferReason::kNone && progress.sent != plan_.totalBytes)
    reason = TransferReason::kShortOfTotal;
  if (reason != TransferReason::kNone) {
    events_.FailureStatus(i18n::Tr("Transfer", "Some files may not sent."));
    return {TransferEnd::kPartial, reason};
  }
  if (plan_.totalBytes == 0) events_.Progress(100);
  events_.Status(i18n::Tr("Transfer", "Transfer complete."));
  return {TransferEnd::kComplete, TransferReason::kNone};
}

}  // namespace transfer
