#pragma once
// The receiving server on a loopback port of its own, with a headless main window and a fresh
// store directory: tests connect, write a stream and look at the files and the window.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "tests/app/main_window_fixture.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"
#include "transfer/message_writer.h"
#include "transfer/receiver.h"
#include "transfer/text.h"

namespace hptest {

// Everything below `root`, relative, with "/" after each directory.
inline std::set<std::string> Tree(const std::filesystem::path& root) {
  std::set<std::string> entries;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    std::string relative = std::filesystem::relative(it->path(), root).string();
    if (it->is_directory()) relative += '/';
    entries.insert(relative);
  }
  return entries;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The size of the file `name` in `folder` while it arrives, under its hidden temporary name;
// -1 while there is none.
inline std::intmax_t ArrivingSize(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().rfind("." + name + ".hp-", 0) != 0) continue;
    const auto size = std::filesystem::file_size(entry.path(), error);
    return error ? -1 : static_cast<std::intmax_t>(size);
  }
  return -1;
}

// Bytes that differ from position to position, so that a misplaced block shows.
inline std::string Pattern(size_t size, unsigned seed = 7) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 17 + i / 251) & 0xFF);
  return bytes;
}

}  // namespace hptest

class ReceivingServerTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(temp_.ok());
    store_ = temp_.path() / "store";
    std::filesystem::create_directory(store_);
    app::SetMainField(ids::kIdcStorePath, store_.wstring());
    seams_.ended = [this](const transfer::TransferOutcome& outcome) {
      std::lock_guard<std::mutex> lock(outcomesMutex_);
      outcomes_.push_back(outcome);
    };
    ConfigureSeams(seams_);
    server_ = std::thread([this] { serverResult_ = transfer::RunServer(0, &seams_); });
    ASSERT_TRUE(Until([&] { return seams_.port.load() != 0; }));
    ASSERT_EQ(Text(ids::kIdcStatus), L"Server running");
  }

  void TearDown() override {
    EXPECT_TRUE(Until([&] { return seams_.finished.load() == seams_.accepted.load(); }));
    if (server_.joinable()) {
      shutdown(seams_.listenSocket.load(), SHUT_RDWR);
      server_.join();
      EXPECT_TRUE(serverResult_.listening);
      EXPECT_EQ(serverResult_.port, seams_.port.load());
      close(seams_.listenSocket.load());
    }
    MainWindowTest::TearDown();
  }

  // Called before the server starts, so that its threads see what is set here.
  virtual void ConfigureSeams(transfer::ReceiverSeams&) {}

  // Waits for the condition while serving the window's UI thread (error boxes need it).
  bool Until(const std::function<bool()>& done) {
    return WaitFor([&] {
      loop_.RunPending();
      return done();
    });
  }

  int Connect() {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(seams_.port.load());
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(s);
      return -1;
    }
    return s;
  }

  // One connection that writes `stream` and closes; returns once the receiver is done with it.
  void Deliver(const std::string& stream) {
    const int before = seams_.finished.load();
    const int s = Connect();
    ASSERT_GE(s, 0);
    transfer::SendBytes(s, stream.data(), stream.size());
    close(s);
    ASSERT_TRUE(Until([&] { return seams_.finished.load() > before; }));
  }

  // True when the peer's end of `s` shows that the receiver closed it (end or reset).
  static bool ClosedByReceiver(int s) {
    return WaitFor([&] {
      pollfd p{s, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return false;
      char byte;
      return recv(s, &byte, 1, MSG_DONTWAIT) <= 0;
    });
  }

  bool Idle() {
    return win::IsDlgItemEnabled(dialog_, ids::kIdcSend) &&
           !win::IsDlgItemEnabled(dialog_, ids::kIdcStop);
  }
  int Progress() { return win::GetProgressPos(dialog_, ids::kIdcProgress); }
  std::vector<hptest::ShownBox> Boxes() { return view_.Boxes(); }
  // What each finished connection came to, in the order they finished.
  std::vector<transfer::TransferOutcome> Outcomes() {
    std::lock_guard<std::mutex> lock(outcomesMutex_);
    return outcomes_;
  }
  transfer::TransferOutcome LastOutcome() {
    const std::vector<transfer::TransferOutcome> all = Outcomes();
    return all.empty() ? transfer::TransferOutcome{transfer::TransferEnd::kComplete,
                                                   transfer::TransferReason::kAlreadySending}
                       : all.back();
  }

  hptest::TempDir temp_;
  std::filesystem::path store_;
  transfer::ReceiverSeams seams_;
  std::thread server_;
  transfer::ServerStart serverResult_;
  std::mutex outcomesMutex_;
  std::vector<transfer::TransferOutcome> outcomes_;
};
