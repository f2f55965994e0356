#pragma once
// The sending end's reading, on a few threads of its own ahead of the connection: each file of
// the send is opened (relative to its folder, which stays open while its files come), checked
// against what the receiver holds, read and hashed, and handed over in pieces, in send order, so
// that the connection's thread only frames, encrypts and writes. The threads take up runs of
// consecutive files in turn. At most kAheadBytes of file content wait (and a piece more).
#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "transfer/secure/link_frames.h"
#include "transfer/send_list.h"

namespace platform {
class FileReader;
}  // namespace platform

namespace transfer::secure {

// What the receiver said it holds of one file.
struct Held {
  HoldKind kind{};
  std::int64_t length = 0;
  std::string hash;
};

// One file as the read-ahead takes it: the size offered (negative: not offered, left out) and
// what the receiver holds of it.
struct FileToRead {
  std::int64_t size = -1;
  std::optional<Held> held;
};

struct ReadPiece {
  enum class Kind {
    kUnreadable,  // it could not be opened, or its size is not the one offered: not sent
    kHeld,        // the receiver holds it whole and identical: nothing of it goes
    kBody,        // bytes of its body (see below)
    kGaveOut,     // it ended before the size offered, in the middle of its body
  };
  Kind kind = Kind::kUnreadable;
  std::uint32_t index = 0;
  // kBody: the body goes from `offset` (behind a part the receiver holds, hashed already) for
  // `length` bytes; `first` on the first piece of a body, `last` with the whole file's hash.
  std::int64_t offset = 0;
  std::int64_t length = 0;
  bool first = false;
  bool last = false;
  std::vector<char> bytes;
  std::string hash;
};

class ReadAhead {
 public:
  // Content that may wait for the connection; a piece holds at most kPieceBytes.
  static constexpr std::size_t kAheadBytes = 16 * 1024 * 1024;
  static constexpr std::size_t kPieceBytes = 256 * 1024;
  // Files a reading thread takes up at a time: runs of consecutive files share their folder.
  static constexpr std::size_t kBatchFiles = 64;

  // Starts reading `files` (by index into `list`, which outlives this) on `threads` threads
  // (at least one). `stop` ends the reading.
  ReadAhead(const SendList& list, std::vector<FileToRead> files, std::stop_token stop,
            unsigned threads = DefaultThreads());
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The next piece, in send order; false once every file is done (or the reading stopped).
  bool Next(ReadPiece& piece);
  // A piece's buffer, written out, for the reading to fill again.
  void GiveBack(std::vector<char> bytes);

  // The number of reading threads that suits this machine.
  static unsigned DefaultThreads();

 private:
  // The pieces of the files of one run of kBatchFiles, in order, as its thread reads them.
  struct Batch {
    std::deque<ReadPiece> pieces;
    bool done = false;  // its thread has put all it will
  };

  void Run(const std::stop_token& stop);
  // Reads file `index` of batch `batch` into pieces; false when the reading of it must end.
  bool ReadFile(std::uint64_t batch, std::uint32_t index, const platform::FileReader& file,
                const std::stop_token& stop);
  // Reads file `index`, smaller than a piece and not held in any part, in one piece.
  bool ReadSmall(std::uint64_t batch, std::uint32_t index, const platform::FileReader& file,
                 const std::stop_token& stop);
  bool PutUnreadable(std::uint64_t batch, std::uint32_t index, const std::stop_token& stop);
  bool Put(std::uint64_t batch, ReadPiece piece, const std::stop_token& stop);
  Batch& BatchOf(std::uint64_t batch) { return batches_[batch - head_]; }
  std::vector<char> TakeBuffer(std::size_t size);

  const SendList& list_;
  const std::vector<FileToRead> files_;
  std::stop_token outer_;
  std::mutex mutex_;
  // Each side is woken only when the other may be waiting for it: a run of small files costs no
  // wake-up per file.
  std::condition_variable_any readable_;  // pieces came to the first batch, or it is done
  std::condition_variable_any room_;      // room for the reading to go on
  bool taking_ = false;                   // Next waits
  int putting_ = 0;                       // threads waiting in Put
  // Batches head_ .. claimed_ - 1, the first the one Next takes from.
  std::deque<Batch> batches_;
  std::uint64_t head_ = 0;
  std::uint64_t claimed_ = 0;
  std::size_t count_ = 0;    // pieces in all batches
  std::size_t waiting_ = 0;  // content bytes in them
  bool stopped_ = false;     // a thread stopped on request: what is not read yet never comes
  std::vector<std::vector<char>> free_;
  std::vector<std::jthread> threads_;  // last: they start once everything above is there
};

}  // namespace transfer::secure
