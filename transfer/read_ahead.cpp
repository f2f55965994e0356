#include "transfer/read_ahead.h"

#include <algorithm>

#include "platform/files.h"
#include "transfer/message_writer.h"
#include "transfer/text.h"

namespace transfer {

int ReadAhead::DefaultThreads() {
  // A few are enough to keep one sending thread fed; on a small machine one still takes the file
  // calls off it.
  const unsigned cpus = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cpus / 4, 1u, 3u));
}

ReadAhead::ReadAhead(const SendList& list, int threads) : list_(list), slots_(kWindow) {
  for (int t = 0; t < std::max(threads, 1); ++t) threads_.emplace_back([this] { Run(); });
}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  room_.notify_all();
  threads_.clear();  // joins
}

std::unique_ptr<ReadAhead::File> ReadAhead::Take(std::size_t i) {
  std::unique_lock<std::mutex> lock(mutex_);
  std::unique_ptr<File>& slot = slots_[i % kWindow];
  if (!slot) {
    waitingFor_ = i;
    ready_.wait(lock, [&] { return slot != nullptr; });
    waitingFor_ = kNone;
  }
  std::unique_ptr<File> file = std::move(slot);
  taken_ = i + 1;
  // Waiting readers are woken once a quarter of the window is free, not for every file.
  if (readersWaiting_ > 0 && RoomForBatch()) room_.notify_all();
  return file;
}

void ReadAhead::Run() {
  // Each reader keeps the folder of its last file open, as the files of a folder come in a row.
  platform::FolderHandle handle;
  SendList::Folder folder = 0;
  bool opened = false;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (stopping_ || next_ >= list_.size()) return;
    if (next_ >= taken_ + kWindow) {
      ++readersWaiting_;
      room_.wait(lock, [&] { return stopping_ || RoomForBatch(); });
      --readersWaiting_;
      continue;
    }
    const std::size_t i = next_++;
    lock.unlock();
    std::unique_ptr<File> file = Prepare(i, handle, folder, opened);
    lock.lock();
    slots_[i % kWindow] = std::move(file);
    if (waitingFor_ == i) ready_.notify_one();
  }
}

namespace {

// The size of an open file as FileSize tells it: -1 for a folder or when it cannot be read.
std::int64_t OpenFileSize(const platform::FileReader& file) {
  platform::FileAttributes attributes;
  if (!file.Attributes(attributes) || attributes.directory) return -1;
  return attributes.size;
}

}  // namespace

std::unique_ptr<ReadAhead::File> ReadAhead::Prepare(std::size_t i, platform::FolderHandle& handle,
                                                     SendList::Folder& folder,
                                                     bool& opened) const {
  auto file = std::make_unique<File>();
  if (!opened || list_.folder(i) != folder) {
    opened = true;
    folder = list_.folder(i);
    handle.Open(list_.prefix(i));
  }
  const std::string name(list_.name(i));
  const bool open = file->reader.OpenIn(handle, name) || file->reader.Open(list_.prefix(i) + name);
  const SendEntry entry = list_[i];
  file->path = entry.path;
  // A file that reports no size may still hold data (the files of /proc and /sys do): it is
  // read too, so that the probe past its announced end finds that data.
  file->size = open ? OpenFileSize(file->reader) : FileSize(entry.path);
  if (file->size < 0 || (file->size > 0 && file->reader.fd() < 0)) return file;
  file->header = FileHeaderText(file->size, entry.name, entry.directory);
  if (file->header.empty() || file->size > kSmallBytes) return file;
  // One read of size + 1 bytes takes the content and the end-of-file probe at once: a regular
  // file that gives fewer bytes than asked is at its end. Only a shorter read looks again.
  const std::size_t want = static_cast<std::size_t>(file->size);
  file->data.resize(want + 1);
  const ssize_t first = file->reader.Read(file->data.data(), want + 1);
  file->have = first > 0 ? static_cast<std::size_t>(first) : 0;
  if (first > 0 && file->have < want)
    file->have += file->reader.ReadUpTo(file->data.data() + file->have, want + 1 - file->have);
  file->read = true;
  file->reader.Close();
  return file;
}

}  // namespace transfer
