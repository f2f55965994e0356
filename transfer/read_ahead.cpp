#include "transfer/read_ahead.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "transfer/message_writer.h"

namespace transfer {

bool ListFileOpener::Open(platform::FileReader& file, const SendList& list, std::size_t i) {
  if (!opened_ || list.folder(i) != folder_) {
    opened_ = true;
    folder_ = list.folder(i);
    handle_.Open(list.prefix(i));
  }
  const std::string name(list.name(i));
  return file.OpenIn(handle_, name) || file.Open(list.prefix(i) + name);
}

namespace {

// A buffer is never made smaller than this, so that a run of tiny files does not allocate anew
// at every slightly larger one.
constexpr std::size_t kLeastBuffer = 4096;

}  // namespace

SmallFileReadAhead::SmallFileReadAhead(const SendList& list, std::int64_t largest,
                                       unsigned threads, std::size_t window)
    : list_(list), largest_(largest), slots_(threads == 0 ? 1 : std::max<std::size_t>(window, 1)) {
  // More readers than files only wait.
  const std::size_t wanted = std::min<std::size_t>(threads, list.size());
  readers_.reserve(wanted);
  for (std::size_t t = 0; t < wanted; ++t) readers_.emplace_back([this] { Reader(); });
}

SmallFileReadAhead::~SmallFileReadAhead() {
  stopping_.store(true);
  // A reader waiting for room wakes up to the change and sees that it is to stop.
  released_.fetch_add(1);
  released_.notify_all();
  readers_.clear();
}

unsigned SmallFileReadAhead::DefaultThreads() {
  // One reader only hands the work over and gains nothing; two to four leave the sending thread
  // little but the sends. A small machine keeps its CPUs for the rest of the send.
  const unsigned cpus = std::thread::hardware_concurrency();
  return cpus < 6 ? 0 : std::clamp(cpus / 3, 2u, 4u);
}

AheadFile SmallFileReadAhead::Take() {
  const std::size_t i = taken_++;
  // The sending thread is done with the file it took before: its slot may take another.
  if (i > 0) {
    released_.store(i, std::memory_order_release);
    released_.notify_all();
  }
  Slot& slot = slots_[i % slots_.size()];
  if (readers_.empty()) {
    Read(i, slot, inlineOpener_);
  } else {
    for (std::uint64_t filled = slot.filled.load(std::memory_order_acquire); filled != i + 1;
         filled = slot.filled.load(std::memory_order_acquire))
      slot.filled.wait(filled, std::memory_order_acquire);
  }
  return AheadFile{slot.ready, list_.size(i), std::string_view(slot.buffer.get(), slot.length)};
}

void SmallFileReadAhead::Reader() {
  ListFileOpener opener;
  const std::uint64_t window = slots_.size();
  for (;;) {
    const std::uint64_t i = next_.fetch_add(1);
    if (i >= list_.size()) return;
    // File i goes into the slot of file i - window, once the sending thread is done with that.
    for (;;) {
      if (stopping_.load()) return;
      const std::uint64_t released = released_.load(std::memory_order_acquire);
      if (i < released + window) break;
      released_.wait(released, std::memory_order_acquire);
    }
    Slot& slot = slots_[i % window];
    Read(i, slot, opener);
    slot.filled.store(i + 1, std::memory_order_release);
    slot.filled.notify_one();
  }
}

void SmallFileReadAhead::Read(std::size_t i, Slot& slot, ListFileOpener& opener) const {
  slot.ready = false;
  slot.length = 0;
  const std::int64_t size = list_.size(i);
  if (size < 0 || size > largest_) return;
  const std::string header = FileHeaderText(size, std::string(list_.name(i)), list_.directory(i));
  if (header.empty()) return;
  platform::FileReader file;
  if (!opener.Open(file, list_, i)) return;
  const std::size_t body = static_cast<std::size_t>(size);
  const std::size_t need = header.size() + body + 1;
  if (slot.capacity < need) {
    slot.capacity = std::max(need, kLeastBuffer);
    slot.buffer = std::make_unique_for_overwrite<char[]>(slot.capacity);
  }
  std::memcpy(slot.buffer.get(), header.data(), header.size());
  // One read of size + 1 bytes takes the content and the end-of-file probe at once: a file that
  // gives exactly the size the walk found, no more, is at its end and has that size still, which
  // is what a look at the open file would have told. Anything else (shorter, longer, an error)
  // leaves the file to the sending thread, which measures it again as it always did.
  if (file.ReadAt(slot.buffer.get() + header.size(), body + 1, 0) !=
      static_cast<ssize_t>(size))
    return;
  slot.length = header.size() + body;
  slot.ready = true;
}

}  // namespace transfer
