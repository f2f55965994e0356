#pragma once
// Small received files, stored by a few threads beside the one that reads the connection.
//
// A file of a few KiB costs the receiver four calls (create under a temporary name, write,
// close, rename), all of them in the file system, and one thread doing them one file after the
// other is what limits a transfer of many small files. The reading thread hands each small
// file's whole body to a writer instead and goes on with the next message; the writers create,
// write and put the files in place at the same time as each other and as the reading.
//
// What the store ends up holding is what storing the messages one by one would give: every file
// of one folder goes to the same writer, in the order of the stream, so a name sent twice ends
// with its last file; and before the reading thread itself touches a folder's names (a folder it
// creates there, a large file it stores there) it waits until the writers are done with that
// folder (WaitForFolderOf).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/store_files.h"

namespace transfer {

// Bodies up to this size go to the writers; larger ones the reading thread moves into their file
// as they arrive.
inline constexpr std::int64_t kWrittenAsideMaxBytes = 64 * 1024;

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

  // How many writers a receiver runs on this machine.
  static int DefaultThreads();

 private:
  struct Job {
    std::string relative;
    std::string folder;
    std::vector<char> body;
    bool whole;
  };
  struct Writer {
    std::unique_ptr<platform::StoreDirectory> store;
    std::deque<Job> jobs;
    std::condition_variable work;
    std::thread thread;
  };
  void Run(Writer& writer);
  void Store(Writer& writer, const Job& job);

  std::mutex mutex_;
  std::condition_variable done_;  // a job finished: room in the budget, a folder may be done
  std::vector<std::unique_ptr<Writer>> writers_;
  std::unordered_map<std::string, int> pendingByFolder_;
  std::int64_t pendingBytes_ = 0;
  int pendingJobs_ = 0;
  bool ending_ = false;
  bool failed_ = false;
  std::int64_t unstoredBytes_ = 0;
};

}  // namespace transfer
