// One selection from the main window to three recipients at once, one send each: the first
// time one refuses unread (as a busy receiver does), one cuts the transfer off midway and one
// stores it; Send again then sends the whole selection to the two that did not confirm, and
// both store it. The list of the run's transfers and the history show every send.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/recipients.h"
#include "app/run_transfers.h"
#include "history/history.h"
#include "platform/paths.h"
#include "resources/transfer_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "tests/wait.h"
#include "transfer/receiver.h"
#include "window/listview.h"

namespace {

namespace fs = std::filesystem;
using transfer::TransferEnd;
using transfer::TransferReason;

enum class FirstTime { kStores, kRefusesUnread, kCutsMidway };

// A peer of the test's own on one loopback address: its first connection goes as `first` says,
// and every connection after that is stored by a receiver's own reading of it.
class Peer {
 public:
  Peer(const char* address, std::uint16_t port, FirstTime first, fs::path store)
      : address_(address), first_(first), store_(std::move(store)) {
    fs::create_directories(store_);
    events_.SetStoreRoot(store_.string());
    receiver_ = std::make_unique<transfer::Receiver>(events_);
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    inet_pton(AF_INET, address, &at.sin_addr);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        listen(listener_, 4) != 0) {
      close(listener_);
      listener_ = -1;
      return;
    }
    socklen_t size = sizeof at;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~Peer() {
    if (listener_ >= 0) shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  bool ok() const { return listener_ >= 0; }
  std::uint16_t port() const { return port_; }
  const fs::path& store() const { return store_; }

 private:
  void Serve() {
    for (bool first = true;; first = false) {
      const int taken = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (taken < 0) return;
      if (first && first_ != FirstTime::kStores) {
        if (first_ == FirstTime::kCutsMidway) {
          std::string part(256 * 1024, '\0');
          std::size_t got = 0;
          while (got < part.size()) {
            const ssize_t n = recv(taken, part.data() + got, part.size() - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
          }
        }
        const linger reset{1, 0};
        setsockopt(taken, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        close(taken);
        continue;
      }
      receiver_->Receive(taken);
    }
  }

  const char* address_;
  const FirstTime first_;
  const fs::path store_;
  hptest::RecordingEvents events_;
  std::unique_ptr<transfer::Receiver> receiver_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool AllEnded(app::Session& session, std::size_t rows) {
  const std::vector<app::RunTransfer> all = session.transfers().Rows();
  if (all.size() != rows) return false;
  for (const app::RunTransfer& row : all)
    if (row.running || !row.end) return false;
  return !session.Busy();
}

TEST_F(MainWindowTest, ThreeRecipientsAtOnceAndSendAgainCompletesTheTwoThatFailed) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const std::string savedState = oldState ? oldState : "";
  setenv("XDG_STATE_HOME", (temp.path() / "state").c_str(), 1);
  struct Restore {
    std::string value;
    ~Restore() { setenv("XDG_STATE_HOME", value.c_str(), 1); }
  } restore{savedState};

  const fs::path file = temp.path() / "big.bin";
  const std::string content = hptest::Pattern(3u << 20, 5);
  std::ofstream(file, std::ios::binary) << content;
  Peer whole("127.0.0.1", 0, FirstTime::kStores, temp.path() / "whole");
  ASSERT_TRUE(whole.ok());
  Peer busy("127.0.0.2", whole.port(), FirstTime::kRefusesUnread, temp.path() / "busy");
  Peer cut("127.0.0.3", whole.port(), FirstTime::kCutsMidway, temp.path() / "cut");
  if (!busy.ok() || !cut.ok())
    GTEST_SKIP() << "the port taken on 127.0.0.1 is not free on 127.0.0.2 and 127.0.0.3";
  options_.sendPort = whole.port();

  app::State().selection.push_back(platform::NativeToDevicePath(file.string()));
  win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  app::OfferRecipient(dialog_, L"127.0.0.2", true);
  app::OfferRecipient(dialog_, L"127.0.0.3", true);
  // A peer heard but not chosen gets nothing.
  app::OfferRecipient(dialog_, L"127.0.0.4", false);
  ASSERT_EQ(app::ChosenRecipients(dialog_),
            (std::vector<std::string>{"127.0.0.1", "127.0.0.2", "127.0.0.3"}));
  Command(ids::kIdcSend);
  ASSERT_TRUE(hptest::WaitFor([&] { return AllEnded(*session_, 3); }, std::chrono::seconds(30)));
  loop_.RunPending();

  std::map<std::string, app::RunTransfer> first;
  for (const app::RunTransfer& row : session_->transfers().Rows()) first[row.peer] = row;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first["127.0.0.1"].end->end, TransferEnd::kComplete);
  // Not complete, whether the reset met the send while it wrote (the connection lost) or once
  // everything was written (not confirmed): the socket buffers decide which.
  for (const char* failed : {"127.0.0.2", "127.0.0.3"}) {
    EXPECT_EQ(first[failed].end->end, TransferEnd::kPartial) << failed;
    EXPECT_TRUE(first[failed].end->reason == TransferReason::kConnectionLost ||
                first[failed].end->reason == TransferReason::kUnconfirmed)
        << failed;
  }
  // Each send has its own row in the list, newest on top, with its outcome.
  EXPECT_EQ(win::ListViewGetItemText(dialog_, ids::kIdcTransfers, 0, 0, 100), L"Sent");
  EXPECT_EQ(win::ListViewGetItemText(dialog_, ids::kIdcTransfers, 0, 2, 100), L"big.bin");
  EXPECT_EQ(win::ListViewGetItemText(dialog_, ids::kIdcTransfers, 2, 5, 100), L"Complete");
  // The status line sums the three up.
  EXPECT_EQ(Text(ids::kIdcStatus),
            L"Sent to 1 of 3 recipients; Send again sends to the 2 that did not confirm.");
  EXPECT_EQ(Read(whole.store() / "big.bin"), content);

  Command(ids::kIdcTransferAgain);
  ASSERT_TRUE(hptest::WaitFor([&] { return AllEnded(*session_, 5); }, std::chrono::seconds(30)));
  loop_.RunPending();
  const std::vector<app::RunTransfer> rows = session_->transfers().Rows();
  std::vector<std::string> again;
  for (std::size_t i = 3; i < rows.size(); ++i) {
    again.push_back(rows[i].peer);
    EXPECT_EQ(rows[i].end->end, TransferEnd::kComplete) << rows[i].peer;
  }
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, (std::vector<std::string>{"127.0.0.2", "127.0.0.3"}));
  EXPECT_EQ(Text(ids::kIdcStatus), L"Transfer complete to all 2 recipients.");
  EXPECT_EQ(Read(busy.store() / "big.bin"), content);
  EXPECT_EQ(Read(cut.store() / "big.bin"), content);

  // Every send is in the history, the newest first.
  history::Store store;
  const std::vector<history::Entry> recorded = store.Newest();
  ASSERT_EQ(recorded.size(), 5u);
  EXPECT_EQ(recorded[0].outcome.end, TransferEnd::kComplete);
  EXPECT_EQ(recorded[4].selection, app::State().selection);
}

}  // namespace
