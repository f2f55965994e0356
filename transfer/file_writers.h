#pragma once
// Received files, stored by a few threads beside the one that reads the connection.
//
// A file of a few KiB costs the receiver four calls (create under a temporary name, write,
// close, rename), all of them in the file system, and one thread doing them one file after the
// other is what limits a transfer of many small files. The reading thread hands each small
// file's whole body to a writer instead and goes on with the next message; the writers create,
// write and put the files in place at the same time as each other and as the reading.
//
// A larger body goes the same way in pieces: the reading thread opens the file, hands it over
// (BeginBody), then moves the body from the socket into pipes (or buffers) as it arrives and
// hands each one on (AddPiece) until the body ends (EndBody). The copy into the page cache and
// the file system's allocation of the pages happen on the writer, so receiving never waits on
// them, and several files are written at once. No room is set aside ahead of such a body (it measured
// slower on tmpfs and on ext4).
//
// What the store ends up holding is what storing the messages one by one would give: every file
// of one name goes to the writer that still holds an earlier file of that name, in the order of
// the stream, so a name sent twice ends with its last file; and before the reading thread itself
// touches a folder's names (a folder it creates there) it waits until the writers are done with
// that folder (WaitForFolderOf). Consecutive small files of one folder go to one writer in runs
// (bounded in files and bytes), so the writers seldom meet at one folder's lock; anything else
// goes to the writer holding the fewest jobs.
//
// Memory: small bodies waiting take at most 16 MiB and 16,384 files (about 4 MiB of names and
// bookkeeping, and 2 MiB of slots that keep each name with its writer), finished ones on their
// way back to the reading thread at most 4 MiB, pieces at most 32 of up to 1 MiB each (a pipe
// holds at most its capacity in pages, a buffer is 256 KiB): 58 MiB in all, whatever the sender
// does, and 256 KiB more per writer that meets a file taking no splice (a receiver runs at most
// 16 writers: 62 MiB in all). Small bodies go into files made without a name where the store
// can (CreateUnnamedFile).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/splice_pipe.h"
#include "platform/store_files.h"

namespace transfer {

// Bodies up to this size go to the writers whole; larger ones in pieces as they arrive.
inline constexpr std::int64_t kWrittenAsideMaxBytes = 64 * 1024;
// Bytes of one buffer piece, where a body is not spliced.
inline constexpr std::size_t kPieceBufferBytes = 256 * 1024;

class FileWriters {
 public:
  // `threads` writers, each with a store directory of its own made from `store` (the same
  // directory, not looked up again by its path).
  FileWriters(const platform::StoreDirectory& store, int threads);
  // Stores what was handed over, then ends the writers.
  ~FileWriters();
  FileWriters(const FileWriters&) = delete;
  FileWriters& operator=(const FileWriters&) = delete;

  // Hands over the file `relative` below the store with its body. `whole` false: the body was
  // cut short, so the file is kept as NAME.part as any interrupted file is. Waits while much is
  // still to be written, so that a fast sender cannot fill the memory. Returns Failed() as it
  // stands, so the caller learns of a failure without asking again.
  bool Write(const std::string& relative, std::vector<char> body, bool whole);
  // The same, and `settled` is called on the writer's thread once the file is put in place
  // (true) or could not be (false), before WaitForAll or WaitForFolderOf can return for it.
  using Settled = std::function<void(bool stored)>;
  bool Write(const std::string& relative, std::vector<char> body, bool whole, Settled settled);
  // Several whole small files at once, in their order: the same as a Write of each, with one
  // lock taken and each writer woken once for all of them (a reading thread that has many files
  // ready spends less of its time handing them over). `files` is emptied, its room kept.
  struct Handed {
    std::string relative;
    std::vector<char> body;
    bool whole = false;
    Settled settled;
  };
  bool WriteAll(std::vector<Handed>& files);
  // One piece of a body: a pipe holding its bytes, or a buffer (`bytes`, of which the first
  // `size` are the body's).
  struct Piece {
    std::unique_ptr<platform::SplicePipe> pipe;
    std::vector<char> bytes;
    std::size_t size = 0;
  };
  // Hands over the open file `relative` of `size` bytes, whose body follows in pieces. Until
  // EndBody no other file is handed over.
  void BeginBody(const std::string& relative, std::unique_ptr<platform::OutputFile> file,
                 std::int64_t size);
  // An empty pipe for the next piece (null when no pipe can be made), or a buffer of
  // kPieceBufferBytes; each waits while all the pieces are in the writers' hands.
  std::unique_ptr<platform::SplicePipe> TakePipe();
  std::vector<char> TakeBuffer();
  // The next bytes of the body begun last. A piece that holds nothing is given back.
  void AddPiece(Piece piece);
  // The body begun last has ended: `whole` false when it was cut short, so the file is kept as
  // NAME.part. Returns Failed() as it stands.
  bool EndBody(bool whole);

  // Returns once every file handed over for the folder that holds `relative` (a file or a
  // folder below the store) is stored or has failed.
  void WaitForFolderOf(const std::string& relative);
  // Returns once every file handed over is stored or has failed.
  void WaitForAll();

  // Whether a file handed over could not be put in place whole (cut-short ones not counted:
  // their reader knows already), and the body bytes of the files that could not, cut-short ones
  // included. Read after WaitForAll for the final figures.
  bool Failed();
  std::int64_t UnstoredBytes();

  // How many writers a receiver runs on this machine: two for every three CPUs, 1 to 16.
  static int DefaultThreads();

 private:
  // The pieces of a body on its way, shared by the reading thread and its writer under mutex_.
  struct Stream {
    std::deque<Piece> pieces;
    bool ended = false;
    bool whole = false;
    std::int64_t handed = 0;  // body bytes handed over so far
  };
  struct Job {
    std::string relative;
    std::string folder;
    std::vector<char> body;
    bool whole = false;
    // A body in pieces: its open file and size.
    std::unique_ptr<platform::OutputFile> file;
    std::int64_t size = 0;
    std::shared_ptr<Stream> stream;
    Settled settled;
    std::size_t slot = 0;  // its name's slot in nameSlots_
  };
  struct Writer {
    std::unique_ptr<platform::StoreDirectory> store;
    std::deque<Job> jobs;
    int held = 0;  // jobs queued for it or being written, under mutex_
    std::condition_variable work;
    std::thread thread;
  };
  // A job done: what it held of the budget, its folder and its name's slot, and its memory,
  // given back to the reading thread that took it.
  struct Finished {
    std::string folder;
    std::int64_t bytes = 0;
    std::size_t slot = 0;
    std::vector<char> body;
    std::string relative;
  };
  // The writer of the names that hash to one slot while any of their files is held by it, so
  // that a name sent twice is stored in the order it came.
  struct NameSlot {
    int writer = 0;
    int held = 0;
  };
  void Run(Writer& writer);
  // Gives back what the finished jobs held and wakes whoever waits for that; with mutex_ held.
  void Finish(Writer& writer, std::vector<Finished>& finished);
  // The writer for `job` of `bytes`, counted in the run it joins; with mutex_ held.
  int Choose(const Job& job, std::int64_t bytes);
  void Store(Writer& writer, const Job& job);
  // Writes a body in pieces as they come; called and returning with `lock` held.
  void StoreStream(Writer& writer, Job& job, std::unique_lock<std::mutex>& lock);
  // Whether a job of `bytes` fits the budget now; with mutex_ held.
  bool Room(std::int64_t bytes) const;
  // Waits for room, then queues `job` on the writer of its name and wakes that writer unless
  // `wake` is false (the caller wakes it once for several); `slotted`: its name's slot is set
  // already. Returns the writer's index. With `lock` held.
  int Queue(Job job, std::int64_t bytes, std::unique_lock<std::mutex>& lock, bool wake = true,
            bool slotted = false);
  // Takes the finished bodies into `spent` once a group of them has come back (the caller frees
  // them after the lock), lets `lock` go and says whether a writer has failed.
  bool Unlock(std::unique_lock<std::mutex>& lock, std::vector<Finished>& spent);
  // A piece's pipe or buffer back to the pool; with mutex_ held.
  void GiveBack(Piece& piece);

  std::mutex mutex_;
  std::condition_variable done_;  // a job finished: room in the budget, a folder may be done
  std::vector<std::unique_ptr<Writer>> writers_;
  std::unordered_map<std::string, int> pendingByFolder_;
  std::vector<NameSlot> nameSlots_;
  // The run of small files of one folder going to one writer, and what it holds so far.
  std::string runFolder_;
  int runWriter_ = -1;
  int runFiles_ = 0;
  std::int64_t runBytes_ = 0;
  std::int64_t pendingBytes_ = 0;
  // Finished jobs whose memory the reading thread frees, and their bytes.
  std::vector<Finished> spent_;
  std::int64_t spentBytes_ = 0;
  // The body begun last and the writer it went to, until it ends.
  std::shared_ptr<Stream> current_;
  Writer* currentWriter_ = nullptr;
  // Pieces out of the pool, and the empty ones back in it.
  int piecesOut_ = 0;
  std::vector<std::unique_ptr<platform::SplicePipe>> freePipes_;
  std::vector<std::vector<char>> freeBuffers_;
  int pendingJobs_ = 0;
  bool ending_ = false;
  bool failed_ = false;
  std::int64_t unstoredBytes_ = 0;
};

}  // namespace transfer
