// `send` and `receive` on two hosts of the test's own (network namespaces joined by a veth
// pair): the sender's exit status says whether the receiver stored everything, and what the
// receiver's store already holds is never harmed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/vfs.h>
#include <linux/magic.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "tests/console/cli_helpers.h"
#include "tests/console/cli_process.h"
#include "tests/discovery/netns.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/message_writer.h"
#include "transfer/port.h"
#include "transfer/text.h"

namespace {

using transfer::SendBytes;
using transfer::OpeningHeaderText;

namespace fs = std::filesystem;
using hptest::CliProcess;
using hptest::Contains;
using hptest::NetnsPair;

constexpr const char* kSenderAddress = "10.214.0.1";
constexpr const char* kReceiverAddress = "10.214.0.2";

struct SendRun {
  int exit = -1;
  std::string out, err;
};

class CliTransferEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    hosts_ = std::make_unique<NetnsPair>(
        std::vector<hptest::VethLink>{{"hpend0", kSenderAddress, "hpend1", kReceiverAddress}});
    if (!hosts_->made()) GTEST_SKIP() << "no network namespaces: " << hosts_->problem();
    const std::string exec = hosts_->ExecProblem();
    if (!exec.empty()) GTEST_SKIP() << exec;
    ASSERT_TRUE(hosts_->ok()) << "the veth link could not be set up: " << hosts_->problem();
    source_ = temp_.path() / "source";
    store_ = temp_.path() / "store";
    fs::create_directories(source_);
    fs::create_directories(store_);
  }

  // `receive` in the receiving namespace; with `tmpfsBytes`, its store is a tmpfs of that size,
  // mounted in a mount namespace of its own so nothing outside the test sees it.
  bool StartReceiver(std::size_t tmpfsBytes = 0) {
    std::vector<std::string> launcher = {"ip", "netns", "exec", hosts_->b()};
    if (tmpfsBytes > 0) {
      const std::vector<std::string> mount = {
          "unshare", "--mount", "--propagation", "private", "sh", "-c",
          "mount -t tmpfs -o size=" + std::to_string(tmpfsBytes) + " hptest \"$0\" && exec \"$@\"",
          store_.string()};
      launcher.insert(launcher.end(), mount.begin(), mount.end());
    }
    receiver_ = std::make_unique<CliProcess>(
        launcher, std::vector<std::string>{"receive", "--store", store_.string()});
    return receiver_->started() &&
           receiver_->ReadUntil([](const std::string& out) { return Contains(out, "Server running\n"); });
  }

  SendRun Send(const std::vector<std::string>& paths) {
    std::vector<std::string> arguments = {"send", "--to", kReceiverAddress};
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    CliProcess cli({"ip", "netns", "exec", hosts_->a()}, arguments);
    SendRun run;
    const int status = cli.Wait(std::chrono::seconds(60));
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = cli.out;
    run.err = cli.err;
    return run;
  }

  void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  // Nothing hidden is left over from a file that arrived: no temporary of any name.
  bool NoTemporaries() {
    for (const auto& entry : fs::recursive_directory_iterator(store_))
      if (entry.path().filename().string().find(".hp-") != std::string::npos) return false;
    return true;
  }

  void TearDown() override {
    if (receiver_) {
      kill(receiver_->pid(), SIGINT);
      receiver_->Wait();
    }
  }

  hptest::TempDir temp_;
  std::unique_ptr<NetnsPair> hosts_;
  fs::path source_, store_;
  std::unique_ptr<CliProcess> receiver_;
};

TEST_F(CliTransferEndTest, ASendThatExitsZeroHasStoredEveryByteAlready) {
  ASSERT_TRUE(StartReceiver());
  const std::string big = hptest::Pattern(20u << 20, 3);
  Write(source_ / "big.bin", big);
  Write(source_ / "one.txt", "one");
  Write(source_ / "two.txt", "two");
  for (int run = 0; run < 3; ++run) {
    const SendRun sent = Send({(source_ / "big.bin").string(), (source_ / "one.txt").string(),
                               (source_ / "two.txt").string()});
    ASSERT_EQ(sent.exit, 0) << sent.out << sent.err;
    // Read at the moment `send` has ended, without waiting for anything: the bytes are there.
    EXPECT_TRUE(hptest::ReadFile(store_ / "big.bin") == big) << run;
    EXPECT_EQ(hptest::ReadFile(store_ / "one.txt"), "one") << run;
    EXPECT_EQ(hptest::ReadFile(store_ / "two.txt"), "two") << run;
    EXPECT_TRUE(NoTemporaries()) << run;
  }
}

TEST_F(CliTransferEndTest, WhatTheReceiverDidNotStoreMakesTheSendFail) {
  struct Row {
    const char* name;
    std::size_t tmpfsBytes;
    std::string file;
    std::size_t size;
    bool busy;
  };
  const Row rows[] = {
      {"a full store", 1u << 20, "large.bin", 3u << 20, false},
      {"a name taken by a folder", 0, "clash", 1000, false},
      {"a busy receiver", 0, "busy.bin", 1000, true},
  };
  for (const Row& row : rows) {
    fs::remove_all(store_);
    fs::create_directories(store_ / "clash");
    ASSERT_TRUE(StartReceiver(row.tmpfsBytes)) << row.name;
    int holder = -1;
    if (row.busy) {
      // Another transfer is being received: a connection from the sending host that has begun.
      NetnsPair::In(hosts_->a(), [&] {
        holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(transfer::kTransferPort);
        inet_pton(AF_INET, kReceiverAddress, &to.sin_addr);
        if (connect(holder, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return;
        const std::string start = OpeningHeaderText(10);
        SendBytes(holder, start.data(), start.size());
      });
      ASSERT_TRUE(receiver_->ReadUntil([](const std::string& out) { return Contains(out, "Receiving\n"); }))
          << row.name;
    }
    Write(source_ / row.file, hptest::Pattern(row.size, 4));
    const SendRun sent = Send({(source_ / row.file).string()});
    EXPECT_EQ(sent.exit, 1) << row.name << ": " << sent.out << sent.err;
    EXPECT_TRUE(Contains(sent.out + sent.err, "Some files may not sent.")) << row.name << ": " << sent.out;
    EXPECT_FALSE(Contains(sent.out, "Transfer complete.")) << row.name;
    if (holder >= 0) close(holder);
    kill(receiver_->pid(), SIGINT);
    receiver_->Wait();
    receiver_.reset();
    fs::remove(source_ / row.file);
  }
}

// 64 MiB announced to a receiver whose store is a 16 MiB tmpfs: refused on the opening header,
// before the first byte of a file is written, and the plain sender can only say that it was not
// complete. The tmpfs is seen as the receiver sees it, through its own root in /proc.
TEST_F(CliTransferEndTest, ATransferLargerThanTheStoreIsRefusedBeforeItsFirstByteIsWritten) {
  ASSERT_TRUE(StartReceiver(16u << 20));
  const fs::path seen = fs::path("/proc") / std::to_string(receiver_->pid()) / "root" /
                        store_.relative_path();
  struct statfs kind;
  ASSERT_EQ(statfs(seen.c_str(), &kind), 0) << seen;
  ASSERT_EQ(kind.f_type, static_cast<decltype(kind.f_type)>(TMPFS_MAGIC))
      << "the receiver's store is no tmpfs";
  Write(source_ / "large.bin", hptest::Pattern(64u << 20, 8));
  const SendRun sent = Send({(source_ / "large.bin").string()});
  EXPECT_EQ(sent.exit, 1) << sent.out << sent.err;
  EXPECT_TRUE(Contains(sent.out + sent.err, "Some files may not sent.")) << sent.out << sent.err;
  ASSERT_TRUE(receiver_->ReadUntil([&](const std::string&) {
    return Contains(receiver_->err, "Transfer from " + std::string(kSenderAddress) + ": refused");
  })) << receiver_->err;
  EXPECT_TRUE(Contains(receiver_->err,
                       "Not enough room in the store folder (needs 64 MB, 16 MB free)"))
      << receiver_->err;
  EXPECT_TRUE(Contains(receiver_->err, "refused (not enough room in the store folder)"))
      << receiver_->err;
  // Nothing at all, not even a temporary file.
  EXPECT_TRUE(fs::is_empty(seen)) << seen;
  ASSERT_EQ(statfs(seen.c_str(), &kind), 0);
  EXPECT_EQ(kind.f_bavail, kind.f_blocks);
}

TEST_F(CliTransferEndTest, AnInterruptedResendLeavesTheCompleteCopyAndKeepsThePartAside) {
  ASSERT_TRUE(StartReceiver());
  const std::size_t size = 128u << 20;
  const std::string first = hptest::Pattern(size, 5);
  Write(source_ / "film.bin", first);
  ASSERT_EQ(Send({(source_ / "film.bin").string()}).exit, 0);
  ASSERT_TRUE(hptest::ReadFile(store_ / "film.bin") == first);

  Write(source_ / "film.bin", hptest::Pattern(size, 6));
  CliProcess cli({"ip", "netns", "exec", hosts_->a()},
                 {"send", "--to", kReceiverAddress, (source_ / "film.bin").string()});
  // The sender is killed once about a quarter has arrived.
  ASSERT_TRUE(WaitFor([&] { return hptest::ArrivingSize(store_, "film.bin") >= static_cast<std::intmax_t>(size / 4); },
                      std::chrono::seconds(30)));
  kill(cli.pid(), SIGKILL);
  cli.Wait();
  // A status that says something was not done is on the error stream.
  ASSERT_TRUE(receiver_->ReadUntil([&](const std::string&) {
    return Contains(receiver_->err, "Some files may not received.\n");
  }));
  EXPECT_TRUE(hptest::ReadFile(store_ / "film.bin") == first);
  std::error_code error;
  const auto part = fs::file_size(store_ / "film.bin.part", error);
  EXPECT_FALSE(error);
  EXPECT_GE(part, size / 4);
  EXPECT_LT(part, size);
  EXPECT_TRUE(NoTemporaries());
}

TEST_F(CliTransferEndTest, LinksInTheStoreLeaveEverythingOutsideItUntouched) {
  const fs::path elsewhere = temp_.path() / "elsewhere";
  Write(elsewhere / "victim", "victim");
  Write(elsewhere / "linked", "linked");
  fs::create_directories(elsewhere / "Album");
  fs::create_directory_symlink(elsewhere, store_ / "Album");
  fs::create_symlink(elsewhere / "victim", store_ / "flink");
  fs::create_hard_link(elsewhere / "linked", store_ / "hard");
  const std::set<std::string> before = hptest::Tree(elsewhere);
  ASSERT_TRUE(StartReceiver());

  Write(source_ / "Album" / "photo.jpg", "photo");
  Write(source_ / "Album" / "Album" / "deeper.jpg", "deeper");
  Write(source_ / "flink", "new flink");
  Write(source_ / "hard", "new hard");
  const SendRun sent = Send({(source_ / "Album").string(), (source_ / "flink").string(),
                             (source_ / "hard").string()});
  // The folder reached through a link and the name that is one are refused, so not everything
  // was stored.
  EXPECT_EQ(sent.exit, 1) << sent.out << sent.err;
  EXPECT_EQ(hptest::Tree(elsewhere), before);
  EXPECT_EQ(hptest::ReadFile(elsewhere / "victim"), "victim");
  EXPECT_EQ(hptest::ReadFile(elsewhere / "linked"), "linked");
  EXPECT_TRUE(fs::is_symlink(store_ / "Album"));
  // A name that is a link in the store is refused and the link stays.
  EXPECT_TRUE(fs::is_symlink(store_ / "flink"));
  EXPECT_EQ(hptest::ReadFile(store_ / "hard"), "new hard");
}

}  // namespace
