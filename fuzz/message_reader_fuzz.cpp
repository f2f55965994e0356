// The message reader over scripted bytes: the opening header, then message headers and their
// bodies, read the way the receiver reads them, until the stream ends.
//
// An input is a small prefix that says how the bytes arrive, then the stream itself:
//   byte 0      bits 0-1: how many receive sizes follow (0-3; none: each receive takes what it
//               asks for); bit 2: the stream ends with a receive error instead of a close
//   2 bytes     per receive size, little-endian, plus 1 (used in turn, then from the start again)
//   the rest    the bytes of the connection
// Besides what the sanitizers catch, each input checks that every value stays within its limit,
// that an accepted stream is read to its end, and that what is read does not depend on how the
// bytes were split into receives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tests/transfer/receive_all.h"
#include "transfer/byte_stream.h"
#include "transfer/message.h"

using transfer::kMessageValueLimit;
using transfer::kOpeningValueLimit;
using transfer::ScriptedSource;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t plans = data[0] & 3;
  const bool endWithError = (data[0] & 4) != 0;
  std::size_t at = 1;
  if (size < at + 2 * plans) return 0;
  std::vector<std::size_t> plan;
  for (std::size_t i = 0; i < plans; ++i, at += 2)
    plan.push_back(std::size_t{data[at]} + (std::size_t{data[at + 1]} << 8) + 1);
  const std::string bytes(reinterpret_cast<const char*>(data) + at, size - at);

  ScriptedSource source(bytes, plan);
  if (endWithError) source.EndWithError();
  const hptest::ReceivedStream received = hptest::ReceiveAll(source);

  HP_FUZZ_CHECK(received.opening.version.size() <= kOpeningValueLimit);
  if (!received.accepted) return 0;
  HP_FUZZ_CHECK(source.delivered() == bytes.size());
  HP_FUZZ_CHECK(received.failed == endWithError);
  // Every message header takes at least one byte, except the one that meets the end.
  HP_FUZZ_CHECK(received.messages <= bytes.size() + 1);
  std::size_t content = 0;
  for (const hptest::ReceivedFile& file : received.files) {
    HP_FUZZ_CHECK(file.name.size() <= kMessageValueLimit);
    HP_FUZZ_CHECK(file.directory.size() <= kMessageValueLimit);
    HP_FUZZ_CHECK(file.size <= 0 || file.content.size() <= static_cast<std::uint64_t>(file.size));
    content += file.content.size();
  }
  for (const std::string& directory : received.directories)
    HP_FUZZ_CHECK(directory.size() <= kMessageValueLimit);
  for (const std::string& address : received.addresses)
    HP_FUZZ_CHECK(address.size() <= hptest::kAddressKeep);
  HP_FUZZ_CHECK(content <= bytes.size());

  // The same bytes in receives as large as the reader asks for give the same stream.
  if (!plan.empty()) {
    ScriptedSource whole(bytes);
    if (endWithError) whole.EndWithError();
    const hptest::ReceivedStream again = hptest::ReceiveAll(whole);
    HP_FUZZ_CHECK(again.trace == received.trace);
    HP_FUZZ_CHECK(again.failed == received.failed);
  }
  return 0;
}
