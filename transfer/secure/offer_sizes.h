#pragma once
// The sizes of the files a secure send offers: the walk's, where it measured the file; else
// looked up before the offer can be written, by a few threads that take blocks of the send list
// in turn, each with the folder of its files held open, and the offer is written in order as the
// blocks are done.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "transfer/send_list.h"

namespace transfer::secure {

class OfferSizes {
 public:
  // Starts looking up every file of `list` (which outlives this).
  explicit OfferSizes(const SendList& list);
  ~OfferSizes();
  OfferSizes(const OfferSizes&) = delete;
  OfferSizes& operator=(const OfferSizes&) = delete;

  // The size of file `i` as the walk measured it, else as FileSize tells it (-1: a folder, or it
  // cannot be measured); waits until it is looked up.
  std::int64_t Size(std::size_t i);

 private:
  static constexpr std::size_t kBlock = 1024;
  void Work();
  void LookUp(std::size_t block);

  const SendList& list_;
  std::vector<std::int64_t> sizes_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::size_t nextBlock_ = 0;       // under mutex_
  std::vector<bool> blockDone_;     // under mutex_
  std::size_t doneUpTo_ = 0;        // blocks below are done and read without the lock
  std::vector<std::jthread> threads_;  // last
};

}  // namespace transfer::secure
