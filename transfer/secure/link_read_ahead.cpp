#include "transfer/secure/link_read_ahead.h"

#include <algorithm>
#include <utility>

#include "platform/content_hash.h"
#include "platform/file_reader.h"
#include "transfer/read_ahead.h"

namespace transfer::secure {

namespace {

// Pieces that may wait, whatever their size: many empty files cost no content bytes.
constexpr std::size_t kAheadPieces = 8192;
// A waiting connection thread is woken once this many pieces (or a full piece's bytes) wait, or
// the reading must wait itself or is done, not at every piece: a wake-up costs the reading more
// than a small file's open and read, and the connection thread frames a run of small files at
// once. So what was read waits behind at most this many further small files being read.
constexpr std::size_t kWakePieces = 64;

// Opens the files of the send list relative to their folder, which stays open while its files
// come, so a file costs no walk along its whole path; by the whole path where that cannot be
// done.
class Opener {
 public:
  explicit Opener(const SendList& list) : list_(list) {}
  bool Open(platform::FileReader& file, std::size_t i) {
    if (!opened_ || list_.folder(i) != folder_) {
      opened_ = true;
      folder_ = list_.folder(i);
      handle_.Open(list_.prefix(i));
    }
    const std::string name(list_.name(i));
    return file.OpenIn(handle_, name) || file.Open(list_.prefix(i) + name);
  }

 private:
  const SendList& list_;
  bool opened_ = false;
  SendList::Folder folder_ = 0;
  platform::FolderHandle handle_;
};

}  // namespace

ReadAhead::ReadAhead(const SendList& list, std::vector<FileToRead> files, std::stop_token stop,
                     unsigned threads)
    : list_(list), files_(std::move(files)), outer_(std::move(stop)) {
  // More threads than batches only wait.
  const std::size_t batches = (files_.size() + kBatchFiles - 1) / kBatchFiles;
  const std::size_t wanted = std::min<std::size_t>(std::max(threads, 1u), batches);
  threads_.reserve(wanted);
  for (std::size_t t = 0; t < wanted; ++t)
    threads_.emplace_back([this](std::stop_token own) { Run(own); });
}

ReadAhead::~ReadAhead() {
  for (std::jthread& thread : threads_) thread.request_stop();
  threads_.clear();
}

unsigned ReadAhead::DefaultThreads() {
  return std::max(1u, SmallFileReadAhead::DefaultThreads());
}

bool ReadAhead::Next(ReadPiece& piece) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (head_ < claimed_) {
      Batch& first = batches_.front();
      if (!first.pieces.empty()) {
        piece = std::move(first.pieces.front());
        first.pieces.pop_front();
        --count_;
        waiting_ -= piece.bytes.size();
        if (putting_ > 0) room_.notify_all();
        return true;
      }
      // After a stop a batch may be done short: nothing behind it may come then.
      if (first.done && !stopped_) {
        batches_.pop_front();
        ++head_;
        // The thread of the new first batch may go on whatever the others hold.
        if (putting_ > 0) room_.notify_all();
        continue;
      }
    }
    if (head_ * kBatchFiles >= files_.size() || stopped_) return false;
    taking_ = true;
    readable_.wait(lock);
    taking_ = false;
  }
}

void ReadAhead::GiveBack(std::vector<char> bytes) {
  if (bytes.size() != kPieceBytes) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (free_.size() < kAheadBytes / kPieceBytes) free_.push_back(std::move(bytes));
}

std::vector<char> ReadAhead::TakeBuffer(std::size_t size) {
  if (size == kPieceBytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!free_.empty()) {
      std::vector<char> buffer = std::move(free_.back());
      free_.pop_back();
      return buffer;
    }
  }
  return std::vector<char>(size);
}

bool ReadAhead::Put(std::uint64_t batch, ReadPiece piece, const std::stop_token& stop) {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::size_t bytes = piece.bytes.size();
  // The first batch's thread may always put into an empty batch: Next waits for nothing else,
  // so the threads of later batches, holding all the room, cannot hold it up.
  const auto room = [&] {
    return count_ == 0 || (batch == head_ && BatchOf(batch).pieces.empty()) ||
           (count_ < kAheadPieces && waiting_ + bytes <= kAheadBytes);
  };
  if (!room()) {
    // What waits must reach the connection thread before the reading waits for it.
    if (taking_) readable_.notify_all();
    ++putting_;
    room_.wait(lock, stop, room);
    --putting_;
  }
  if (stop.stop_requested() || outer_.stop_requested()) return false;
  Batch& mine = BatchOf(batch);
  waiting_ += bytes;
  ++count_;
  mine.pieces.push_back(std::move(piece));
  if (taking_ && batch == head_ && (mine.pieces.size() >= kWakePieces || bytes >= kPieceBytes))
    readable_.notify_all();
  return true;
}

bool ReadAhead::ReadFile(std::uint64_t batch, std::uint32_t index,
                         const platform::FileReader& file, const std::stop_token& stop) {
  const FileToRead& f = files_[index];
  platform::ContentHash hash;
  std::int64_t offset = 0;
  if (f.held && f.held->length <= f.size) {
    const std::int64_t length = f.held->length;
    platform::ContentHash prefix;
    if (platform::HashFileRange(file.fd(), 0, length, prefix) == length &&
        prefix.Digest() == f.held->hash) {
      if (f.held->kind == HoldKind::kWhole && length == f.size) {
        ReadPiece held;
        held.kind = ReadPiece::Kind::kHeld;
        held.index = index;
        return Put(batch, std::move(held), stop);
      }
      if (f.held->kind == HoldKind::kPart) {
        hash = prefix;
        offset = length;
      }
    }
  }
  const std::int64_t length = f.size - offset;
  std::int64_t done = 0;
  bool first = true;
  do {
    if (stop.stop_requested() || outer_.stop_requested()) return false;
    ReadPiece piece;
    piece.kind = ReadPiece::Kind::kBody;
    piece.index = index;
    piece.offset = offset;
    piece.length = length;
    piece.first = first;
    first = false;
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(length - done, kPieceBytes));
    piece.bytes = TakeBuffer(want);
    std::size_t filled = 0;
    while (filled < want) {
      const ssize_t got = file.ReadAt(piece.bytes.data() + filled, want - filled,
                                      offset + done + static_cast<std::int64_t>(filled));
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    if (filled < want) {
      // The file gave out under the send: the announced length can no longer be kept.
      piece.kind = ReadPiece::Kind::kGaveOut;
      piece.bytes.clear();
      Put(batch, std::move(piece), stop);
      return false;
    }
    hash.Update(piece.bytes.data(), want);
    done += static_cast<std::int64_t>(want);
    if (done == length) {
      piece.last = true;
      piece.hash = hash.Digest();
    }
    if (!Put(batch, std::move(piece), stop)) return false;
  } while (done < length);
  return true;
}

bool ReadAhead::PutUnreadable(std::uint64_t batch, std::uint32_t index,
                              const std::stop_token& stop) {
  ReadPiece unreadable;
  unreadable.kind = ReadPiece::Kind::kUnreadable;
  unreadable.index = index;
  return Put(batch, std::move(unreadable), stop);
}

bool ReadAhead::ReadSmall(std::uint64_t batch, std::uint32_t index,
                          const platform::FileReader& file, const std::stop_token& stop) {
  const std::size_t size = static_cast<std::size_t>(files_[index].size);
  ReadPiece piece;
  piece.kind = ReadPiece::Kind::kBody;
  piece.index = index;
  piece.length = files_[index].size;
  piece.first = true;
  piece.last = true;
  // One read of size + 1 bytes takes the body and the end-of-file probe at once: a file that
  // gives exactly the size offered, no more, is at its end and has that size still, which is
  // what a look at the open file would have told. Anything else (shorter, longer, a folder, an
  // error) leaves it out as unreadable, before any of it is announced.
  piece.bytes.resize(size + 1);
  if (file.ReadAt(piece.bytes.data(), size + 1, 0) != static_cast<ssize_t>(size))
    return PutUnreadable(batch, index, stop);
  piece.bytes.resize(size);
  platform::ContentHash hash;
  hash.Update(piece.bytes.data(), size);
  piece.hash = hash.Digest();
  return Put(batch, std::move(piece), stop);
}

void ReadAhead::Run(const std::stop_token& stop) {
  Opener opener(list_);
  bool going = true;
  while (going) {
    std::uint64_t batch = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (claimed_ * kBatchFiles >= files_.size()) return;
      batch = claimed_++;
      batches_.emplace_back();
    }
    const std::size_t end = std::min<std::size_t>((batch + 1) * kBatchFiles, files_.size());
    for (std::uint32_t i = static_cast<std::uint32_t>(batch * kBatchFiles); going && i < end;
         ++i) {
      if (files_[i].size < 0) continue;  // not offered
      platform::FileReader file;
      if (files_[i].size < static_cast<std::int64_t>(kPieceBytes) && !files_[i].held) {
        going = opener.Open(file, i) ? ReadSmall(batch, i, file, stop)
                                     : PutUnreadable(batch, i, stop);
        continue;
      }
      platform::FileAttributes attributes;
      const bool open = opener.Open(file, i) && file.Attributes(attributes) &&
                        !attributes.directory && attributes.size == files_[i].size;
      if (!open) {
        going = PutUnreadable(batch, i, stop);
      } else {
        if (files_[i].size > static_cast<std::int64_t>(kPieceBytes)) file.AdviseOnePass();
        going = ReadFile(batch, i, file, stop);
      }
    }
    // A file that gave out ends this thread's reading, and the send ends there; a stop ends
    // everything.
    std::lock_guard<std::mutex> lock(mutex_);
    BatchOf(batch).done = true;
    if (stop.stop_requested() || outer_.stop_requested()) stopped_ = true;
    if (taking_ && (batch == head_ || stopped_)) readable_.notify_all();
  }
}

}  // namespace transfer::secure
