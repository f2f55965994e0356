#pragma once
// The small files of a send list opened and read ahead of the sending thread, by a few threads
// of their own, each file with its header ready in front of it; the sending thread takes them in
// list order, so the stream is the one a single thread would write.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/file_reader.h"
#include "transfer/send_list.h"

namespace transfer {

// Opens the files of a send list relative to their folder, which stays open while the files
// come from it, so a file costs no walk along its whole path; by the whole path where that
// cannot be done.
class ListFileOpener {
 public:
  bool Open(platform::FileReader& file, const SendList& list, std::size_t i);

 private:
  bool opened_ = false;
  SendList::Folder folder_ = 0;
  platform::FolderHandle handle_;
};

// A file of the list as read ahead. `ready`: it held exactly the size the walk found, and
// `bytes` is its file message (header and body) as it goes on the wire. Otherwise (a file
// larger than the read-ahead takes, not measured by the walk, changed, gone or unreadable since,
// or a name no header can carry) the sending thread measures and sends it itself.
struct AheadFile {
  bool ready = false;
  std::int64_t size = 0;
  std::string_view bytes;
};

class SmallFileReadAhead {
 public:
  // Reads ahead the files of `list` that the walk found to hold at most `largest` bytes, at most
  // `window` files past the one last taken, on `threads` threads; with none, each file is read
  // when it is taken, on the taking thread. Memory: `window` buffers of at most a header and
  // `largest` + 1 bytes each.
  SmallFileReadAhead(const SendList& list, std::int64_t largest, unsigned threads,
                     std::size_t window);
  // Stops the readers and waits for them.
  ~SmallFileReadAhead();
  SmallFileReadAhead(const SmallFileReadAhead&) = delete;
  SmallFileReadAhead& operator=(const SmallFileReadAhead&) = delete;

  // The next file of the list, in order from the first; waits until it has been read. What it
  // returns stays valid until the next Take.
  AheadFile Take();

  // The number of threads that suits this machine for reading ahead.
  static unsigned DefaultThreads();

 private:
  struct Slot {
    // The index + 1 of the file whose reading has ended in this slot; 0 before the first.
    std::atomic<std::uint64_t> filled{0};
    std::unique_ptr<char[]> buffer;
    std::size_t capacity = 0;
    std::size_t length = 0;
    bool ready = false;
  };

  void Reader();
  // Reads file `i` into `slot`, with `opener` for the folders.
  void Read(std::size_t i, Slot& slot, ListFileOpener& opener) const;

  const SendList& list_;
  const std::int64_t largest_;
  std::vector<Slot> slots_;
  // The next file a reader takes up.
  std::atomic<std::uint64_t> next_{0};
  // How many files the sending thread has taken and is done with: a reader may fill the slot of
  // file i once i < released_ + window.
  std::atomic<std::uint64_t> released_{0};
  std::atomic<bool> stopping_{false};
  std::size_t taken_ = 0;  // the sending thread's own count
  ListFileOpener inlineOpener_;
  std::vector<std::jthread> readers_;
};

}  // namespace transfer
