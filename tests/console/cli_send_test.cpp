// `halcyonparcels-cli send` to `halcyonparcels-cli receive`, as a user runs the two. The receiver
// listens on the fixed transfer port, so the two run in a network namespace of the test's own.
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "tests/console/cli_helpers.h"
#include "tests/console/cli_process.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/port.h"

namespace {

using hptest::CliProcess;
using hptest::Contains;
using hptest::EnterNetworkNamespace;



struct CliRun {
  int status = -1;
  std::string out, err;
};

CliRun Finish(CliProcess& cli) {
  CliRun run;
  run.status = cli.Wait();
  run.out = cli.out;
  run.err = cli.err;
  return run;
}

TEST(CliSend, SendToReceiveMovesATreeIdentically) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::filesystem::path source = temp.path() / "source";
  const std::filesystem::path store = temp.path() / "store";
  std::filesystem::create_directories(source / "Photos" / "2010" / "empty");
  std::filesystem::create_directories(source / "Nothing");
  std::filesystem::create_directory(store);
  const auto write = [&](const std::string& relative, const std::string& content) {
    std::ofstream(source / relative, std::ios::binary) << content;
  };
  write("single.txt", "by itself");
  write("Photos/a.jpg", hptest::Pattern(2 * 20480, 1));
  write("Photos/2010/b.jpg", hptest::Pattern(123457, 2));
  write("Photos/2010/empty-file", "");
  write("Photos/caf\xc3\xa9.txt", "utf-8 name");

  const std::filesystem::path before = std::filesystem::current_path();
  std::string skipped;
  bool running = false;
  CliRun sent, refused;
  std::thread([&] {
    skipped = EnterNetworkNamespace();
    if (!skipped.empty()) return;
    {
      // Nobody listens yet: the send fails with the connect error.
      CliProcess cli({"send", "--to", "127.0.0.1", (source / "single.txt").string()});
      refused = Finish(cli);
    }
    CliProcess receiver({"receive", "--store", store.string()});
    running = receiver.ReadUntil(
        [](const std::string& out) { return Contains(out, "Server running\n"); });
    if (!running) return;
    // Relative paths are taken from the working directory.
    std::filesystem::current_path(source);
    CliProcess cli({"send", "--to", "127.0.0.1", "single.txt", "Photos", "Nothing"});
    std::filesystem::current_path(before);
    sent = Finish(cli);
    receiver.ReadUntil(
        [](const std::string& out) { return Contains(out, "Receiving complete.\n"); });
    kill(receiver.pid(), SIGINT);
    receiver.Wait();
  }).join();
  if (!skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << skipped;

  ASSERT_TRUE(WIFEXITED(refused.status));
  EXPECT_EQ(WEXITSTATUS(refused.status), 1);
  EXPECT_TRUE(Contains(refused.err,
                       "Connect error " + std::to_string(ECONNREFUSED) + " (Connection refused)\n"))
      << refused.err;

  ASSERT_TRUE(running);
  ASSERT_TRUE(WIFEXITED(sent.status)) << sent.status;
  EXPECT_EQ(WEXITSTATUS(sent.status), 0) << sent.out << sent.err;
  EXPECT_TRUE(Contains(sent.out, "Preparing...\nConnecting...\nSending\n")) << sent.out;
  EXPECT_TRUE(Contains(sent.out, "Transfer complete.\n")) << sent.out;
  EXPECT_TRUE(sent.err.empty()) << sent.err;
  const std::string diff = "diff -r '" + source.string() + "' '" + store.string() + "'";
  EXPECT_EQ(std::system(diff.c_str()), 0) << diff;
}

// Lets the calling thread, and the programs it starts, resolve `name` to 127.0.0.1: a mount
// namespace of the thread's own with a hosts file of the test's over /etc/hosts. An
// explanation when that cannot be done here.
std::string ResolveLocally(const std::string& name, const std::filesystem::path& folder) {
  const std::filesystem::path hosts = folder / "hosts";
  std::ofstream(hosts) << "127.0.0.1 localhost\n127.0.0.1 " << name << "\n";
  if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + strerror(errno);
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    const int error = errno;
    return std::string("private mounts: ") + strerror(error) +
           (error == EINVAL ? " (/ is not a mount point here, as in a plain chroot)" : "");
  }
  if (mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0)
    return std::string("bind /etc/hosts: ") + strerror(errno);
  return {};
}

// A send as its users run it, to a receiver in a namespace of the test's own: the exit status,
// which stream says what, the summary, and what reaches the store.
TEST(CliSend, ExitStatusStreamsAndSummaryTellHowTheSendEnded) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::filesystem::path source = temp.path() / "source";
  const std::filesystem::path store = temp.path() / "store";
  std::filesystem::create_directories(source / "Box");
  std::filesystem::create_directory(store);
  std::ofstream(source / "one.txt") << "one file!";
  std::ofstream(source / "Box" / "ok.txt") << "fine";
  // A name that, written into the header as it stands, would plant planted.sh at the receiver.
  const std::string planted = "r\n\nType:file\nSize:5\nName:planted.sh\nDirectory:\n\nevil!";
  std::ofstream(source / "Box" / planted) << "x";
  ASSERT_EQ(mkfifo((source / "Box" / "fifo").c_str(), 0600), 0);
  const std::string longName = "a-peer-name-longer-than-15";

  std::string skipped;
  bool running = false;
  CliRun refused, verbose, byName, hostile, receiver;
  std::thread([&] {
    skipped = EnterNetworkNamespace();
    if (skipped.empty()) skipped = ResolveLocally(longName, temp.path());
    if (!skipped.empty()) return;
    {
      // Nobody listens: the wireless adapter test's lines show only with -v.
      CliProcess quiet({"send", "--to", "127.0.0.1", (source / "one.txt").string()});
      refused = Finish(quiet);
      CliProcess loud({"send", "-v", "--to", "127.0.0.1", (source / "one.txt").string()});
      verbose = Finish(loud);
    }
    CliProcess server({"receive", "--store", store.string()});
    running = server.ReadUntil([](const std::string& out) { return Contains(out, "Server running\n"); });
    if (!running) return;
    {
      CliProcess cli({"send", "-q", "--to", longName, (source / "one.txt").string()});
      byName = Finish(cli);
    }
    server.ReadUntil([](const std::string& out) { return Contains(out, "Transfer from"); });
    {
      CliProcess cli({"send", "--to", "127.0.0.1", (source / "Box").string()});
      hostile = Finish(cli);
    }
    server.ReadUntil([](const std::string& out) {
      const std::string line = "Transfer from 127.0.0.1: complete\n";
      const std::size_t first = out.find(line);
      return first != std::string::npos && out.find(line, first + 1) != std::string::npos;
    });
    kill(server.pid(), SIGINT);
    receiver = Finish(server);
  }).join();
  if (!skipped.empty()) GTEST_SKIP() << "no namespaces of our own: " << skipped;

  for (const CliRun* run : {&refused, &verbose}) {
    ASSERT_TRUE(WIFEXITED(run->status));
    EXPECT_EQ(WEXITSTATUS(run->status), 1);
    EXPECT_TRUE(Contains(run->err, "Sent 0 of 1 file, 0 B in ")) << run->err;
  }
  EXPECT_FALSE(Contains(refused.out, "CWifiPeek")) << refused.out;
  EXPECT_TRUE(Contains(verbose.out, "CWifiPeek::GetAdapters starting...\n")) << verbose.out;

  ASSERT_TRUE(running);
  // A name too long for the recipient field is resolved first; -q leaves out the progress.
  ASSERT_TRUE(WIFEXITED(byName.status));
  EXPECT_EQ(WEXITSTATUS(byName.status), 0) << byName.out << byName.err;
  EXPECT_TRUE(Contains(byName.out, "Transfer complete.\nSent 1 file, 9 B in ")) << byName.out;
  EXPECT_FALSE(Contains(byName.out, "Progress:")) << byName.out;
  EXPECT_TRUE(byName.err.empty()) << byName.err;
  EXPECT_EQ(hptest::ReadFile(store / "one.txt"), "one file!");

  // What cannot be carried stays behind, named on standard error; nothing is planted.
  ASSERT_TRUE(WIFEXITED(hostile.status));
  EXPECT_EQ(WEXITSTATUS(hostile.status), 1) << hostile.out << hostile.err;
  const std::string box = (source / "Box").string() + "/";
  EXPECT_TRUE(Contains(hostile.err, "Some files may not sent.\n")) << hostile.err;
  EXPECT_FALSE(Contains(hostile.out, "Some files may not sent.")) << hostile.out;
  EXPECT_TRUE(Contains(hostile.err,
                       "Not sent: " + box +
                           "r\\n\\nType:file\\nSize:5\\nName:planted.sh\\nDirectory:\\n\\nevil!: "
                           "its name holds a line feed or carriage return"))
      << hostile.err;
  EXPECT_TRUE(Contains(hostile.err, "Not sent: " + box + "fifo: not a regular file")) << hostile.err;
  EXPECT_TRUE(Contains(hostile.err, "Sent 1 of 1 file, 4 B in ")) << hostile.err;
  EXPECT_TRUE(Contains(hostile.err, ", 2 left out, secure\n")) << hostile.err;
  EXPECT_EQ(hptest::Tree(store), (std::set<std::string>{"one.txt", "Box/", "Box/ok.txt"}));

  // The receiver told each transfer with its peer.
  EXPECT_EQ(hptest::Tree(store).count("planted.sh"), 0u);
  EXPECT_TRUE(Contains(receiver.out, "Transfer from 127.0.0.1: complete\n")) << receiver.out;
}

// Ctrl-C during a send stops it as Stop does: "Canceled." and exit status 130.
TEST(CliSend, CtrlCStopsTheSendAndExitsWith130) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::filesystem::path big = temp.path() / "big.bin";
  // Far more than the socket buffers of a peer that reads nothing can hold.
  std::filesystem::resize_file((std::ofstream(big), big), 512 * 1024 * 1024);
  std::string skipped;
  bool sending = false;
  CliRun run;
  std::thread([&] {
    skipped = EnterNetworkNamespace();
    if (!skipped.empty()) return;
    // A peer that takes the connection and reads nothing.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(transfer::kTransferPort);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 1) != 0) {
      skipped = std::string("listen: ") + strerror(errno);
      close(listener);
      return;
    }
    CliProcess cli({"send", "--to", "127.0.0.1", big.string()});
    sending = cli.ReadUntil([](const std::string& out) { return Contains(out, "Sending\n"); });
    if (sending) kill(cli.pid(), SIGINT);
    run = Finish(cli);
    close(listener);
  }).join();
  if (!skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << skipped;
  ASSERT_TRUE(sending) << run.out << run.err;
  ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
  EXPECT_EQ(WEXITSTATUS(run.status), 130) << run.out << run.err;
  EXPECT_TRUE(Contains(run.err, "Canceled.\n")) << run.err;
  EXPECT_FALSE(Contains(run.out, "Transfer complete.")) << run.out;
  EXPECT_TRUE(Contains(run.err, "Sent 0 of 1 file, ")) << run.err;
}

TEST(CliSend, WrongCommandLines) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string err;
  };
  const Row rows[] = {
      {"no address", {"send", "/"}, "--to ADDRESS is required"},
      {"no paths", {"send", "--to", "127.0.0.1"}, "give one or more paths"},
      {"a path that does not exist", {"send", "--to=127.0.0.1", "/nonexistent/x"},
       "cannot send '/nonexistent/x'"},
      {"unknown option", {"send", "--port", "1"}, "unknown option '--port'"},
  };
  for (const Row& row : rows) {
    CliProcess cli(row.arguments);
    ASSERT_TRUE(cli.started()) << row.name;
    const CliRun run = Finish(cli);
    ASSERT_TRUE(WIFEXITED(run.status)) << row.name;
    EXPECT_EQ(WEXITSTATUS(run.status), 2) << row.name;
    EXPECT_TRUE(Contains(run.err, row.err)) << row.name << ": " << run.err;
  }
  CliProcess help({"send", "--help"});
  const CliRun run = Finish(help);
  EXPECT_TRUE(Contains(run.out, "Usage: halcyonparcels-cli send [-q] [-v] --to ADDRESS PATH..."))
      << run.out;
}

}  // namespace
