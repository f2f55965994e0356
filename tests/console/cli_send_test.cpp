// `halcyonparcels-cli send` to `halcyonparcels-cli receive`, as a user runs the two. The receiver
// listens on the fixed transfer port, so the two run in a network namespace of the test's own.
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/console/cli_helpers.h"
#include "tests/console/cli_process.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"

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
