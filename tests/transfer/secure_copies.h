/*
 * Runs senders and receivers in one process over real TCP sockets, so that a test can look at both
 * ends of a transfer. A Copy reports its incoming transfers and, through SendFrom, its own sends
 * to the same LinkEvents, which locks its lists because a receiver's thread may fill them while
 * the test reads. A null link is what makes a Copy plain. A receiver must be started before its
 * port is handed to a sender. A Relay goes between the two when a test needs the wire's bytes: the
 * sender then gets the relay's port.
 */
#pragma once
// Copies of the program with the secure link for tests: a data folder, a store and a receiver
// each, a listener that answers pairing and records the link, a send helper, and a relay that
// forwards one connection and keeps what the sender wrote.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/transfer/listener.h"
#include "transfer/receiver.h"
#include "transfer/secure/link.h"
#include "transfer/sender.h"

namespace hptest::secure {

namespace fs = std::filesystem;
using transfer::secure::SecureLink;

class LinkEvents : public hptest::RecordingEvents {
 public:
  // Records the code even when the answer will be no. The inner scope frees mutex_ before reply
  // runs, so whatever reply sets off may come back to this object without a deadlock.
  void AskPairing(const transfer::PairingRequest& request,
                  transfer::PairingReply reply) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      codes_.push_back(request.code);
    }
    reply(pairingAnswer.load(), {});
  }
  void LinkStarted(transfer::Side, const std::string&, const transfer::LinkInfo& link) override {
    std::lock_guard<std::mutex> lock(mutex_);
    links_.push_back(link);
  }
  void Progress(int percent) override {
    hptest::RecordingEvents::Progress(percent);
    if (onProgress) onProgress(percent);
  }
  std::vector<std::string> codes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return codes_;
  }
  std::vector<transfer::LinkInfo> links() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return links_;
  }
  std::atomic<bool> pairingAnswer{true};
  // The hook runs on the thread that reports progress and no lock guards it, so a test sets or
  // clears it while no transfer is running.
  std::function<void(int)> onProgress;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> codes_;
  std::vector<transfer::LinkInfo> links_;
};

inline transfer::TransferTimeouts Short() {
  transfer::TransferTimeouts t;
  t.idle = std::chrono::milliseconds(10000);
  t.confirm = std::chrono::milliseconds(10000);
  return t;
}

// One copy of the program: its data folder, store and receiver, with or without the link.
struct Copy {
  explicit Copy(bool secure = true, const std::string& name = "copy", bool start = true) {
    fs::create_directories(dir.path() / "store");
    if (secure)
      link = std::make_shared<SecureLink>(
          transfer::secure::LinkOptions{(dir.path() / "data").string(), name, false});
    events.SetStoreRoot((dir.path() / "store").string());
    transfer::ReceiverOptions options;
    // Port 0 lets the system choose a free port, so copies run side by side; tests read the choice
    // from receiver->port().
    options.port = 0;
    options.timeouts = Short();
    options.link = link;
    receiver = std::make_unique<transfer::Receiver>(events, options);
    // With start false the caller starts the receiver itself, for instance inside a network
    // namespace.
    if (start) receiver->Start();
  }
  fs::path store() const { return dir.path() / "store"; }
  // Members go in reverse order of declaration: the receiver first, while its events, link and
  // folder still stand.
  hptest::TempDir dir;
  std::shared_ptr<SecureLink> link;
  LinkEvents events;
  std::unique_ptr<transfer::Receiver> receiver;
};

// A send from `from` to `port`; the Send object is returned for its tally.
inline std::unique_ptr<transfer::Send> SendFrom(Copy& from, std::uint16_t port,
                                                const std::vector<fs::path>& paths,
                                                const std::string& address = "127.0.0.1") {
  transfer::SendRequest request;
  for (const fs::path& p : paths) request.selection.push_back(platform::NativeToDevicePath(p));
  request.address = address;
  request.port = port;
  request.timeouts = Short();
  request.link = from.link;
  auto send = std::make_unique<transfer::Send>(from.events, request);
  // Runs the whole send on the calling thread, so outcome() and tally() can be read as soon as
  // this returns.
  send->Run();
  return send;
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}
// A missing file reads as an empty string, so a comparison with real content fails for it too.
inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
inline std::string Pseudorandom(std::size_t size, unsigned seed) {
  std::mt19937_64 generator(seed);
  std::string bytes(size, '\0');
  // Whole groups of eight are filled and a remainder stays zero: size 10 gives eight random bytes
  // and two zeros, size 3 gives three zeros.
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const std::uint64_t v = generator();
    std::memcpy(&bytes[i], &v, 8);
  }
  return bytes;
}

// Forwards one connection from its own port to `target` and keeps what the sender wrote.
class Relay {
 public:
  explicit Relay(std::uint16_t target, std::string address = "127.0.0.1")
      : target_(target), address_(std::move(address)) {
    // Started in the body, when every member is ready for Run. On Linux the thread stays in its
    // maker's network namespace, so the connection to target_ leaves from there as well.
    thread_ = std::thread([this] { Run(); });
  }
  ~Relay() {
    stop_ = true;
    thread_.join();
  }
  std::uint16_t port() const { return listener_.port(); }
  std::string forward() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return forward_;
  }

 private:
  void Run() {
    int in = -1;
    while (!stop_ && in < 0) in = listener_.Accept(20);
    if (in < 0) return;
    const int out = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(target_);
    inet_pton(AF_INET, address_.c_str(), &address.sin_addr);
    if (connect(out, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(in);
      close(out);
      return;
    }
    std::vector<char> block(1 << 16);
    bool inOpen = true, outOpen = true;
    while (!stop_ && (inOpen || outOpen)) {
      pollfd p[2] = {{in, static_cast<short>(inOpen ? POLLIN : 0), 0},
                     {out, static_cast<short>(outOpen ? POLLIN : 0), 0}};
      if (poll(p, 2, 50) <= 0) continue;
      if (p[0].revents) {
        const ssize_t got = recv(in, block.data(), block.size(), 0);
        // An end or error on one side is passed on as a half-close, so the other direction stays
        // open for the receiver's last answers.
        if (got <= 0) {
          inOpen = false;
          shutdown(out, SHUT_WR);
        } else {
          {
            // Kept before it is forwarded, so forward() holds at least whatever the target has
            // received.
            std::lock_guard<std::mutex> lock(mutex_);
            forward_.append(block.data(), static_cast<std::size_t>(got));
          }
          send(out, block.data(), static_cast<std::size_t>(got), MSG_NOSIGNAL);
        }
      }
      if (p[1].revents) {
        const ssize_t got = recv(out, block.data(), block.size(), 0);
        if (got <= 0) {
          outOpen = false;
          shutdown(in, SHUT_WR);
        } else {
          send(in, block.data(), static_cast<std::size_t>(got), MSG_NOSIGNAL);
        }
      }
    }
    close(in);
    close(out);
  }

  hptest::Listener listener_;
  std::uint16_t target_;
  std::string address_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string forward_;
  std::thread thread_;
};

}  // namespace hptest::secure
