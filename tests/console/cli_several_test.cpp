// `send` with --to given more than once: one selection to two receivers at once, one connection
// each. Receivers listen on the fixed transfer port, so the two live on two hosts of the test's
// own (network namespaces joined by a veth pair): one on the sending host itself, reached over
// its loopback, and one across the link.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "history/history.h"
#include "tests/console/cli_helpers.h"
#include "tests/console/cli_process.h"
#include "tests/discovery/netns.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/message_writer.h"
#include "transfer/port.h"
#include "transfer/receiver.h"
#include "transfer/text.h"

namespace {

namespace fs = std::filesystem;
using hptest::CliProcess;
using hptest::Contains;
using hptest::NetnsPair;

constexpr const char* kNear = "127.0.0.1";  // the receiver on the sending host
constexpr const char* kSenderAddress = "10.216.0.1";
constexpr const char* kFar = "10.216.0.2";  // the receiver across the link

struct SendRun {
  int exit = -1;
  std::string out, err;
};

class CliSeveralTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    hosts_ = std::make_unique<NetnsPair>(
        std::vector<hptest::VethLink>{{"hpmany0", kSenderAddress, "hpmany1", kFar}});
    if (!hosts_->made()) GTEST_SKIP() << "no network namespaces: " << hosts_->problem();
    const std::string exec = hosts_->ExecProblem();
    if (!exec.empty()) GTEST_SKIP() << exec;
    ASSERT_TRUE(hosts_->ok()) << "the veth link could not be set up: " << hosts_->problem();
    source_ = temp_.path() / "source";
    nearStore_ = temp_.path() / "near";
    farStore_ = temp_.path() / "far";
    for (const fs::path& p : {source_, nearStore_, farStore_}) fs::create_directories(p);
    Write(source_ / "single.txt", "by itself");
    Write(source_ / "Photos" / "a.jpg", hptest::Pattern(3u << 20, 1));
    Write(source_ / "Photos" / "2010" / "b.jpg", hptest::Pattern(123457, 2));
    Write(source_ / "Photos" / "2010" / "empty-file", "");
    fs::create_directories(source_ / "Photos" / "2010" / "empty");
  }

  void TearDown() override {
    for (std::unique_ptr<CliProcess>* r : {&near_, &far_}) {
      if (!*r) continue;
      kill((*r)->pid(), SIGINT);
      (*r)->Wait();
    }
  }

  // `receive` on host `ns` into `store`.
  std::unique_ptr<CliProcess> StartReceiver(const std::string& ns, const fs::path& store) {
    auto receiver = std::make_unique<CliProcess>(
        std::vector<std::string>{"ip", "netns", "exec", ns},
        std::vector<std::string>{"receive", "--store", store.string()});
    if (!receiver->started() ||
        !receiver->ReadUntil([](const std::string& out) { return Contains(out, "Server running\n"); }))
      return nullptr;
    return receiver;
  }

  SendRun Send(CliProcess& cli) {
    SendRun run;
    const int status = cli.Wait(std::chrono::seconds(60));
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = cli.out;
    run.err = cli.err;
    return run;
  }

  std::unique_ptr<CliProcess> StartSend(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"send"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return std::make_unique<CliProcess>(std::vector<std::string>{"ip", "netns", "exec", hosts_->a()},
                                        all);
  }

  static void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  // The store holds exactly what was sent: the same tree, byte for byte.
  bool Identical(const fs::path& store) {
    const std::string diff = "diff -r '" + source_.string() + "' '" + store.string() + "' >&2";
    return std::system(diff.c_str()) == 0;
  }

  hptest::TempDir temp_;
  std::unique_ptr<NetnsPair> hosts_;
  fs::path source_, nearStore_, farStore_;
  std::unique_ptr<CliProcess> near_, far_;
};

TEST_F(CliSeveralTest, EveryRecipientGetsEveryByteAndItsOwnLines) {
  near_ = StartReceiver(hosts_->a(), nearStore_);
  far_ = StartReceiver(hosts_->b(), farStore_);
  ASSERT_TRUE(near_ && far_);
  // The far one, started second, tells the network it is there, and the near one answers with
  // an address announcement: a connection that keeps the far one busy while it lasts, so that
  // a send arriving then would be refused. It is let go by first.
  far_->ReadUntil([](const std::string& out) { return Contains(out, "Recepient IP received\n"); },
                  std::chrono::seconds(10));
  auto cli = StartSend({"--to", kNear, "--to", kFar, (source_ / "single.txt").string(),
                        (source_ / "Photos").string()});
  const SendRun sent = Send(*cli);
  EXPECT_EQ(sent.exit, 0) << sent.out << sent.err;
  EXPECT_TRUE(Identical(nearStore_));
  EXPECT_TRUE(Identical(farStore_));
  for (const std::string to : {kNear, kFar}) {
    EXPECT_TRUE(Contains(sent.out, to + ": Connecting...\n")) << sent.out;
    EXPECT_TRUE(Contains(sent.out, to + ": Sending\n")) << sent.out;
    EXPECT_TRUE(Contains(sent.out, to + ": Transfer complete.\n")) << sent.out;
    // The summary: both files of Photos, the one by itself, and the empty file.
    EXPECT_TRUE(Contains(sent.out, to + ": Sent 4 files, ")) << sent.out;
  }
  // No line of a send without its recipient, apart from the progress lines of them all.
  std::size_t at = 0;
  for (std::size_t end; (end = sent.out.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = sent.out.substr(at, end - at);
    EXPECT_TRUE(line.rfind(std::string(kNear) + ": ", 0) == 0 ||
                line.rfind(std::string(kFar) + ": ", 0) == 0 || line.rfind("Progress: ", 0) == 0)
        << line;
  }
  EXPECT_TRUE(Contains(sent.out, "Progress: 100%\n")) << sent.out;
  EXPECT_TRUE(sent.err.empty()) << sent.err;
}

TEST_F(CliSeveralTest, OneRecipientThatFailsLeavesTheOtherWholeAndTheExitAtOne) {
  struct Row {
    const char* name;
    bool refusing;  // on the near host a peer takes the connection and resets it unread, as a
                    // busy receiver does; else nobody listens there
    std::string failure;
  };
  const Row rows[] = {
      {"not listening", false,
       std::string(kNear) + ": Error!: Connect error " + std::to_string(ECONNREFUSED) +
           " (Connection refused)\n"},
      {"refused unread", true, std::string(kNear) + ": Some files may not sent.\n"},
  };
  for (const Row& row : rows) {
    fs::remove_all(farStore_);
    fs::create_directories(farStore_);
    far_ = StartReceiver(hosts_->b(), farStore_);
    ASSERT_TRUE(far_) << row.name;
    // A peer of the test's own rather than a receive kept busy: a receive there would also take
    // the announcements of the far one, and a connection that holds it could be the one
    // refused. Bound to the loopback alone, so only the send reaches it.
    int listener = -1;
    std::thread refuser;
    if (row.refusing) {
      ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(transfer::kTransferPort);
        inet_pton(AF_INET, kNear, &address.sin_addr);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 1) != 0) {
          close(listener);
          listener = -1;
        }
      }));
      ASSERT_GE(listener, 0) << row.name;
      refuser = std::thread([listener] {
        const int taken = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (taken < 0) return;
        const linger reset{1, 0};
        setsockopt(taken, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        close(taken);
      });
    }
    auto cli = StartSend({"--to", kNear, "--to", kFar, (source_ / "single.txt").string(),
                          (source_ / "Photos").string()});
    const SendRun sent = Send(*cli);
    if (refuser.joinable()) {
      shutdown(listener, SHUT_RDWR);  // an accept that nothing reached returns
      refuser.join();
    }
    if (listener >= 0) close(listener);
    EXPECT_EQ(sent.exit, 1) << row.name << ": " << sent.out << sent.err;
    EXPECT_TRUE(Identical(farStore_)) << row.name;
    EXPECT_TRUE(Contains(sent.out, std::string(kFar) + ": Transfer complete.\n"))
        << row.name << ": " << sent.out;
    EXPECT_TRUE(Contains(sent.out, std::string(kFar) + ": Sent 4 files, ")) << row.name;
    // The failing one is named, on the error stream, with its error printed once.
    EXPECT_TRUE(Contains(sent.err, row.failure)) << row.name << ": " << sent.err;
    // Its summary is one of a send that was not complete (how much went before the reset
    // varies).
    EXPECT_TRUE(Contains(sent.err, std::string(kNear) + ": Sent ")) << row.name << ": " << sent.err;
    EXPECT_TRUE(Contains(sent.err, " of 4 files, ")) << row.name << ": " << sent.err;
    EXPECT_FALSE(Contains(sent.out, std::string(kNear) + ": Transfer complete.")) << row.name;
    kill(far_->pid(), SIGINT);
    far_->Wait();
    far_.reset();
  }
}

TEST_F(CliSeveralTest, CtrlCStopsEverySend) {
  // On each host a peer that takes the connection and reads nothing, so neither send can end
  // before the signal comes: far more than the socket buffers can hold waits to go out.
  const fs::path big = temp_.path() / "big.bin";
  fs::resize_file((std::ofstream(big), big), 512 * 1024 * 1024);
  int listeners[2] = {-1, -1};
  const std::string hosts[2] = {hosts_->a(), hosts_->b()};
  const char* addresses[2] = {kNear, kFar};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(NetnsPair::In(hosts[i], [&] {
      listeners[i] = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(transfer::kTransferPort);
      inet_pton(AF_INET, addresses[i], &address.sin_addr);
      if (bind(listeners[i], reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
          listen(listeners[i], 1) != 0) {
        close(listeners[i]);
        listeners[i] = -1;
      }
    }));
    ASSERT_GE(listeners[i], 0) << addresses[i];
  }
  auto cli = StartSend({"-q", "--to", kNear, "--to", kFar, big.string()});
  const bool sending = cli->ReadUntil([](const std::string& out) {
    return Contains(out, std::string(kNear) + ": Sending\n") &&
           Contains(out, std::string(kFar) + ": Sending\n");
  });
  if (sending) kill(cli->pid(), SIGINT);
  const SendRun sent = Send(*cli);
  for (int listener : listeners) close(listener);
  ASSERT_TRUE(sending) << sent.out << sent.err;
  EXPECT_EQ(sent.exit, 130) << sent.out << sent.err;
  EXPECT_TRUE(Contains(sent.err, "Canceled.\n")) << sent.err;
  EXPECT_FALSE(Contains(sent.out, "Transfer complete.")) << sent.out;
  for (const std::string to : {kNear, kFar})
    EXPECT_TRUE(Contains(sent.err, to + ": Sent 0 of 1 file, ")) << sent.err;
}


// One selection to three recipients: the far one a real receiver, and on the sending host two
// peers of the test's own that fail the first time, one refusing unread as a busy receiver does
// and one cutting the transfer off midway, and that store the second time. --retry 1 sends the
// whole selection again to those two alone; the history holds every send.
TEST_F(CliSeveralTest, RetrySendsAgainToTheTwoThatFailedAndTheHistoryHoldsEverySend) {
  constexpr const char* kCutter = "127.0.0.2";
  hptest::TempDir state;
  ASSERT_TRUE(state.ok());
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const std::string savedState = oldState ? oldState : "";
  setenv("XDG_STATE_HOME", state.path().c_str(), 1);
  struct Restore {
    std::string value;
    ~Restore() { setenv("XDG_STATE_HOME", value.c_str(), 1); }
  } restore{savedState};

  far_ = StartReceiver(hosts_->b(), farStore_);
  ASSERT_TRUE(far_);
  far_->ReadUntil([](const std::string& out) { return Contains(out, "Recepient IP received\n"); },
                  std::chrono::seconds(10));
  const fs::path busyStore = temp_.path() / "busy", cutStore = temp_.path() / "cut";
  fs::create_directories(busyStore);
  fs::create_directories(cutStore);
  struct Peer {
    const char* address;
    fs::path store;
    bool cuts;  // else refuses unread
    int listener = -1;
    hptest::RecordingEvents events;
    std::unique_ptr<transfer::Receiver> receiver;
    std::thread thread;
  };
  Peer peers[2];
  peers[0].address = kNear;
  peers[0].store = busyStore;
  peers[0].cuts = false;
  peers[1].address = kCutter;
  peers[1].store = cutStore;
  peers[1].cuts = true;
  for (Peer& peer : peers) {
    ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
      peer.listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(transfer::kTransferPort);
      inet_pton(AF_INET, peer.address, &address.sin_addr);
      if (bind(peer.listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
          listen(peer.listener, 1) != 0) {
        close(peer.listener);
        peer.listener = -1;
      }
    }));
    ASSERT_GE(peer.listener, 0) << peer.address;
    peer.events.SetStoreRoot(peer.store.string());
    peer.receiver = std::make_unique<transfer::Receiver>(peer.events);
    peer.thread = std::thread([&peer] {
      const int first = accept4(peer.listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (first < 0) return;
      if (peer.cuts) {
        // Midway: a part of the 3 MiB file is in before the reset.
        std::string part(256 * 1024, '\0');
        std::size_t got = 0;
        while (got < part.size()) {
          const ssize_t n = recv(first, part.data() + got, part.size() - got, 0);
          if (n <= 0) break;
          got += static_cast<std::size_t>(n);
        }
      }
      const linger reset{1, 0};
      setsockopt(first, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      close(first);
      const int second = accept4(peer.listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (second >= 0) peer.receiver->Receive(second);
    });
  }
  auto cli = StartSend({"-q", "--retry", "1", "--to", kNear, "--to", kCutter, "--to", kFar,
                        (source_ / "single.txt").string(), (source_ / "Photos").string()});
  const SendRun sent = Send(*cli);
  for (Peer& peer : peers) {
    shutdown(peer.listener, SHUT_RDWR);
    peer.thread.join();
    close(peer.listener);
  }
  EXPECT_EQ(sent.exit, 0) << sent.out << sent.err;
  EXPECT_TRUE(Identical(farStore_));
  EXPECT_TRUE(Identical(busyStore));
  EXPECT_TRUE(Identical(cutStore));
  for (const std::string to : {kNear, kCutter}) {
    EXPECT_TRUE(Contains(sent.out, to + ": Sending again: the whole selection (a plain peer "
                                        "confirms no single file).\n"))
        << sent.out;
    EXPECT_TRUE(Contains(sent.out, to + ": Transfer complete.\n")) << sent.out;
  }
  EXPECT_FALSE(Contains(sent.out, std::string(kFar) + ": Sending again")) << sent.out;

  // Five sends: three in the first round (one complete), two in the second (both complete).
  // The far receiver, a program of the same user, records what it received beside them.
  history::Store store(state.path().string() + "/Halcyonparcels/history.sqlite");
  ASSERT_TRUE(store.ok()) << store.error();
  std::vector<history::Entry> rows;
  for (const history::Entry& row : store.Newest())
    if (row.side == transfer::Side::kSend) rows.push_back(row);
  ASSERT_EQ(rows.size(), 5u);
  int complete = 0;
  for (const history::Entry& row : rows) {
    EXPECT_EQ(row.selection.size(), 2u);
    if (row.outcome.end == transfer::TransferEnd::kComplete) ++complete;
  }
  EXPECT_EQ(complete, 3);
  // The newest two are the second round's, to the two that failed.
  EXPECT_NE(rows[0].peer, kFar);
  EXPECT_NE(rows[1].peer, kFar);
}

}  // namespace

namespace {

// Every address is looked up first: one that is no address sends to none of them. None of
// these touches the network.
TEST(CliSeveral, AnAddressThatIsNoAddressSendsToNone) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::string one = (temp.path() / "one.txt").string();
  std::ofstream(one) << "one";
  const std::vector<hptest::CommandLineCase> rows = {
      {"the second is no address", {"send", "--to", "127.0.0.1", "--to", "10.77.1", one}, 1, "",
       "Error!: Invalid address 10.77.1 (not four dotted decimal numbers)\n"},
      {"the first is no address", {"send", "--to", "10.77.1", "--to", "127.0.0.1", one}, 1, "",
       "Error!: Invalid address 10.77.1"},
      {"an empty one", {"send", "--to", "127.0.0.1", "--to=", one}, 2, "",
       "--to ADDRESS is required"},
  };
  hptest::ExpectCommandLines(rows);
  for (const hptest::CommandLineCase& row : rows) {
    hptest::CliProcess cli(row.arguments);
    cli.Wait();
    EXPECT_FALSE(Contains(cli.out, "Preparing...")) << row.name << ": " << cli.out;
  }
}

}  // namespace
