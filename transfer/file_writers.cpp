#include "transfer/file_writers.h"

#include <algorithm>
#include <functional>

namespace transfer {

namespace {

// What may wait for the writers at one time: bounds the memory whatever the sender does, and is
// far more than the writers need to stay busy.
constexpr std::int64_t kBudgetBytes = 16 * 1024 * 1024;
constexpr int kBudgetJobs = 4096;

std::string FolderOf(const std::string& relative) {
  const std::size_t slash = relative.rfind('/');
  return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

}  // namespace

int FileWriters::DefaultThreads() {
  // Beyond four the file system's own locks gain little; on a small machine one writer still
  // takes the file calls off the reading thread.
  const unsigned cpus = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cpus / 2, 1u, 4u));
}

FileWriters::FileWriters(const platform::StoreDirectory& store, int threads) {
  for (int i = 0; i < std::max(threads, 1); ++i) {
    auto writer = std::make_unique<Writer>();
    writer->store = store.Another();
    // A store that cannot be had twice (no descriptors left): its files fail like any others.
    writers_.push_back(std::move(writer));
  }
  for (auto& writer : writers_) {
    Writer* w = writer.get();
    w->thread = std::thread([this, w] { Run(*w); });
  }
}

FileWriters::~FileWriters() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    ending_ = true;
  }
  for (auto& writer : writers_) writer->work.notify_all();
  // Each writer stores what it still holds before it ends.
  for (auto& writer : writers_) writer->thread.join();
}

bool FileWriters::Write(const std::string& relative, std::vector<char> body, bool whole) {
  const std::int64_t size = static_cast<std::int64_t>(body.size());
  Job job{relative, FolderOf(relative), std::move(body), whole};
  Writer& writer = *writers_[std::hash<std::string>{}(job.folder) % writers_.size()];
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] {
    return pendingJobs_ == 0 ||
           (pendingJobs_ < kBudgetJobs && pendingBytes_ + size <= kBudgetBytes);
  });
  ++pendingJobs_;
  pendingBytes_ += size;
  ++pendingByFolder_[job.folder];
  writer.jobs.push_back(std::move(job));
  writer.work.notify_one();
  return failed_;
}

void FileWriters::WaitForFolderOf(const std::string& relative) {
  const std::string folder = FolderOf(relative);
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return pendingByFolder_.find(folder) == pendingByFolder_.end(); });
}

void FileWriters::WaitForAll() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return pendingJobs_ == 0; });
}

bool FileWriters::Failed() {
  std::lock_guard<std::mutex> lock(mutex_);
  return failed_;
}

std::int64_t FileWriters::UnstoredBytes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return unstoredBytes_;
}

void FileWriters::Run(Writer& writer) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    writer.work.wait(lock, [&] { return ending_ || !writer.jobs.empty(); });
    if (writer.jobs.empty()) return;  // ending, and nothing left
    Job job = std::move(writer.jobs.front());
    writer.jobs.pop_front();
    lock.unlock();
    Store(writer, job);
    lock.lock();
    --pendingJobs_;
    pendingBytes_ -= static_cast<std::int64_t>(job.body.size());
    auto folder = pendingByFolder_.find(job.folder);
    if (--folder->second == 0) pendingByFolder_.erase(folder);
    done_.notify_all();
  }
}

void FileWriters::Store(Writer& writer, const Job& job) {
  std::unique_ptr<platform::OutputFile> file =
      writer.store ? writer.store->CreateFile(job.relative) : nullptr;
  bool stored = false;
  if (file) {
    const std::size_t written = file->Write(job.body.data(), job.body.size());
    stored = file->Close(job.whole && written == job.body.size());
  }
  if (stored) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (job.whole) failed_ = true;
  unstoredBytes_ += static_cast<std::int64_t>(job.body.size());
}

}  // namespace transfer
