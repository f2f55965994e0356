#pragma once
// The files of a send list opened, measured and (when small) read by a few threads ahead of the
// sending one, which takes them in the list's order: a run of small files then costs the sending
// thread a copy and its share of a send each, while their opens, stats, reads and closes, and the
// making of their headers, happen on the others at the same time.
//
// Each file is taken as the sending thread took it itself: opened relative to its folder (else
// by its whole path), measured from the open file (FileSize of the path when it would not open),
// and a file of at most kSmallBytes read with one call of size + 1 bytes, the byte past the end
// telling whether it grew. A larger file is left open for the sending thread to move. At most
// kWindow files are ahead of the sending thread at a time, so the memory they hold stays below
// kWindow * (kSmallBytes + 1) bytes plus their headers, whatever the list's length.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_reader.h"
#include "transfer/send_list.h"

namespace transfer {

class ReadAhead {
 public:
  static constexpr std::int64_t kSmallBytes = 64 * 1024;
  static constexpr std::size_t kWindow = 128;

  struct File {
    platform::FileReader reader;  // open, unless it would not open
    std::int64_t size = -1;       // -1: vanished, unreadable or a folder now
    std::string header;           // the file message's header text (empty: not expressible)
    std::string path;             // the device path, for the list of files passed over
    bool read = false;            // `data` holds the content: `have` bytes of `size` + 1 asked
    std::vector<char> data;
    std::size_t have = 0;
  };

  // `threads` readers for `list`, which outlives this object.
  ReadAhead(const SendList& list, int threads);
  // Stops the readers (a file being read is finished first) and joins them.
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // File `i` of the list, once it is ready; taken for i = 0, 1, 2, ... in turn.
  std::unique_ptr<File> Take(std::size_t i);

  // Readers a sender runs on this machine.
  static int DefaultThreads();

 private:
  void Run();
  std::unique_ptr<File> Prepare(std::size_t i, platform::FolderHandle& handle,
                                SendList::Folder& folder, bool& opened) const;

  bool RoomForBatch() const { return next_ + kWindow / 4 <= taken_ + kWindow; }
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  const SendList& list_;
  std::mutex mutex_;
  std::condition_variable ready_;  // a file became ready
  std::condition_variable room_;   // the sending thread took one
  std::vector<std::unique_ptr<File>> slots_;  // file i in slot i % kWindow
  std::size_t next_ = 0;                      // the next file a reader takes on
  std::size_t taken_ = 0;                     // files the sending thread has taken
  std::size_t waitingFor_ = kNone;  // the file the sending thread waits for
  int readersWaiting_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace transfer
