#pragma once
// Moving one file message's body from the connection into its file.
//
// The bytes the reader already holds go to the file from its buffer; the rest go from the
// socket through a pipe into the file inside the kernel (splice), in calls of up to the pipe's
// size and never more than the body still lacks, so the next header stays in the stream. Where
// the connection or the file cannot be spliced, or splicing is switched off, the bytes are
// received into a buffer and written. Only bytes that reached the file count as stored; after a
// failed write the rest of the body is still read and dropped, so the stream stays in step.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/splice_pipe.h"
#include "platform/store_files.h"
#include "transfer/file_writers.h"
#include "transfer/message_reader.h"

namespace transfer {

// Bytes one receive into a buffer asks for, where the body is not spliced.
inline constexpr std::size_t kBodyBufferSize = 256 * 1024;
// Bodies larger than this have their file's room set aside before the first byte, where the
// reading thread stores them itself.
inline constexpr std::int64_t kReserveFromBytes = 1024 * 1024;

struct BodyResult {
  std::int64_t taken = 0;    // body bytes read from the connection (short of Size at its end)
  std::int64_t stored = 0;   // the first of them, those that reached the file
  bool writeFailed = false;  // a write failed; the bytes after `stored` were dropped
};

class BodyReceiver {
 public:
  // `splice` false: every body goes through the buffer.
  BodyReceiver(MessageReader& reader, bool splice);
  ~BodyReceiver();

  // Called after each call that read body bytes: the body's bytes taken before it, after it,
  // and those stored so far.
  using Moved = std::function<void(std::int64_t takenBefore, std::int64_t taken,
                                   std::int64_t stored)>;
  // Reads a body of `size` bytes (none when `size` <= 0) into `file`, until it is whole or the
  // connection ends.
  BodyResult Receive(platform::OutputFile& file, std::int64_t size, const Moved& moved);
  // Reads a body of `size` bytes for the file begun last on `writers` and hands it over in
  // pieces (pipes filled from the socket, else buffers), until it is whole or the connection
  // ends; returns the bytes taken. `moved` is told of each piece, all of it counted as stored:
  // what the writer cannot store it reports at the end.
  std::int64_t Pass(FileWriters& writers, std::int64_t size, const Moved& moved);

 private:
  // One splice from the connection and its way on into the file: kUnsupported when nothing
  // could be spliced (the caller reads through the buffer instead), kEnded at the end of the
  // connection.
  enum class Step { kMoved, kUnsupported, kEnded };
  Step SpliceStep(platform::OutputFile& file, std::int64_t remaining, BodyResult& result,
                  bool& fileSplices);
  void Store(platform::OutputFile& file, const char* data, std::size_t size, BodyResult& result);

  MessageReader& reader_;
  bool splice_;
  std::unique_ptr<platform::SplicePipe> pipe_;  // made when the first body is spliced
  std::vector<char> buffer_;
};

}  // namespace transfer
