#pragma once
// The content hash of a file as the secure link checks it: XXH3 128-bit (libxxhash), fed in
// pieces as the bytes go by, so a file is hashed while it is sent or stored and never read a
// second time for it. It guards against a wrong read or write at either end; the TLS records
// already authenticate the bytes in flight.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class ContentHash {
 public:
  ContentHash();
  ~ContentHash();
  ContentHash(const ContentHash& other);
  ContentHash& operator=(const ContentHash& other);

  void Update(const void* data, std::size_t size);
  // The hash of everything fed so far, 16 raw bytes (big-endian, as XXH128_canonical_t); the
  // state goes on and may be fed more.
  std::string Digest() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Feeds `count` bytes of `file` from `offset` into `hash` (pread); the number read, fewer when
// the file gave out.
std::int64_t HashFileRange(int file, std::int64_t offset, std::int64_t count, ContentHash& hash);

}  // namespace platform
