#include "transfer/secure/offer_sizes.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/file_reader.h"
#include "transfer/text.h"

namespace transfer::secure {

namespace {

// Beyond four the file system's own locks gain little.
constexpr unsigned kMostThreads = 4;

}  // namespace

OfferSizes::OfferSizes(const SendList& list)
    : list_(list), sizes_(list.size(), -1),
      blockDone_((list.size() + kBlock - 1) / kBlock, false) {
  const std::size_t blocks = blockDone_.size();
  // A short list is looked up as it is written; threads would only cost their start. So is one
  // whose walk measured every file: its sizes are taken as they stand (the send checks each
  // file's size again as it reads it, as the plain send does).
  if (blocks < 2) return;
  bool unknown = false;
  for (std::size_t i = 0; i < list.size() && !unknown; ++i)
    unknown = list.size(i) == SendList::kUnknownSize;
  if (!unknown) return;
  const unsigned threads = std::clamp<unsigned>(std::thread::hardware_concurrency() / 2, 1,
                                                kMostThreads);
  for (unsigned t = 0; t < std::min<std::size_t>(threads, blocks); ++t)
    threads_.emplace_back([this] { Work(); });
}

OfferSizes::~OfferSizes() {
  {
    // Blocks not begun yet are not looked up.
    std::lock_guard<std::mutex> lock(mutex_);
    nextBlock_ = blockDone_.size();
  }
  threads_.clear();  // joins
}

void OfferSizes::LookUp(std::size_t block) {
  // The folder of the files stays open while they come from it: a deep tree costs no walk along
  // every file's whole path.
  platform::FolderHandle folder;
  bool opened = false;
  SendList::Folder current = 0;
  const std::size_t end = std::min(list_.size(), (block + 1) * kBlock);
  for (std::size_t i = block * kBlock; i < end; ++i) {
    if (list_.size(i) != SendList::kUnknownSize) {
      sizes_[i] = list_.size(i);
      continue;
    }
    if (!opened || list_.folder(i) != current) {
      opened = true;
      current = list_.folder(i);
      folder.Open(list_.prefix(i));
    }
    const std::string name(list_.name(i));
    struct stat st {};
    if (folder.ok() && !name.empty() &&
        name.find_first_of(std::string("\\/\0", 3)) == std::string::npos) {
      sizes_[i] = ::fstatat(folder.fd(), name.c_str(), &st, 0) != 0 || S_ISDIR(st.st_mode)
                      ? -1
                      : static_cast<std::int64_t>(st.st_size);
    } else {
      sizes_[i] = FileSize(list_[i].path);
    }
  }
}

void OfferSizes::Work() {
  for (;;) {
    std::size_t block = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (nextBlock_ >= blockDone_.size()) return;
      block = nextBlock_++;
    }
    LookUp(block);
    std::lock_guard<std::mutex> lock(mutex_);
    blockDone_[block] = true;
    done_.notify_all();
  }
}

std::int64_t OfferSizes::Size(std::size_t i) {
  const std::size_t block = i / kBlock;
  if (block >= doneUpTo_) {
    if (threads_.empty()) {
      LookUp(block);
      doneUpTo_ = block + 1;
    } else {
      std::unique_lock<std::mutex> lock(mutex_);
      done_.wait(lock, [&] { return blockDone_[block]; });
      while (doneUpTo_ < blockDone_.size() && blockDone_[doneUpTo_]) ++doneUpTo_;
    }
  }
  return sizes_[i];
}

}  // namespace transfer::secure
