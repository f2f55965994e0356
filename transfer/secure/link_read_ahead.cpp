#include "transfer/secure/link_read_ahead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/content_hash.h"
#include "platform/file_reader.h"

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

ReadAhead::ReadAhead(const SendList& list, std::vector<FileToRead> files, std::stop_token stop)
    : list_(list), files_(std::move(files)), outer_(std::move(stop)),
      thread_([this](std::stop_token own) { Run(own); }) {}

ReadAhead::~ReadAhead() {
  thread_.request_stop();
  thread_.join();
}

bool ReadAhead::Next(ReadPiece& piece) {
  std::unique_lock<std::mutex> lock(mutex_);
  taking_ = true;
  readable_.wait(lock, [&] { return !pieces_.empty() || finished_; });
  taking_ = false;
  if (pieces_.empty()) return false;
  piece = std::move(pieces_.front());
  pieces_.pop_front();
  waiting_ -= piece.bytes.size();
  if (putting_) room_.notify_all();
  return true;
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

bool ReadAhead::Put(ReadPiece piece, const std::stop_token& stop) {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::size_t bytes = piece.bytes.size();
  const auto room = [&] {
    return pieces_.empty() ||
           (pieces_.size() < kAheadPieces && waiting_ + bytes <= kAheadBytes);
  };
  if (!room()) {
    // What waits must reach the connection thread before the reading waits for it.
    if (taking_) readable_.notify_all();
    putting_ = true;
    room_.wait(lock, stop, room);
    putting_ = false;
  }
  if (stop.stop_requested() || outer_.stop_requested()) return false;
  waiting_ += bytes;
  pieces_.push_back(std::move(piece));
  if (taking_ && (pieces_.size() >= kWakePieces || waiting_ >= kPieceBytes))
    readable_.notify_all();
  return true;
}

bool ReadAhead::ReadFile(std::uint32_t index, int fd, const std::stop_token& stop) {
  const FileToRead& f = files_[index];
  platform::ContentHash hash;
  std::int64_t offset = 0;
  if (f.held && f.held->length <= f.size) {
    const std::int64_t length = f.held->length;
    platform::ContentHash prefix;
    if (platform::HashFileRange(fd, 0, length, prefix) == length &&
        prefix.Digest() == f.held->hash) {
      if (f.held->kind == HoldKind::kWhole && length == f.size) {
        ReadPiece held;
        held.kind = ReadPiece::Kind::kHeld;
        held.index = index;
        return Put(std::move(held), stop);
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
      const ssize_t got = ::pread(fd, piece.bytes.data() + filled, want - filled,
                                  offset + done + static_cast<std::int64_t>(filled));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    if (filled < want) {
      // The file gave out under the send: the announced length can no longer be kept.
      piece.kind = ReadPiece::Kind::kGaveOut;
      piece.bytes.clear();
      Put(std::move(piece), stop);
      return false;
    }
    hash.Update(piece.bytes.data(), want);
    done += static_cast<std::int64_t>(want);
    if (done == length) {
      piece.last = true;
      piece.hash = hash.Digest();
    }
    if (!Put(std::move(piece), stop)) return false;
  } while (done < length);
  return true;
}

bool ReadAhead::PutUnreadable(std::uint32_t index, const std::stop_token& stop) {
  ReadPiece unreadable;
  unreadable.kind = ReadPiece::Kind::kUnreadable;
  unreadable.index = index;
  return Put(std::move(unreadable), stop);
}

bool ReadAhead::ReadSmall(std::uint32_t index, int fd, const std::stop_token& stop) {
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
  ssize_t got;
  do {
    got = ::pread(fd, piece.bytes.data(), size + 1, 0);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(size)) return PutUnreadable(index, stop);
  piece.bytes.resize(size);
  platform::ContentHash hash;
  hash.Update(piece.bytes.data(), size);
  piece.hash = hash.Digest();
  return Put(std::move(piece), stop);
}

void ReadAhead::Run(const std::stop_token& stop) {
  Opener opener(list_);
  for (std::uint32_t i = 0; i < files_.size(); ++i) {
    if (files_[i].size < 0) continue;  // not offered
    platform::FileReader file;
    if (files_[i].size < static_cast<std::int64_t>(kPieceBytes) && !files_[i].held) {
      if (!(opener.Open(file, i) ? ReadSmall(i, file.fd(), stop) : PutUnreadable(i, stop)))
        break;
      continue;
    }
    platform::FileAttributes attributes;
    const bool open = opener.Open(file, i) && file.Attributes(attributes) &&
                      !attributes.directory && attributes.size == files_[i].size;
    bool going = true;
    if (!open) {
      going = PutUnreadable(i, stop);
    } else {
      if (files_[i].size > static_cast<std::int64_t>(kPieceBytes)) file.AdviseOnePass();
      going = ReadFile(i, file.fd(), stop);
    }
    if (!going) break;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  finished_ = true;
  readable_.notify_all();
}

}  // namespace transfer::secure
