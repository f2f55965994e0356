#include "transfer/secure/link_receiver.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/content_hash.h"
#include "platform/tls.h"
#include "platform/trace.h"
#include "platform/translation.h"
#include "platform/user_dirs.h"
#include "transfer/file_writers.h"
#include "transfer/receive_paths.h"
#include "transfer/secure/identity.h"
#include "transfer/secure/link_frames.h"
#include "transfer/secure/link_sender.h"
#include "transfer/secure/link_socket.h"
#include "transfer/speed_meter.h"
#include "transfer/text.h"

namespace transfer::secure {

namespace {

constexpr std::size_t kChunk = 256 * 1024;
constexpr std::chrono::milliseconds kPeerCheck{200};
// Small files handed to the writers at once: enough that the hand-over costs little per file,
// few enough that the writers start soon (and 2 MiB held here at most besides their budget).
constexpr std::size_t kHandOverFiles = 32;
constexpr std::int64_t kHandOverBytes = 256 * 1024;

// Whether the peer has gone (reset, closed, failed) while this end waits for its user.
bool PeerGone(int socket) {
  pollfd p{socket, POLLRDHUP, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLRDHUP | POLLNVAL)) != 0;
}

// Waits for an answer that a view gives on any thread, withdrawing the question when the peer
// goes or the connection is stopped.
template <typename Answer>
class AnswerWait {
 public:
  std::function<void(Answer)> Reply() {
    return [state = state_](Answer a) {
      std::lock_guard<std::mutex> lock(state->mutex);
      if (!state->answer && !state->closed) state->answer = std::move(a);
      state->cv.notify_all();
    };
  }
  std::optional<Answer> Wait(int socket, const std::stop_token& stop, std::stop_source& withdraw) {
    std::optional<Answer> answer;
    {
      std::unique_lock<std::mutex> lock(state_->mutex);
      for (;;) {
        if (state_->cv.wait_for(lock, stop, kPeerCheck,
                                [&] { return state_->answer.has_value(); }))
          break;
        if (stop.stop_requested()) break;
        // Polled without the lock: an answer given meanwhile still counts.
        lock.unlock();
        const bool gone = PeerGone(socket);
        lock.lock();
        if (gone) break;
      }
      state_->closed = true;
      answer = state_->answer;
    }
    // Outside the lock: a view's withdrawal hook runs on this thread, in request_stop, and may
    // answer (no) through Reply, which takes the lock.
    if (!answer) withdraw.request_stop();
    return answer;
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable_any cv;
    std::optional<Answer> answer;
    bool closed = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

struct Entry {
  std::string relative;  // below the store; empty: refused
  std::int64_t size = 0;
  std::string partRelative;  // the NAME.part it resumes, when it said so
  std::int64_t arrived = 0;  // bytes counted as received for it (the part held included)
  bool resumed = false;      // its body began behind a part held here
};

// Files handed to the writers until the reading thread has acknowledged them. The writers'
// threads add what they settled; while the reading thread waits for the peer (armed), the first
// of them also signals an eventfd that the wait watches, so an acknowledgement goes out as soon
// as its file is settled whether or not more arrives, and a busy stream costs no call for it.
class Settlements {
 public:
  Settlements() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~Settlements() {
    if (fd_ >= 0) ::close(fd_);
  }
  Settlements(const Settlements&) = delete;
  Settlements& operator=(const Settlements&) = delete;

  // The reading thread, before the file can be settled.
  void Handed() { ++handed_; }
  // Any thread: the file is settled.
  void Add(std::uint32_t index, AckStatus status) {
    bool wake = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      settled_.emplace_back(index, status);
      wake = armed_ && !signalled_;
      signalled_ = signalled_ || wake;
    }
    const std::uint64_t one = 1;
    if (wake) [[maybe_unused]] const ssize_t n = ::write(fd_, &one, sizeof one);
  }
  // The reading thread: what was settled since it last took, valid until the next Take. The two
  // lists trade places, so neither side allocates once they have grown.
  const std::vector<std::pair<std::uint32_t, AckStatus>>& Take() {
    took_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    taken_ += settled_.size();
    settled_.swap(took_);
    return took_;
  }
  // The reading thread: whether files handed over are not acknowledged yet.
  bool Outstanding() const { return taken_ < handed_; }
  // The reading thread, around a wait for the peer: see FrameChannel::Waker. Without an eventfd
  // the wait is for the peer alone, as it was before the writers.
  bool Arm() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = fd_ >= 0;
    return settled_.empty();
  }
  void Disarm() {
    bool signalled = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      armed_ = false;
      signalled = std::exchange(signalled_, false);
    }
    std::uint64_t count = 0;
    if (signalled) [[maybe_unused]] const ssize_t n = ::read(fd_, &count, sizeof count);
  }
  int fd() const { return fd_; }

 private:
  const int fd_;
  std::uint64_t handed_ = 0;
  std::uint64_t taken_ = 0;
  std::mutex mutex_;
  std::vector<std::pair<std::uint32_t, AckStatus>> settled_;
  std::vector<std::pair<std::uint32_t, AckStatus>> took_;  // the reading thread's
  bool armed_ = false;
  bool signalled_ = false;
};

// A body in pieces on its way to a writer, hashed there as it is written. Only a file whose
// hash matches the sender's (given once the body has ended, before the writer can close it)
// takes its name; any other is kept as NAME.part. Its verdict goes to the settlements.
class CheckedFile : public platform::OutputFile {
 public:
  CheckedFile(std::unique_ptr<platform::OutputFile> file, const platform::ContentHash& hash,
              Settlements& settlements, std::uint32_t index)
      : file_(std::move(file)), hash_(hash), settlements_(settlements), index_(index) {}
  ~CheckedFile() override {
    if (!closed_) Close(false);
  }
  std::size_t Write(const char* data, std::size_t size) override {
    hash_.Update(data, size);
    return file_->Write(data, size);
  }
  // The writer hands over every byte by Write, so that each one passes the hash.
  int Descriptor() const override { return -1; }
  bool Close(bool whole) override {
    closed_ = true;
    const bool verified = !expected_.empty() && expected_ == hash_.Digest();
    const bool stored = file_->Close(whole && verified);
    settlements_.Add(index_, stored                 ? AckStatus::kStored
                             : whole && !verified ? AckStatus::kMismatch
                                                  : AckStatus::kNotStored);
    return stored;
  }
  // The sender's hash of the whole file; set by the reading thread before the body ends.
  void Expect(std::string digest) { expected_ = std::move(digest); }

 private:
  std::unique_ptr<platform::OutputFile> file_;
  platform::ContentHash hash_;
  Settlements& settlements_;
  std::uint32_t index_;
  std::string expected_;
  bool closed_ = false;
};

// Makes the offer's folders on a thread of its own, in the order they are handed over (every
// level after the one holding it), while the reading thread goes on with the offer's files.
class FolderMaker {
 public:
  explicit FolderMaker(std::unique_ptr<platform::StoreDirectory> store)
      : store_(std::move(store)), thread_([this] { Run(); }) {}
  ~FolderMaker() { End(); }
  FolderMaker(const FolderMaker&) = delete;
  FolderMaker& operator=(const FolderMaker&) = delete;

  void Add(std::string level) {
    std::lock_guard<std::mutex> lock(mutex_);
    levels_.push_back(std::move(level));
    changed_.notify_one();
  }
  // Waits until every folder handed over is made (or could not be); those that this made rather
  // than found, which hold nothing yet.
  std::unordered_set<std::string> Finish() {
    End();
    return std::move(made_);
  }

 private:
  void End() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ending_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable()) thread_.join();
  }
  void Run() {
    std::vector<std::string> batch;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return !levels_.empty() || ending_; });
      if (levels_.empty()) return;
      batch.swap(levels_);
      lock.unlock();
      for (std::string& level : batch)
        if (store_->MakeDirectory(level)) made_.insert(std::move(level));
      batch.clear();
      lock.lock();
    }
  }

  std::unique_ptr<platform::StoreDirectory> store_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> levels_;
  bool ending_ = false;
  std::unordered_set<std::string> made_;  // the thread's until it has ended
  std::jthread thread_;                   // last: it starts once everything above is there
};

class LinkReceive : public FrameChannel::Waker {
 public:
  LinkReceive(int socket, const LinkReception& r) : socket_(socket), r_(r), events_(r.events) {}
  TransferOutcome Run();

  int fd() const override { return settlements_.fd(); }
  bool Outstanding() const override { return settlements_.Outstanding(); }
  bool Woken() override {
    HandOver();
    return Settle(true);
  }
  bool Arm() override { return settlements_.Arm(); }
  void Disarm() override { settlements_.Disarm(); }

 private:
  TransferOutcome Result(TransferEnd end, TransferReason reason) {
    TransferOutcome outcome{end, reason};
    outcome.link = summary_;
    outcome.whenNameTaken = r_.whenNameTaken;
    if (end != TransferEnd::kAddress)
      events_.Received(r_.peer, ReceivedTally{handled_,
                                              static_cast<std::int32_t>(directories_.size()),
                                              received_});
    return outcome;
  }
  TransferOutcome Lost() {
    // Whatever the writers still hold is stored (or kept as NAME.part) before the end is told.
    HandOver();
    writers_.reset();
    Settle(false);
    if (r_.stop.stop_requested()) return Result(TransferEnd::kCancelled, TransferReason::kStopped);
    events_.FailureStatus(i18n::Tr("Transfer", "Some files may not received."));
    return Result(TransferEnd::kPartial, TransferReason::kConnectionLost);
  }
  TransferOutcome Transfer();
  bool ReadOffer();
  // Whether this end's user is asked before the files come.
  bool Asks() const;
  bool Consent();
  void OpenStore();
  // The offer's folders, and the writers for its files.
  void MakeFolders();
  bool SendHolds();
  // One kFile frame and its body; false when the link broke.
  bool ReceiveFile(const std::string& payload);
  // A body small enough to go to a writer whole, hashed here.
  bool ReceiveSmall(std::uint32_t index, std::int64_t length);
  // Reads `length` body bytes into `buffer`; how many came (fewer: the link broke).
  std::size_t ReadBody(char* buffer, std::size_t length);
  // Takes what the writers have settled and, with `ack`, acknowledges it; false when the link
  // broke.
  bool Settle(bool ack);
  // The small files read since the last hand-over go to the writers.
  void HandOver();
  void Moved(std::int64_t from, std::int64_t to, std::int64_t size);

  int socket_;
  const LinkReception& r_;
  Events& events_;
  std::unique_ptr<platform::TlsSession> tls_;
  std::unique_ptr<FrameChannel> channel_;
  LinkSummary summary_;
  std::optional<TrustedPeer> paired_;
  std::vector<std::string> directories_;  // each level once, outermost first
  std::unordered_set<std::string> levelsSeen_;
  // Nobody is asked, so the store is open and the folders are made as the offer comes; those
  // that this made (rather than found) hold nothing yet.
  bool early_ = false;
  std::unordered_set<std::string> madeEmpty_;
  std::unique_ptr<FolderMaker> folders_;  // while the offer comes
  std::vector<Entry> entries_;
  std::int64_t total_ = 0;
  std::unique_ptr<platform::StoreDirectory> store_;
  // Declared before the writers, whose threads report to it until they end.
  Settlements settlements_;
  std::unique_ptr<FileWriters> writers_;
  // Whole small files read and checked, not yet handed to the writers: they go together (one
  // lock, one wake-up per writer), at the latest before this thread would wait for the peer,
  // before any other file is handed over and at the end.
  std::vector<FileWriters::Handed> ready_;
  std::int64_t readyBytes_ = 0;
  std::int64_t received_ = 0;
  int shown_ = 0;
  SpeedMeter speed_{0};
  std::string fileEnd_;  // a file end's payload; its room kept from file to file
  // A small file's hash starts as a copy of a fresh one: no state allocated per file.
  const platform::ContentHash freshHash_;
  platform::ContentHash smallHash_;
  TransferReason reason_ = TransferReason::kNone;
  std::int32_t handled_ = 0;  // files stored or held
};

// As the plain receiver moves the bar: at every 20,480-byte block boundary of the file.
void LinkReceive::Moved(std::int64_t from, std::int64_t to, std::int64_t size) {
  constexpr std::int64_t kBlock = 20480;
  const std::int64_t fileStart = received_ - from;
  received_ = fileStart + to;
  if (total_ > 0) {
    for (std::int64_t mark = (from / kBlock + 1) * kBlock;; mark += kBlock) {
      const std::int64_t at = std::min(mark, size);
      if (at > to) break;
      const int percent = TransferPercent(fileStart + at, total_);
      if (percent != shown_) {
        shown_ = percent;
        events_.Progress(percent);
      }
      if (at == size) break;
    }
  }
  if (const std::optional<int> kb = speed_.Due(platform::GetTickCount(), received_))
    events_.Status(
        platform::FillIn(i18n::Tr("Transfer", "Receiving (%1 kb/sec)"), {std::to_string(*kb)}));
}

bool LinkReceive::ReadOffer() {
  Frame type;
  std::string payload;  // its room kept from entry to entry, as the two texts' below
  std::string directory;
  std::string name;
  for (;;) {
    if (!channel_->Receive(type, payload)) return false;
    PayloadReader reader(payload);
    if (type == Frame::kOfferEnd) {
      total_ = static_cast<std::int64_t>(reader.U64());
      return reader.ok();
    }
    if (type != Frame::kEntry) continue;
    const std::uint8_t kind = reader.U8();
    const std::int64_t size = static_cast<std::int64_t>(reader.U64());
    directory.assign(reader.TextView());
    name.assign(reader.TextView());
    if (!reader.ok()) return false;
    Utf8ToAnsi(directory);
    Utf8ToAnsi(name);
    if (kind == 0) {
      // Every folder entry names all the levels above it: each level is made once.
      for (std::string& level : ReceivedDirectoryLevels(directory, false))
        if (levelsSeen_.insert(level).second) {
          // Made as it comes when nobody is asked first: beside the sender writing the rest of
          // the offer and this thread reading it, as the plain receiver makes each folder as its
          // message comes.
          if (folders_) folders_->Add(level);
          else if (early_ && store_ && store_->MakeDirectory(level)) madeEmpty_.insert(level);
          directories_.push_back(std::move(level));
        }
    } else {
      entries_.push_back(Entry{ReceivedFilePath(directory, name, false), size, {}});
    }
  }
}

bool LinkReceive::Asks() const {
  return events_.ConsentWanted() && !(paired_ && paired_->alwaysAccept);
}

bool LinkReceive::Consent() {
  if (!Asks()) return true;
  AnswerWait<bool> wait;
  std::stop_source withdraw;
  events_.AskConsent(ConsentRequest{r_.peer, total_, withdraw.get_token(), r_.whenNameTaken}, wait.Reply());
  return wait.Wait(socket_, r_.stop, withdraw).value_or(false) && !r_.stop.stop_requested();
}

void LinkReceive::OpenStore() {
  if (r_.storeRoot == platform::DefaultStoreDirectory())
    platform::MakeDirectories(r_.storeRoot, platform::kStoreDirectoryMode);
  store_ = r_.openStore ? r_.openStore(r_.storeRoot) : platform::StoreDirectory::Open(r_.storeRoot);
  if (store_) store_->KeepBothNames(r_.whenNameTaken == NameTaken::kKeepBoth);
}

void LinkReceive::MakeFolders() {
  if (!store_) return;
  if (!early_)
    for (const std::string& level : directories_) store_->MakeDirectory(level);
  writers_ = std::make_unique<FileWriters>(*store_, FileWriters::DefaultThreads());
}

// Each folder of the offer is listed once, and only the names it holds are opened: a folder
// that does not exist yet (the folders are made after the holds), or that this transfer has just
// made, holds nothing.
bool LinkReceive::SendHolds() {
  std::string listedFolder;
  bool listed = false;
  std::vector<std::string> listing;
  std::unordered_set<std::string> names;
  for (std::size_t i = 0; i < entries_.size() && store_; ++i) {
    Entry& e = entries_[i];
    if (e.relative.empty()) continue;
    const std::size_t slash = e.relative.rfind('/');
    const bool top = slash == std::string::npos;
    const std::string folder = top ? std::string() : e.relative.substr(0, slash);
    const std::string leaf = top ? e.relative : e.relative.substr(slash + 1);
    if (!listed || folder != listedFolder) {
      listed = true;
      listedFolder = folder;
      names.clear();
      if (madeEmpty_.count(folder) == 0 && store_->ListFileNames(folder, listing))
        names.insert(listing.begin(), listing.end());
    }
    HoldKind kind = HoldKind::kWhole;
    int fd = names.count(leaf) > 0 ? store_->OpenExisting(e.relative) : -1;
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_size != e.size)) {
      ::close(fd);
      fd = -1;
    }
    if (fd < 0 && names.count(leaf + ".part") > 0) {
      kind = HoldKind::kPart;
      e.partRelative = e.relative + ".part";
      fd = store_->OpenExisting(e.partRelative);
      if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_size <= 0 || st.st_size > e.size)) {
        ::close(fd);
        fd = -1;
      }
      if (fd < 0) e.partRelative.clear();
    }
    if (fd < 0) continue;
    platform::ContentHash hash;
    const std::int64_t length = platform::HashFileRange(fd, 0, st.st_size, hash);
    ::close(fd);
    if (length != st.st_size) {
      e.partRelative.clear();
      continue;
    }
    if (!channel_->Send(Frame::kHold, PayloadWriter()
                                          .U32(static_cast<std::uint32_t>(i))
                                          .U8(static_cast<std::uint8_t>(kind))
                                          .U64(static_cast<std::uint64_t>(length))
                                          .Text(hash.Digest())
                                          .bytes()))
      return false;
    if (kind == HoldKind::kWhole) Moved(0, length, length);
  }
  // Out at once: the sender begins while the folders are made.
  return channel_->Send(Frame::kHoldsEnd) && channel_->Flush();
}

std::size_t LinkReceive::ReadBody(char* buffer, std::size_t length) {
  // A record carries at most 16 KiB: a buffer is filled from several.
  std::size_t filled = 0;
  while (filled < length) {
    const ssize_t read = channel_->ReadRaw(buffer + filled, length - filled);
    if (read <= 0) break;
    filled += static_cast<std::size_t>(read);
  }
  return filled;
}

bool LinkReceive::Settle(bool ack) {
  for (const auto& [index, status] : settlements_.Take()) {
    Entry& e = entries_[index];
    if (status == AckStatus::kStored) {
      ++handled_;
      // The old part is now inside the new file: it goes, so no stale NAME.part stays beside.
      if (e.resumed && !e.partRelative.empty()) store_->RemoveExisting(e.partRelative);
    } else {
      Trace("Not stored: " + e.relative +
            (status == AckStatus::kMismatch ? ": its content did not match the sender's hash"
                                            : ": it could not be written"));
      if (reason_ == TransferReason::kNone || status == AckStatus::kMismatch)
        reason_ = status == AckStatus::kMismatch ? TransferReason::kNotVerified
                                                 : TransferReason::kFilePassedOver;
      received_ -= e.arrived;
    }
    if (ack && !channel_->Send(Frame::kAck, PayloadWriter()
                                                .U32(index)
                                                .U8(static_cast<std::uint8_t>(status))
                                                .bytes()))
      return false;
  }
  return true;
}

bool LinkReceive::ReceiveSmall(std::uint32_t index, std::int64_t length) {
  Entry& e = entries_[index];
  std::vector<char> body(static_cast<std::size_t>(length));
  const std::size_t filled = ReadBody(body.data(), body.size());
  if (filled < body.size()) {
    // What arrived stays as NAME.part.
    body.resize(filled);
    HandOver();
    if (filled > 0) writers_->Write(e.relative, std::move(body), false);
    return false;
  }
  platform::ContentHash& hash = smallHash_;
  hash = freshHash_;
  hash.Update(body.data(), body.size());
  Moved(0, length, length);
  e.arrived = length;
  Frame type;
  std::string& end = fileEnd_;
  if (!channel_->Receive(type, end) || type != Frame::kFileEnd) return false;
  PayloadReader endReader(end);
  const bool verified = endReader.TextView() == hash.Digest() && endReader.ok();
  settlements_.Handed();
  readyBytes_ += length;
  ready_.push_back({e.relative, std::move(body), verified, [this, index, verified](bool stored) {
                      settlements_.Add(index, stored     ? AckStatus::kStored
                                              : verified ? AckStatus::kNotStored
                                                         : AckStatus::kMismatch);
                    }});
  if (ready_.size() < kHandOverFiles && readyBytes_ < kHandOverBytes) return true;
  HandOver();
  return Settle(true);
}

void LinkReceive::HandOver() {
  if (ready_.empty()) return;
  writers_->WriteAll(ready_);
  readyBytes_ = 0;
}

// Bodies go to the writers: a small one whole, a larger one in pieces as it arrives, hashed on
// the writer as it is written; this thread only reads and decrypts. The acknowledgements follow
// as the writers settle the files, so they may come in another order than the files.
bool LinkReceive::ReceiveFile(const std::string& payload) {
  PayloadReader reader(payload);
  const std::uint32_t index = reader.U32();
  const std::int64_t offset = static_cast<std::int64_t>(reader.U64());
  const std::int64_t length = static_cast<std::int64_t>(reader.U64());
  if (!reader.ok() || index >= entries_.size() || length < 0 || offset < 0) return false;
  Entry& e = entries_[index];
  const bool storable = writers_ && !e.relative.empty();
  if (storable && offset == 0 && length <= kWrittenAsideMaxBytes)
    return ReceiveSmall(index, length);
  // Files reach the writers in the order they came (a name sent twice ends with its last).
  HandOver();
  // A resume reads and then replaces what the store holds under the name: what the writers
  // still have of that folder goes first.
  if (storable && offset > 0) writers_->WaitForFolderOf(e.relative);
  std::unique_ptr<platform::OutputFile> out = storable ? store_->CreateFile(e.relative) : nullptr;
  platform::ContentHash hash;
  if (out && offset > 0) {
    // The part held comes into the new file from this disk, hashed again as it is copied, so
    // that a byte that changed since it was announced makes the whole file fail its check.
    const int part = e.partRelative.empty() ? -1 : store_->OpenExisting(e.partRelative);
    std::vector<char> buffer(kChunk);
    std::int64_t copied = 0;
    while (part >= 0 && copied < offset) {
      const ssize_t got = ::pread(part, buffer.data(),
                                  static_cast<std::size_t>(std::min<std::int64_t>(
                                      offset - copied, kChunk)),
                                  copied);
      if (got <= 0) break;
      hash.Update(buffer.data(), static_cast<std::size_t>(got));
      if (out->Write(buffer.data(), static_cast<std::size_t>(got)) !=
          static_cast<std::size_t>(got))
        break;
      copied += got;
    }
    if (part >= 0) ::close(part);
    if (copied != offset) out.reset();
    e.resumed = true;
  }
  // The part held counts as arrived, as the sender counts it as gone.
  if (offset > 0) Moved(0, offset, offset + length);
  CheckedFile* checked = nullptr;
  if (out) {
    auto file = std::make_unique<CheckedFile>(std::move(out), hash, settlements_, index);
    checked = file.get();
    writers_->BeginBody(e.relative, std::move(file), offset + length);
  }
  std::vector<char> discard;
  std::int64_t done = 0;
  while (done < length) {
    FileWriters::Piece piece;
    if (checked) {
      piece.bytes = writers_->TakeBuffer();
    } else {
      if (discard.empty()) discard.resize(kChunk);
      piece.bytes = std::move(discard);
    }
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(length - done, piece.bytes.size()));
    const std::size_t got = ReadBody(piece.bytes.data(), want);
    piece.size = got;
    done += static_cast<std::int64_t>(got);
    e.arrived = offset + done;
    if (checked) writers_->AddPiece(std::move(piece));
    else discard = std::move(piece.bytes);
    if (got < want) {
      // What arrived stays as NAME.part.
      if (checked) writers_->EndBody(false);
      return false;
    }
    Moved(offset + done - static_cast<std::int64_t>(want), offset + done, offset + length);
  }
  Frame type;
  std::string end;
  const bool ended = channel_->Receive(type, end) && type == Frame::kFileEnd;
  PayloadReader endReader(end);
  const std::string digest = endReader.Text();
  if (checked) {
    if (ended && endReader.ok()) checked->Expect(digest);
    settlements_.Handed();
    writers_->EndBody(ended);
  } else if (ended) {
    settlements_.Handed();
    settlements_.Add(index, AckStatus::kNotStored);
  }
  return ended && Settle(true);
}

TransferOutcome LinkReceive::Transfer() {
  const bool refused = r_.link.pairedOnly() && !paired_;
  early_ = !refused && !Asks();
  if (early_) {
    OpenStore();
    if (store_)
      if (std::unique_ptr<platform::StoreDirectory> own = store_->Another())
        folders_ = std::make_unique<FolderMaker>(std::move(own));
  }
  const bool offered = ReadOffer();
  if (folders_) {
    madeEmpty_ = folders_->Finish();
    folders_.reset();
  }
  if (!offered) return Lost();
  if (refused) {
    channel_->Send(Frame::kAnswer, PayloadWriter().U8(0).bytes());
    channel_->Flush();
    tls_->Close();
    events_.Status(i18n::Tr("Transfer", "Transfer not accepted."));
    events_.Error(platform::FillIn(i18n::Tr("Transfer",
                                            "Refused a transfer from %1: it is not paired with "
                                            "this computer, and only paired computers may send."),
                                   {r_.peer}));
    return Result(TransferEnd::kFailed, TransferReason::kPlainRefused);
  }
  if (!Consent()) {
    channel_->Send(Frame::kAnswer, PayloadWriter().U8(0).bytes());
    channel_->Flush();
    tls_->Close();
    events_.Status(i18n::Tr("Transfer", "Transfer not accepted."));
    return Result(TransferEnd::kFailed, TransferReason::kDeclined);
  }
  if (!channel_->Send(Frame::kAnswer, PayloadWriter().U8(1).bytes())) return Lost();
  speed_ = SpeedMeter(platform::GetTickCount());
  if (!early_) OpenStore();
  if (!SendHolds()) return Lost();
  MakeFolders();
  Frame type;
  std::string payload;
  for (;;) {
    if (!channel_->Receive(type, payload)) return Lost();
    if (type == Frame::kDone) break;
    if (type == Frame::kFile && !ReceiveFile(payload)) return Lost();
  }
  HandOver();
  if (writers_) writers_->WaitForAll();
  if (!Settle(true)) return Lost();
  channel_->Send(Frame::kSummary, PayloadWriter().U32(static_cast<std::uint32_t>(handled_)).bytes());
  channel_->Flush();
  tls_->Close();
  AwaitPeerClose(socket_, std::chrono::milliseconds(2000), false);
  if (reason_ == TransferReason::kNone) {
    if (total_ == 0) events_.Progress(100);
    events_.Status(i18n::Tr("Transfer", "Receiving complete."));
    return Result(TransferEnd::kComplete, TransferReason::kNone);
  }
  events_.FailureStatus(i18n::Tr("Transfer", "Some files may not received."));
  return Result(TransferEnd::kPartial, reason_);
}

TransferOutcome LinkReceive::Run() {
  ApplyLinkOptions(socket_, r_.timeouts);
  std::string error;
  tls_ = platform::TlsSession::Handshake(socket_, platform::TlsSession::Role::kServer,
                                         r_.link.identity().tls(), true, &error);
  if (!tls_) {
    Trace("Secure link from " + r_.peer + " failed: " + error);
    return Result(TransferEnd::kFailed, TransferReason::kLinkFailed);
  }
  const std::string fingerprint = tls_->PeerFingerprint();
  summary_.secure = true;
  summary_.fingerprint = fingerprint;
  paired_ = r_.link.trust().ByFingerprint(fingerprint);
  channel_ = std::make_unique<FrameChannel>(*tls_);
  channel_->WakeFor(this, r_.timeouts.idle);
  Frame type;
  std::string payload;
  if (!channel_->Receive(type, payload) || type != Frame::kHello) return Lost();
  PayloadReader hello(payload);
  const auto purpose = static_cast<Purpose>(hello.U8());
  const std::string peerName = hello.Text();
  if (!channel_->Send(Frame::kHello, PayloadWriter().U8(0).Text(r_.link.ownName()).bytes()) ||
      !channel_->Flush())
    return Lost();
  if (purpose == Purpose::kPair) {
    const PairingResult result = RunPairing(*channel_, r_.link, events_, r_.peer, peerName,
                                            fingerprint, socket_, r_.stop);
    tls_->Close();
    events_.Status(
        result.hereSaid && result.thereSaid
            ? platform::FillIn(i18n::Tr("Transfer", "Paired with %1"), {result.peer.name})
            : i18n::Tr("Transfer", "Not paired."));
    return Result(TransferEnd::kAddress, TransferReason::kNone);
  }
  const std::optional<TrustedPeer> expected = r_.link.trust().ByAddress(r_.peer);
  if (expected && !paired_) {
    tls_->Close();
    events_.Status("");
    events_.Error(MismatchText(expected->name, r_.peer));
    return Result(TransferEnd::kFailed, TransferReason::kPeerMismatch);
  }
  if (paired_) {
    summary_.paired = true;
    summary_.peerName = paired_->name;
    r_.link.trust().Seen(fingerprint, r_.peer);
  }
  events_.LinkStarted(Side::kReceive, r_.peer,
                      LinkInfo{true, summary_.paired, summary_.peerName, fingerprint,
                               tls_->KernelSend()});
  return Transfer();
}

}  // namespace

PairingResult RunPairing(FrameChannel& channel, SecureLink& link, Events& events,
                         const std::string& address, const std::string& peerName,
                         const std::string& peerFingerprint, int socket,
                         const std::stop_token& stop) {
  PairingResult result;
  result.code = PairingCode(link.Fingerprint(), peerFingerprint);
  using Answer = std::pair<bool, std::string>;
  AnswerWait<Answer> wait;
  std::stop_source withdraw;
  const auto reply = wait.Reply();
  events.AskPairing(
      PairingRequest{address, peerName, result.code, peerFingerprint, withdraw.get_token()},
      [reply](bool accept, const std::string& name) { reply(Answer{accept, name}); });
  const std::optional<Answer> answer = wait.Wait(socket, stop, withdraw);
  result.hereSaid = answer && answer->first;
  if (!channel.Send(Frame::kAnswer, PayloadWriter().U8(result.hereSaid ? 1 : 0).bytes()) ||
      !channel.Flush())
    return result;
  Frame type;
  std::string payload;
  while (channel.Receive(type, payload)) {
    if (type != Frame::kAnswer) continue;
    result.thereSaid = PayloadReader(payload).U8() == 1;
    break;
  }
  if (!result.hereSaid || !result.thereSaid) return result;
  result.peer.name = answer->second.empty() ? peerName : answer->second;
  if (result.peer.name.empty()) result.peer.name = address;
  result.peer.fingerprint = peerFingerprint;
  result.peer.addresses = {address};
  // A name another computer holds gets the address after it.
  if (!link.trust().Add(result.peer)) {
    result.peer.name += " (" + address + ")";
    if (!link.trust().Add(result.peer)) result.thereSaid = false;
  }
  return result;
}

TransferOutcome ReceiveOverLink(int socket, const LinkReception& reception) {
  return LinkReceive(socket, reception).Run();
}

}  // namespace transfer::secure
