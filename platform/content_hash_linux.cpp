/*
 * Streams bytes through an XXH3 128-bit state that each ContentHash owns on the heap. The
 * constructor resets the state, Update feeds it, and Digest reads it without ending it.
 * HashFileRange drives Update from a descriptor, in blocks of at most 1 MiB.
 */
#include "platform/content_hash.h"

#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace platform {

struct ContentHash::State {
  XXH3_state_t* xxh = XXH3_createState();
  ~State() { XXH3_freeState(xxh); }
};

ContentHash::ContentHash() : state_(std::make_unique<State>()) { XXH3_128bits_reset(state_->xxh); }
ContentHash::~ContentHash() = default;
// The new state needs no reset, since the copy overwrites it whole; from here on the two hashes
// advance independently.
ContentHash::ContentHash(const ContentHash& other) : state_(std::make_unique<State>()) {
  XXH3_copyState(state_->xxh, other.state_->xxh);
}
ContentHash& ContentHash::operator=(const ContentHash& other) {
  if (this != &other) XXH3_copyState(state_->xxh, other.state_->xxh);
  return *this;
}

void ContentHash::Update(const void* data, std::size_t size) {
  if (size > 0) XXH3_128bits_update(state_->xxh, data, size);
}

std::string ContentHash::Digest() const {
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state_->xxh));
  return std::string(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
}

std::int64_t HashFileRange(int file, std::int64_t offset, std::int64_t count, ContentHash& hash) {
  // No larger than the range: a small file costs no megabyte cleared for it.
  std::vector<char> buffer(static_cast<std::size_t>(
      std::clamp<std::int64_t>(count, 1, std::int64_t{1} << 20)));
  std::int64_t done = 0;
  while (done < count) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(count - done, buffer.size()));
    // For a count of 2.5 MiB, full reads ask for 1, 1 and 0.5 MiB. pread leaves the descriptor's
    // own offset alone.
    const ssize_t got = ::pread(file, buffer.data(), want, offset + done);
    if (got < 0 && errno == EINTR) continue;
    // A read error ends the loop just as the file's end does; the caller sees only a short count.
    if (got <= 0) break;
    hash.Update(buffer.data(), static_cast<std::size_t>(got));
    done += got;
  }
  return done;
}

}  // namespace platform
