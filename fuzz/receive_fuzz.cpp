// A whole receive: Receiver::Receive on one end of a socket pair, the stream the input stands for
// written to the other end and that end closed, as a peer that sent it and went away. The input
// is the stream itself, but for directives that describe long runs of bytes compactly and pick
// the receiver's options (fuzz/stream_expansion.h), so that large bodies go through the splice
// path and thousands of small files through the writers. The store is a fresh
// directory two levels below a temporary directory of this run:
//
//   <run>/up/store
//
// so that a write that escapes the store by one or two levels, or by an absolute path into the
// run's directory, leaves something next to "store" or "up". The receiver's events go to a
// listener that records only what the checks need and answers the store folder; nothing needs a
// window.
//
// After each input: nothing but "up" in the run's directory and nothing but "store" in "up";
// only directories and regular files in the store; one end told for the connection; the
// receiver no longer receiving and the connection's socket closed; and the view idle again once
// the receive made it busy. The store is then emptied, so every input starts from the same empty
// store and disk use stays at what one input can write.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/stream_expansion.h"
#include "platform/store_files.h"
#include "transfer/events.h"
#include "transfer/outcome.h"
#include "transfer/receiver.h"

namespace {

namespace fs = std::filesystem;

// The receiver's listener: the store folder it asks for, and whether the view is busy.
class FuzzEvents final : public transfer::Events {
 public:
  void Status(const std::string&) override {}
  void Progress(int) override {}
  void Busy(bool busy) override { busy_ = busy; }
  void Error(const std::string&) override {}
  void Ended(transfer::Side side, const std::string&, const transfer::TransferOutcome&) override {
    HP_FUZZ_CHECK(side == transfer::Side::kReceive);
    ++ends;
  }
  std::string StoreRoot() override { return store; }

  bool busy() const { return busy_; }
  std::string store;
  int ends = 0;

 private:
  bool busy_ = false;
};

// A store file that takes no splice (its descriptor is opened for appending, which splice
// refuses) and holds at most hpfuzz::kRoomBytes: the body receiver's ways around both.
class CrampedFile final : public platform::OutputFile {
 public:
  explicit CrampedFile(std::unique_ptr<platform::OutputFile> file) : file_(std::move(file)) {
    if (file_->Descriptor() >= 0) {
      const std::string self = "/proc/self/fd/" + std::to_string(file_->Descriptor());
      appending_ = open(self.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
  }
  ~CrampedFile() override {
    if (appending_ >= 0) close(appending_);
  }
  std::size_t Write(const char* data, std::size_t size) override {
    const std::size_t room = hpfuzz::kRoomBytes - std::min(written_, hpfuzz::kRoomBytes);
    const std::size_t done = file_->Write(data, std::min(size, room));
    written_ += done;
    return done;
  }
  bool Close(bool whole) override { return file_->Close(whole); }
  int Descriptor() const override { return appending_; }
  void Reserve(std::int64_t size) override { file_->Reserve(size); }

 private:
  std::unique_ptr<platform::OutputFile> file_;
  int appending_ = -1;
  std::size_t written_ = 0;
};

struct Run {
  fs::path root;  // <run>
  fs::path up;    // <run>/up
  fs::path store; // <run>/up/store
  FuzzEvents events;
  // Never started: no listening socket, only Receive on the fuzzer's thread. One for each set of
  // options an input may pick, by its option bits.
  std::unique_ptr<transfer::Receiver> receivers[hpfuzz::kOptionBits + 1];
};

Run* run = nullptr;

void RemoveRun() {
  std::error_code ignored;
  if (run && !run->root.empty()) fs::remove_all(run->root, ignored);
}

// The names directly in `directory`.
std::vector<std::string> Entries(const fs::path& directory) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  return names;
}

// Checks that the store holds only directories and regular files, then empties it.
void CheckAndEmptyStore(const fs::path& store) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(store, error);
       it != fs::recursive_directory_iterator(); it.increment(error)) {
    HP_FUZZ_CHECK(!error);
    const fs::file_status status = it->symlink_status();
    HP_FUZZ_CHECK(fs::is_directory(status) || fs::is_regular_file(status));
  }
  HP_FUZZ_CHECK(!error);
  for (const fs::directory_entry& entry : fs::directory_iterator(store)) {
    fs::remove_all(entry.path(), error);
    HP_FUZZ_CHECK(!error);
  }
}

// Writes `bytes` to `socket` and closes it. What fits in the socket's buffer goes at once;
// the rest, if any, on a thread of its own while the receiver reads.
std::thread WriteAndClose(int socket, std::string bytes) {
  const int flags = fcntl(socket, F_GETFL);
  fcntl(socket, F_SETFL, flags | O_NONBLOCK);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t sent = send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent <= 0) break;
    done += static_cast<std::size_t>(sent);
  }
  if (done == bytes.size()) {
    close(socket);
    return {};
  }
  fcntl(socket, F_SETFL, flags);
  return std::thread([socket, bytes = std::move(bytes), done]() mutable {
    // A receiver that has stopped reading and closed its end makes this fail; that is its right.
    while (done < bytes.size()) {
      const ssize_t sent = send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (sent <= 0) break;
      done += static_cast<std::size_t>(sent);
    }
    close(socket);
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every receive asks logind for an inhibitor lock over the system bus; a run of thousands of
  // receives a second must not, so the bus is pointed at nothing and the request fails at once.
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/hp-fuzz", 1);
  run = new Run;
  std::string pattern = (fs::temp_directory_path() / "hp-fuzz-receive-XXXXXX").string();
  HP_FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
  run->root = pattern;
  run->up = run->root / "up";
  run->store = run->up / "store";
  fs::create_directories(run->store);
  std::atexit(RemoveRun);
  run->events.store = run->store.string();
  for (std::uint8_t flags = 0; flags <= hpfuzz::kOptionBits; ++flags) {
    transfer::ReceiverOptions options;
    options.port = 0;
    options.plainBodies = (flags & hpfuzz::kPlainBodies) != 0;
    if (flags & hpfuzz::kNoWriterThreads) options.writerThreads = 0;
    if (flags & hpfuzz::kCrampedFiles)
      options.openFile = [](platform::StoreDirectory& store, const std::string& relative)
          -> std::unique_ptr<platform::OutputFile> {
        std::unique_ptr<platform::OutputFile> file = store.CreateFile(relative);
        if (!file) return nullptr;
        return std::make_unique<CrampedFile>(std::move(file));
      };
    run->receivers[flags] = std::make_unique<transfer::Receiver>(run->events, options);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzEvents& events = run->events;
  events.ends = 0;

  std::uint8_t flags = 0;
  std::string stream =
      hpfuzz::ExpandStream(std::string_view(reinterpret_cast<const char*>(data), size), flags);
  transfer::Receiver& receiver = *run->receivers[flags];

  int ends[2];
  HP_FUZZ_CHECK(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0);
  std::thread writer = WriteAndClose(ends[0], std::move(stream));
  receiver.Receive(ends[1]);
  if (writer.joinable()) writer.join();

  HP_FUZZ_CHECK(events.ends == 1);
  HP_FUZZ_CHECK(!receiver.Receiving());
  // Closed at every way out: the number is free again (nothing else opens files meanwhile).
  HP_FUZZ_CHECK(fcntl(ends[1], F_GETFD) == -1 && errno == EBADF);
  HP_FUZZ_CHECK(!events.busy());

  HP_FUZZ_CHECK(Entries(run->root) == std::vector<std::string>{"up"});
  HP_FUZZ_CHECK(Entries(run->up) == std::vector<std::string>{"store"});
  CheckAndEmptyStore(run->store);
  return 0;
}
