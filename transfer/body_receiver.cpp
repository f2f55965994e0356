#include "transfer/body_receiver.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace transfer {

BodyReceiver::BodyReceiver(MessageReader& reader, bool splice)
    : reader_(reader), splice_(splice), buffer_(kBodyBufferSize) {}

BodyReceiver::~BodyReceiver() = default;

void BodyReceiver::Store(platform::OutputFile& file, const char* data, std::size_t size,
                         BodyResult& result) {
  if (result.writeFailed || size == 0) return;
  const std::size_t written = file.Write(data, size);
  result.stored += static_cast<std::int64_t>(written);
  if (written != size) result.writeFailed = true;
}

BodyReceiver::Step BodyReceiver::SpliceStep(platform::OutputFile& file, std::int64_t remaining,
                                            BodyResult& result, bool& fileSplices) {
  if (!pipe_) pipe_ = std::make_unique<platform::SplicePipe>();
  if (!pipe_->ok()) {
    splice_ = false;
    return Step::kUnsupported;
  }
  const std::size_t want = static_cast<std::size_t>(
      std::min<std::int64_t>(remaining, static_cast<std::int64_t>(pipe_->capacity())));
  const ssize_t got = reader_.SpliceBody(*pipe_, want);
  if (got == platform::SplicePipe::kUnsupported) {
    // Nothing moved: this connection is read through the buffer from now on.
    splice_ = false;
    return Step::kUnsupported;
  }
  if (got <= 0) return Step::kEnded;
  result.taken += got;
  // Everything the pipe holds goes on before the next splice into it: the pipe is empty
  // between calls, and so between bodies.
  while (pipe_->held() > 0) {
    if (fileSplices && !result.writeFailed) {
      const ssize_t written = pipe_->DrainTo(file.Descriptor(), pipe_->held());
      if (written > 0) {
        result.stored += written;
        continue;
      }
      if (written == platform::SplicePipe::kUnsupported) {
        // A file that takes no splice (opened for appending, a device): what the pipe holds
        // is written from the buffer, and the rest of this body is received into it.
        fileSplices = false;
      } else {
        result.writeFailed = true;  // no room, an I/O error: the rest is dropped
      }
    }
    const std::size_t out = pipe_->ReadOut(buffer_.data(), std::min(pipe_->held(), buffer_.size()));
    if (out == 0) {
      // A pipe that gives back nothing cannot be trusted with the next body either.
      result.writeFailed = true;
      pipe_.reset();
      splice_ = false;
      break;
    }
    Store(file, buffer_.data(), out, result);
  }
  return Step::kMoved;
}

BodyResult BodyReceiver::Receive(platform::OutputFile& file, std::int64_t size,
                                 const Moved& moved) {
  BodyResult result;
  bool fileSplices = file.Descriptor() >= 0;
  // Room for a large body set aside at once costs the file system less than page by page.
  if (size > kReserveFromBytes) file.Reserve(size);
  while (result.taken < size) {
    const std::int64_t remaining = size - result.taken;
    const std::int64_t before = result.taken;
    const std::string_view buffered = reader_.TakeBuffered(
        static_cast<std::size_t>(std::min<std::int64_t>(remaining, kReceiveBufferSize)));
    if (!buffered.empty()) {
      Store(file, buffered.data(), buffered.size(), result);
      result.taken += static_cast<std::int64_t>(buffered.size());
      moved(before, result.taken, result.stored);
      continue;
    }
    if (splice_ && fileSplices && !result.writeFailed) {
      const Step step = SpliceStep(file, remaining, result, fileSplices);
      if (step == Step::kEnded) break;
      if (step == Step::kMoved) {
        moved(before, result.taken, result.stored);
        continue;
      }
    }
    const ssize_t got = reader_.ReadBody(
        buffer_.data(),
        static_cast<std::size_t>(std::min<std::int64_t>(remaining, buffer_.size())));
    if (got <= 0) break;
    Store(file, buffer_.data(), static_cast<std::size_t>(got), result);
    result.taken += got;
    moved(before, result.taken, result.stored);
  }
  return result;
}

std::int64_t BodyReceiver::Pass(FileWriters& writers, std::int64_t size, const Moved& moved) {
  std::int64_t taken = 0;
  while (taken < size) {
    const std::int64_t remaining = size - taken;
    const std::int64_t before = taken;
    const std::size_t most =
        static_cast<std::size_t>(std::min<std::int64_t>(remaining, kPieceBufferBytes));
    const std::string_view buffered = reader_.TakeBuffered(most);
    if (!buffered.empty()) {
      FileWriters::Piece piece;
      piece.bytes = writers.TakeBuffer();
      std::memcpy(piece.bytes.data(), buffered.data(), buffered.size());
      piece.size = buffered.size();
      writers.AddPiece(std::move(piece));
      taken += static_cast<std::int64_t>(buffered.size());
      moved(before, taken, taken);
      continue;
    }
    if (splice_) {
      // One splice into an empty pipe: it moves what the socket holds, up to the pipe's room
      // (counted in pages, so a pipe is never spliced into twice).
      FileWriters::Piece piece;
      piece.pipe = writers.TakePipe();
      const ssize_t got =
          piece.pipe ? reader_.SpliceBody(*piece.pipe,
                                          static_cast<std::size_t>(std::min<std::int64_t>(
                                              remaining, piece.pipe->capacity())))
                     : platform::SplicePipe::kUnsupported;
      writers.AddPiece(std::move(piece));
      if (got != platform::SplicePipe::kUnsupported) {
        if (got <= 0) break;
        taken += got;
        moved(before, taken, taken);
        continue;
      }
      // This connection is read through buffers from now on.
      splice_ = false;
    }
    FileWriters::Piece piece;
    piece.bytes = writers.TakeBuffer();
    const ssize_t got = reader_.ReadBody(piece.bytes.data(), most);
    piece.size = got > 0 ? static_cast<std::size_t>(got) : 0;
    writers.AddPiece(std::move(piece));
    if (got <= 0) break;
    taken += got;
    moved(before, taken, taken);
  }
  return taken;
}

}  // namespace transfer
