// A whole receive: ReceiveConnection on one end of a socket pair, the input written to the other
// end and that end closed, as a peer that sent the input and went away. The store is a fresh
// directory two levels below a temporary directory of this run:
//
//   <run>/up/store
//
// so that a write that escapes the store by one or two levels, or by an absolute path into the
// run's directory, leaves something next to "store" or "up". Status goes to a sink that records
// only what the checks need; its error box returns at once, and nothing needs a window.
//
// After each input: nothing but "up" in the run's directory and nothing but "store" in "up";
// only directories and regular files in the store; the busy flag cleared, the connection's
// socket closed and out of the receive field, and the idle state restored once the receive made
// itself busy. The store is then emptied, so every input starts from the same empty store and
// disk use stays at what one input can write.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/state.h"
#include "app/status.h"
#include "fuzz/fuzz_check.h"
#include "platform/socket_field.h"
#include "resources/ids.h"
#include "transfer/outcome.h"
#include "transfer/receiver.h"

namespace {

namespace fs = std::filesystem;

using app::InstallStatusSink;
using app::StatusSink;

class FuzzStatus final : public StatusSink {
 public:
  void Status(const std::wstring&) override {}
  void Progress(int) override {}
  void IdleState(bool idle) override {
    ++idleCalls;
    idle_ = idle;
  }
  void Error(const std::wstring&) override {}
  std::wstring Field(int id, std::size_t maxChars) override {
    return fields[id].substr(0, maxChars);
  }
  void SetField(int id, const std::wstring& text) override { fields[id] = text; }

  bool idle() const { return idle_; }
  int idleCalls = 0;
  std::map<int, std::wstring> fields;

 private:
  bool idle_ = true;
};

struct Run {
  fs::path root;  // <run>
  fs::path up;    // <run>/up
  fs::path store; // <run>/up/store
  FuzzStatus status;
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
  InstallStatusSink(&run->status);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzStatus& status = run->status;
  status.fields.clear();
  status.fields[ids::kIdcStorePath] = run->store.wstring();
  status.idleCalls = 0;

  int ends[2];
  HP_FUZZ_CHECK(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0);
  std::thread writer =
      WriteAndClose(ends[0], std::string(reinterpret_cast<const char*>(data), size));
  transfer::ReceiveConnection(ends[1], nullptr);
  if (writer.joinable()) writer.join();

  app::AppState& s = app::State();
  HP_FUZZ_CHECK(!s.receiving.load());
  HP_FUZZ_CHECK(s.receiveSocket.Get() == platform::kNoSocket);
  // Closed at every way out: the number is free again (nothing else opens files meanwhile).
  HP_FUZZ_CHECK(fcntl(ends[1], F_GETFD) == -1 && errno == EBADF);
  HP_FUZZ_CHECK(status.idle());

  HP_FUZZ_CHECK(Entries(run->root) == std::vector<std::string>{"up"});
  HP_FUZZ_CHECK(Entries(run->up) == std::vector<std::string>{"store"});
  CheckAndEmptyStore(run->store);
  return 0;
}
