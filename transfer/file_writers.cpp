#include "transfer/file_writers.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace transfer {

namespace {

// What may wait for the writers at one time: bounds the memory whatever the sender does, and is
// far more than the writers need to stay busy. The jobs let the reading thread be a run (below)
// ahead of each writer.
constexpr std::int64_t kBudgetBytes = 16 * 1024 * 1024;
constexpr int kBudgetJobs = 16384;
// Consecutive small files of one folder go to one writer, up to this many files and bytes: the
// writers of one folder otherwise meet at its lock (creating a file and naming it both take
// it), and on tmpfs each change to a folder costs more the more it holds. 1,000,000 files in
// folders of about 1,000 went a fifth faster with about a fifth less CPU than with files spread
// over the writers by name. The bytes keep a folder of larger files spread over several.
constexpr int kRunFiles = 1024;
constexpr std::int64_t kRunBytes = 1024 * 1024;
// Pieces of bodies out at one time: enough that the reading thread finds an empty one while
// several writers each drain a few.
constexpr int kPieces = 32;
// Finished small files a writer reports at once: 2 MiB of the budget at most, so the reading
// thread never waits long for room it would otherwise have.
constexpr std::size_t kFinishedGroup = 32;
// The memory of finished small files goes back to the reading thread, which allocated it, in
// groups: freed by the writers it would go back to the allocator's pool of the reading thread
// under that pool's lock, where ten writers and the reading thread met (about 8 % of the
// receiving end's samples for 1,000,000 files). Beyond the bound the writers free it themselves.
constexpr std::size_t kSpentGroup = 256;
constexpr std::int64_t kSpentMaxBytes = 4 * 1024 * 1024;
// Slots of names held by the writers: a name hashes to one, and names that share a slot go to
// the same writer while any of them is held (no allocation per file; with 16 times the jobs
// held at most, a file seldom leaves its run for a slot another name holds). 2 MiB.
constexpr std::size_t kNameSlots = 1 << 18;

std::size_t SlotOf(const std::string& relative) {
  return std::hash<std::string>{}(relative) % kNameSlots;
}

// Writers at most, whatever the CPUs: each may hold a buffer of its own (see the header).
constexpr int kMostThreads = 16;

std::string FolderOf(const std::string& relative) {
  const std::size_t slash = relative.rfind('/');
  return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

}  // namespace

int FileWriters::DefaultThreads() {
  // Small files cost their writers file system calls, not bytes, and those run side by side
  // until the reading thread and the file system's own locks are the limit: on 15 CPUs ten
  // writers stored 100,000 small files in about 60 % of the time four took, and fourteen did no
  // better than ten. A third of the CPUs stays for the reading thread, the network and the
  // sender on the same machine; on a small machine one writer still takes the file calls off
  // the reading thread.
  const unsigned cpus = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cpus * 2 / 3, 1u, static_cast<unsigned>(kMostThreads)));
}

FileWriters::FileWriters(const platform::StoreDirectory& store, int threads)
    : nameSlots_(kNameSlots) {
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
    // A body never ended is one cut short.
    if (current_) current_->ended = true;
    current_.reset();
  }
  for (auto& writer : writers_) writer->work.notify_all();
  // Each writer stores what it still holds before it ends.
  for (auto& writer : writers_) writer->thread.join();
}

bool FileWriters::Write(const std::string& relative, std::vector<char> body, bool whole) {
  return Write(relative, std::move(body), whole, {});
}

bool FileWriters::Write(const std::string& relative, std::vector<char> body, bool whole,
                        Settled settled) {
  const std::int64_t size = static_cast<std::int64_t>(body.size());
  Job job;
  job.relative = relative;
  job.folder = FolderOf(relative);
  job.body = std::move(body);
  job.whole = whole;
  job.settled = std::move(settled);
  std::vector<Finished> spent;
  std::unique_lock<std::mutex> lock(mutex_);
  Queue(std::move(job), size, lock);
  return Unlock(lock, spent);
}

bool FileWriters::WriteAll(std::vector<Handed>& files) {
  std::vector<Job> jobs(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    Job& job = jobs[i];
    job.folder = FolderOf(files[i].relative);
    job.relative = std::move(files[i].relative);
    job.body = std::move(files[i].body);
    job.whole = files[i].whole;
    job.settled = std::move(files[i].settled);
    // Hashed here, outside the lock, and its slot fetched into the cache ahead of the lock: a
    // slot is a miss in memory more often than not.
    job.slot = SlotOf(job.relative);
    __builtin_prefetch(&nameSlots_[job.slot], 1);
  }
  files.clear();
  std::vector<Finished> spent;
  std::vector<char> unwoken(writers_.size(), 0);  // writers given jobs and not woken yet
  const auto wake = [&] {
    for (std::size_t w = 0; w < writers_.size(); ++w)
      if (std::exchange(unwoken[w], 0)) writers_[w]->work.notify_one();
  };
  std::unique_lock<std::mutex> lock(mutex_);
  for (Job& job : jobs) {
    const std::int64_t size = static_cast<std::int64_t>(job.body.size());
    // Whoever holds jobs not yet woken for must be before this thread waits for room.
    if (!Room(size)) wake();
    unwoken[static_cast<std::size_t>(Queue(std::move(job), size, lock, false, true))] = 1;
  }
  wake();
  return Unlock(lock, spent);
}

bool FileWriters::Unlock(std::unique_lock<std::mutex>& lock, std::vector<Finished>& spent) {
  if (spent_.size() >= kSpentGroup) {
    spent.swap(spent_);
    spentBytes_ = 0;
  }
  const bool failed = failed_;
  lock.unlock();
  return failed;
}

int FileWriters::Choose(const Job& job, std::int64_t bytes) {
  // A name whose earlier file a writer still holds goes to it, so its files are put in place in
  // the order they came.
  const NameSlot& slot = nameSlots_[job.slot];
  if (slot.held > 0) return slot.writer;
  const bool small = !job.stream;
  if (small && runWriter_ >= 0 && runFiles_ < kRunFiles && runBytes_ + bytes <= kRunBytes &&
      job.folder == runFolder_) {
    ++runFiles_;
    runBytes_ += bytes;
    return runWriter_;
  }
  // Anything else, a new run included, to the writer holding the fewest jobs.
  int least = 0;
  for (std::size_t i = 1; i < writers_.size(); ++i)
    if (writers_[i]->held < writers_[static_cast<std::size_t>(least)]->held)
      least = static_cast<int>(i);
  if (small) {
    runFolder_ = job.folder;
    runWriter_ = least;
    runFiles_ = 1;
    runBytes_ = bytes;
  }
  return least;
}

bool FileWriters::Room(std::int64_t bytes) const {
  return pendingJobs_ == 0 ||
         (pendingJobs_ < kBudgetJobs && pendingBytes_ + bytes <= kBudgetBytes);
}

int FileWriters::Queue(Job job, std::int64_t bytes, std::unique_lock<std::mutex>& lock,
                       bool wake, bool slotted) {
  if (!slotted) job.slot = SlotOf(job.relative);
  done_.wait(lock, [&] { return Room(bytes); });
  const int chosen = Choose(job, bytes);
  Writer& writer = *writers_[static_cast<std::size_t>(chosen)];
  ++writer.held;
  NameSlot& slot = nameSlots_[job.slot];
  slot.writer = chosen;
  ++slot.held;
  ++pendingJobs_;
  pendingBytes_ += bytes;
  ++pendingByFolder_[job.folder];
  if (job.stream) {
    current_ = job.stream;
    currentWriter_ = &writer;
  }
  writer.jobs.push_back(std::move(job));
  if (wake) writer.work.notify_one();
  return chosen;
}

void FileWriters::BeginBody(const std::string& relative,
                            std::unique_ptr<platform::OutputFile> file, std::int64_t size) {
  Job job;
  job.relative = relative;
  job.folder = FolderOf(relative);
  job.file = std::move(file);
  job.size = size;
  job.stream = std::make_shared<Stream>();
  std::unique_lock<std::mutex> lock(mutex_);
  Queue(std::move(job), 0, lock);
}

std::unique_ptr<platform::SplicePipe> FileWriters::TakePipe() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return piecesOut_ < kPieces; });
  ++piecesOut_;
  if (!freePipes_.empty()) {
    std::unique_ptr<platform::SplicePipe> pipe = std::move(freePipes_.back());
    freePipes_.pop_back();
    return pipe;
  }
  lock.unlock();
  auto pipe = std::make_unique<platform::SplicePipe>();
  if (pipe->ok()) return pipe;
  lock.lock();
  --piecesOut_;
  done_.notify_all();
  return nullptr;
}

std::vector<char> FileWriters::TakeBuffer() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return piecesOut_ < kPieces; });
  ++piecesOut_;
  if (!freeBuffers_.empty()) {
    std::vector<char> buffer = std::move(freeBuffers_.back());
    freeBuffers_.pop_back();
    return buffer;
  }
  lock.unlock();
  return std::vector<char>(kPieceBufferBytes);
}

void FileWriters::GiveBack(Piece& piece) {
  if (piece.pipe) {
    // A pipe that still holds bytes could not be emptied: it is not used again.
    if (piece.pipe->held() == 0) freePipes_.push_back(std::move(piece.pipe));
    piece.pipe.reset();
    --piecesOut_;
  }
  if (!piece.bytes.empty()) {
    freeBuffers_.push_back(std::move(piece.bytes));
    --piecesOut_;
  }
  piece.size = 0;
  done_.notify_all();
}

void FileWriters::AddPiece(Piece piece) {
  if (piece.pipe) piece.size = piece.pipe->held();
  std::lock_guard<std::mutex> lock(mutex_);
  if (piece.size == 0 || !current_) {
    GiveBack(piece);
    return;
  }
  current_->handed += static_cast<std::int64_t>(piece.size);
  current_->pieces.push_back(std::move(piece));
  currentWriter_->work.notify_one();
}

bool FileWriters::EndBody(bool whole) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (current_) {
    current_->ended = true;
    current_->whole = whole;
    currentWriter_->work.notify_one();
  }
  current_.reset();
  currentWriter_ = nullptr;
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
  // The writer takes every job queued for it at once and reports the finished ones in groups:
  // with thousands of small files a second, one lock taken per file by the reading thread and
  // every writer alike is what they would spend their time waiting on.
  std::deque<Job> batch;
  std::vector<Finished> finished;
  finished.reserve(kFinishedGroup);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    writer.work.wait(lock, [&] { return ending_ || !writer.jobs.empty(); });
    if (writer.jobs.empty()) return;  // ending, and nothing left
    batch.swap(writer.jobs);
    while (!batch.empty()) {
      Job job = std::move(batch.front());
      batch.pop_front();
      if (job.stream) {
        // A body in pieces is written with the lock held between pieces.
        if (!lock.owns_lock()) lock.lock();
        Finish(writer, finished);
        StoreStream(writer, job, lock);
        finished.push_back({std::move(job.folder), 0, job.slot, {}, {}});
        Finish(writer, finished);
        continue;
      }
      if (lock.owns_lock()) lock.unlock();
      Store(writer, job);
      const auto bytes = static_cast<std::int64_t>(job.body.size());
      finished.push_back({std::move(job.folder), bytes, job.slot, std::move(job.body),
                          std::move(job.relative)});
      // What else it held goes before the next one is written; its body and name go back with
      // the finished ones.
      job = Job();
      if (finished.size() >= kFinishedGroup) {
        lock.lock();
        Finish(writer, finished);
        lock.unlock();
      }
    }
    if (!lock.owns_lock()) lock.lock();
    Finish(writer, finished);
  }
}

void FileWriters::Finish(Writer& writer, std::vector<Finished>& finished) {
  if (finished.empty()) return;
  for (Finished& done : finished) {
    --writer.held;
    --nameSlots_[done.slot].held;
    --pendingJobs_;
    pendingBytes_ -= done.bytes;
    auto folder = pendingByFolder_.find(done.folder);
    if (--folder->second == 0) pendingByFolder_.erase(folder);
    if (spentBytes_ < kSpentMaxBytes) {
      spentBytes_ += static_cast<std::int64_t>(done.body.capacity());
      spent_.push_back(std::move(done));
    }
  }
  finished.clear();
  done_.notify_all();
}

// No room is set aside ahead of a body in pieces: measured on tmpfs and ext4 it only costs
// (tmpfs allocates and clears every page in fallocate and the write then finds them; ext4 marks
// the extents unwritten and converts them again as the data arrive), and the writer's own
// writes allocate as they go, off the reading thread.
void FileWriters::StoreStream(Writer& writer, Job& job, std::unique_lock<std::mutex>& lock) {
  Stream& stream = *job.stream;
  platform::OutputFile& file = *job.file;
  bool fileSplices = file.Descriptor() >= 0;
  bool failed = false;
  std::int64_t written = 0;
  std::vector<char> scratch;  // for a pipe whose bytes the file takes only by Write
  const auto write = [&](const char* data, std::size_t size) {
    if (failed) return;
    const std::size_t done = file.Write(data, size);
    written += static_cast<std::int64_t>(done);
    failed = done != size;
  };
  for (;;) {
    writer.work.wait(lock, [&] { return !stream.pieces.empty() || stream.ended; });
    if (stream.pieces.empty()) break;
    Piece piece = std::move(stream.pieces.front());
    stream.pieces.pop_front();
    lock.unlock();
    if (!piece.pipe) {
      write(piece.bytes.data(), piece.size);
    } else {
      platform::SplicePipe& pipe = *piece.pipe;
      while (pipe.held() > 0) {
        if (fileSplices && !failed) {
          const ssize_t moved = pipe.DrainTo(file.Descriptor(), pipe.held());
          if (moved > 0) {
            written += moved;
            continue;
          }
          // A file that takes no splice (opened for appending, a device) is written from the
          // buffer; no room or an I/O error drops the rest of the body.
          if (moved == platform::SplicePipe::kUnsupported)
            fileSplices = false;
          else
            failed = true;
        }
        if (scratch.empty()) scratch.resize(kPieceBufferBytes);
        const std::size_t out = pipe.ReadOut(scratch.data(), std::min(pipe.held(), scratch.size()));
        if (out == 0) {
          failed = true;
          break;  // the pipe is not used again (GiveBack)
        }
        write(scratch.data(), out);
      }
    }
    lock.lock();
    GiveBack(piece);
  }
  const bool whole = stream.whole && !failed && written == stream.handed;
  const std::int64_t handed = stream.handed;
  lock.unlock();
  const bool stored = file.Close(whole);
  job.file.reset();
  lock.lock();
  if (stored) return;
  // A body cut short is known to the reading thread already; its bytes are still not stored.
  if (stream.whole) failed_ = true;
  unstoredBytes_ += handed;
}

void FileWriters::Store(Writer& writer, const Job& job) {
  std::unique_ptr<platform::OutputFile> file =
      writer.store ? writer.store->CreateUnnamedFile(job.relative) : nullptr;
  bool stored = false;
  if (file) {
    const std::size_t written = file->Write(job.body.data(), job.body.size());
    stored = file->Close(job.whole && written == job.body.size());
  }
  if (job.settled) job.settled(stored);
  if (stored) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (job.whole) failed_ = true;
  unstoredBytes_ += static_cast<std::int64_t>(job.body.size());
}

}  // namespace transfer
