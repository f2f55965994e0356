// The console program as a user runs it. The receiving server listens on the fixed transfer
// port, so the receive test runs it in a network namespace of its own, where port 2904 and the
// loopback belong to the test alone.
#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/console/cli_helpers.h"
#include "tests/console/cli_process.h"
#include "tests/scoped_variable.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/message_writer.h"
#include "transfer/port.h"
#include "transfer/text.h"

using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::SendBytes;
using transfer::kTransferPort;

namespace {

using hptest::CliProcess;
using hptest::ConnectToTransferPort;
using hptest::Contains;
using hptest::EnterNetworkNamespace;


int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// True when the parts appear in `text` one after the other.
bool InOrder(const std::string& text, const std::vector<std::string>& parts) {
  size_t at = 0;
  for (const std::string& part : parts) {
    const size_t found = text.find(part, at);
    if (found == std::string::npos) return false;
    at = found + part.size();
  }
  return true;
}

// Connects, writes `stream` and closes; false when no connection could be made.
bool SendToTransferPort(const std::string& stream) {
  const int s = ConnectToTransferPort();
  if (s < 0) return false;
  SendBytes(s, stream.data(), stream.size());
  close(s);
  return true;
}

struct ReceiveRun {
  std::string skipped;
  bool running = false, completed = false, partial = false;
  int status = -1;
  std::string out, err;
};

TEST(Cli, ReceiveStoresATransferShowsItsStatusesAndEndsCleanlyOnCtrlC) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::filesystem::path store = temp.path() / "store";
  std::filesystem::create_directory(store);
  const std::string content = hptest::Pattern(3 * 20480);

  ReceiveRun run;
  // Sockets and the child live in the namespace of the thread that made them.
  std::thread([&] {
    run.skipped = EnterNetworkNamespace();
    if (!run.skipped.empty()) return;
    CliProcess cli({"receive", "--store", store.string()});
    if (!cli.started()) return;
    run.running = cli.ReadUntil([](const std::string& out) { return Contains(out, "Server running\n"); });
    if (run.running) {
      const std::string stream = OpeningHeaderText(static_cast<int64_t>(content.size()) + 2) +
                                 DirectoryMessageText("Box\\") +
                                 DirectoryMessageText("Box\\Inner\\") +
                                 FileHeaderText(static_cast<int64_t>(content.size()), "data.bin",
                                                "Box\\Inner\\") +
                                 content + FileHeaderText(2, "top.txt", "/") + "hi";
      SendToTransferPort(stream);
      run.completed = cli.ReadUntil(
          [](const std::string& out) { return Contains(out, "Receiving complete.\n"); });
      // Ctrl-C in the middle of a second transfer: the partly received file stays.
      const std::string cut = OpeningHeaderText(100000) + FileHeaderText(100000, "cut.bin", "/") +
                              content.substr(0, 30000);
      // "Receiving complete." comes just before the first connection lets go of the busy flag,
      // so a connection made right then may still be refused unread: try again until the
      // receiver takes it on.
      int t = -1;
      for (int attempt = 0; attempt < 10 && t < 0; ++attempt) {
        t = ConnectToTransferPort();
        if (t < 0) continue;
        SendBytes(t, cut.data(), cut.size());
        if (cli.ReadUntil([](const std::string& out) { return Count(out, "Receiving\n") >= 2; },
                          std::chrono::seconds(2)))
          break;
        close(t);
        t = -1;
      }
      run.partial = WaitFor([&] { return hptest::ArrivingSize(store, "cut.bin") == 30000; });
      kill(cli.pid(), SIGINT);
      run.status = cli.Wait();
      if (t >= 0) close(t);
    }
    run.out = cli.out;
    run.err = cli.err;
  }).join();
  if (!run.skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << run.skipped;

  ASSERT_TRUE(run.running) << run.out << run.err;
  EXPECT_TRUE(run.completed) << run.out << run.err;
  EXPECT_TRUE(run.partial);
  ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  // Nothing on the error stream but the lines of the second transfer: a try that met the first
  // one still holding the busy flag is refused (see above), and, when it was printed before the
  // end, the line that tells that the second transfer was stopped.
  std::istringstream errLines(run.err);
  for (std::string line; std::getline(errLines, line);)
    EXPECT_TRUE(line == "Transfer from 127.0.0.1: stopped" ||
                line == "Transfer from 127.0.0.1: refused (another transfer was being received)")
        << run.err;
  // Not a terminal: plain lines, the progress when it reaches a further tenth (three blocks of
  // 20480 bytes make 33, 66 and 100 percent).
  EXPECT_TRUE(InOrder(run.out, {"Server starting\n", "Server running\n", "Receiving\n",
                                "Progress: 30%\nProgress: 60%\nProgress: 90%\nProgress: 100%\n"
                                "Receiving complete.\n",
                                "Receiving\n", "Progress: 30%\n"}))
      << run.out;
  EXPECT_EQ(hptest::ReadFile(store / "Box" / "Inner" / "data.bin"), content);
  EXPECT_EQ(hptest::ReadFile(store / "top.txt"), "hi");
  // Ctrl-C breaks the transfer off first: what arrived is kept as NAME.part.
  EXPECT_EQ(hptest::ReadFile(store / "cut.bin.part"), content.substr(0, 30000));
  EXPECT_FALSE(std::filesystem::exists(store / "cut.bin"));
}

// Without --store the transfers go to Halcyonparcels in the download directory of the user's
// user-dirs.dirs, which is made, parents included, when it is missing.
TEST(Cli, ReceiveWithoutStoreMakesTheDefaultFolderAndStoresThere) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::filesystem::path home = temp.path() / "home";
  const std::filesystem::path config = temp.path() / "config";
  std::filesystem::create_directories(config);
  std::ofstream(config / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"$HOME/Fetched files\"\n";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const std::filesystem::path store = home / "Fetched files" / "Halcyonparcels";

  ReceiveRun run;
  std::thread([&] {
    run.skipped = EnterNetworkNamespace();
    if (!run.skipped.empty()) return;
    CliProcess cli({"receive"});
    if (!cli.started()) return;
    run.running = cli.ReadUntil([](const std::string& out) { return Contains(out, "Server running\n"); });
    if (run.running) {
      const std::string stream = OpeningHeaderText(2) + FileHeaderText(2, "top.txt", "/") + "hi";
      SendToTransferPort(stream);
      run.completed = cli.ReadUntil(
          [](const std::string& out) { return Contains(out, "Receiving complete.\n"); });
      kill(cli.pid(), SIGINT);
      run.status = cli.Wait();
    }
    run.out = cli.out;
    run.err = cli.err;
  }).join();
  if (!run.skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << run.skipped;

  ASSERT_TRUE(run.running) << run.out << run.err;
  EXPECT_TRUE(run.completed) << run.out << run.err;
  EXPECT_TRUE(InOrder(run.out, {"Store: " + store.string() + "\n", "Server running\n"})) << run.out;
  EXPECT_TRUE(run.err.empty()) << run.err;
  EXPECT_EQ(hptest::ReadFile(store / "top.txt"), "hi");
}

// A store folder that cannot be made ends the command before anything listens.
TEST(Cli, ReceiveWithoutStoreFailsWhenTheDefaultFolderCannotBeMade) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::filesystem::path config = temp.path() / "config";
  std::filesystem::create_directories(config);
  std::ofstream(temp.path() / "a file") << "x";
  std::ofstream(config / "user-dirs.dirs")
      << "XDG_DOWNLOAD_DIR=\"" << (temp.path() / "a file").string() << "\"\n";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  hptest::ExpectCommandLines({
      {"download directory is a file", {"receive"}, 1, "", "cannot create the store folder"},
  });
}

// `receive --once` ends after its first transfer, an address announcement not counted, with
// the transfer's outcome as its exit status; Ctrl-C before it gives 130.
// The line of a transfer refused because another connection still held the receiver.
constexpr const char* kRefused =
    "Transfer from 127.0.0.1: refused (another transfer was being received)";

TEST(Cli, ReceiveOnceEndsAfterOneTransferWithItsOutcome) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::filesystem::path store = temp.path() / "store";
  std::filesystem::create_directory(store);
  struct Row {
    const char* name;
    std::string stream;  // empty: Ctrl-C instead
    int exit;
    std::string out, err;
  };
  const Row rows[] = {
      {"complete", OpeningHeaderText(2) + FileHeaderText(2, "a.txt", "/") + "hi", 0,
       "Transfer from 127.0.0.1: complete\n", ""},
      {"cut short", OpeningHeaderText(10) + FileHeaderText(10, "b.txt", "/") + "12345", 1, "",
       "Transfer from 127.0.0.1: not complete ("},
      {"Ctrl-C", "", 130, "", ""},
  };
  struct Result {
    std::string skipped;
    bool running = false;
    int status = -1;
    std::string out, err;
  };
  for (const Row& row : rows) {
    Result result;
    std::thread([&] {
      result.skipped = EnterNetworkNamespace();
      if (!result.skipped.empty()) return;
      CliProcess cli({"receive", "--once", "-q", "--store", store.string()});
      result.running =
          cli.ReadUntil([](const std::string& out) { return Contains(out, "Server running\n"); });
      if (!result.running) return;
      if (row.stream.empty()) {
        kill(cli.pid(), SIGINT);
      } else {
        // An announcement first: it is no transfer and does not end the program.
        const std::string announcement = transfer::AddressAnnouncementText("10.0.0.9", false);
        SendToTransferPort(announcement);
        cli.ReadUntil([](const std::string& out) { return Contains(out, "Recepient IP received"); },
                      std::chrono::seconds(5));
        // The announcement's connection may still hold the receiver for a moment; a transfer
        // that meets it is refused as busy, which does not end --once, and goes again.
        for (int attempt = 0; attempt < 10; ++attempt) {
          const int refusedBefore = Count(cli.err, kRefused);
          if (!SendToTransferPort(row.stream)) continue;
          cli.ReadUntil(
              [&](const std::string& out) {
                return Count(cli.err, kRefused) > refusedBefore ||
                       Count(out + cli.err, "Transfer from") > Count(cli.err, kRefused);
              },
              std::chrono::seconds(10));
          if (Count(cli.err, kRefused) == refusedBefore) break;
        }
      }
      result.status = cli.Wait();
      result.out = cli.out;
      result.err = cli.err;
    }).join();
    if (!result.skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << result.skipped;
    ASSERT_TRUE(result.running) << row.name;
    ASSERT_TRUE(WIFEXITED(result.status)) << row.name;
    EXPECT_EQ(WEXITSTATUS(result.status), row.exit) << row.name << result.out << result.err;
    EXPECT_TRUE(Contains(result.out, row.out)) << row.name << ": " << result.out;
    EXPECT_TRUE(Contains(result.err, row.err)) << row.name << ": " << result.err;
    EXPECT_EQ(Count(result.out + result.err, "Transfer from") - Count(result.err, kRefused),
              row.stream.empty() ? 0 : 1)
        << row.name;
  }
}

TEST(Cli, HelpAndWrongCommandLines) {
  hptest::ExpectCommandLines({
      {"program help", {"--help"}, 0, "receive [--once] [-q] [-v] [--store DIR]", ""},
      {"command help", {"receive", "--help"}, 0,
       "Usage: halcyonparcels-cli receive [--once] [-q] [-v] [--store DIR]", ""},
      {"command help names the options", {"receive", "--help"}, 0,
       "  --once       end after the first transfer", ""},
      {"command help names the default folder", {"receive", "--help"}, 0,
       "Halcyonparcels in the download directory", ""},
      {"version", {"--version"}, 0, "halcyonparcels-cli 3.0\n", ""},
      {"help on a command", {"help", "receive"}, 0, "Ctrl-C", ""},
      {"no command", {}, 2, "", "Usage:"},
      {"unknown command", {"frobnicate"}, 2, "", "unknown command 'frobnicate'"},
      {"store value missing", {"receive", "--store"}, 2, "", "needs a value"},
      {"store that is no directory", {"receive", "--store=/nonexistent/dir"}, 2, "",
       "is not a directory"},
      {"unknown option", {"receive", "--port", "1"}, 2, "", "unknown option '--port'"},
      {"a flag with a value", {"receive", "--once=yes"}, 2, "", "option '--once' takes no value"},
      {"command help names the choice for taken names", {"receive", "--help"}, 0,
       "  --on-conflict replace|keep-both\n", ""},
      {"a choice for taken names it does not know", {"receive", "--on-conflict", "rename"}, 2, "",
       "--on-conflict takes replace or keep-both, not 'rename'"},
      {"a choice for taken names missing", {"receive", "--on-conflict"}, 2, "", "needs a value"},
  });
}

// The help, the usage errors and the engine's error texts come from the catalogue. The German
// locale need not be installed: the language comes from the environment as gettext takes it, and
// the texts looked for are ones whose German has no letters beyond ASCII.
TEST(Cli, HelpUsageErrorsAndEngineErrorsSpeakTheUsersLanguage) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  const std::string file = (temp.path() / "a.txt").string();
  std::ofstream(file) << "a";
  hptest::ScopedVariable all("LC_ALL", "de_DE.UTF-8");
  hptest::ExpectCommandLines({
      {"program help", {"--help"}, 0, "Befehle:\n  receive [--once]", ""},
      {"command help", {"send", "--help"}, 0, "Aufruf: halcyonparcels-cli send [-q]", ""},
      {"command summary", {"history", "--help"}, 0, "\n\nDie gesendeten und empfangenen ", ""},
      {"unknown option", {"receive", "--port", "1"}, 2, "",
       "halcyonparcels-cli receive: unbekannte Option '--port'\n'halcyonparcels-cli receive "
       "--help' zeigt den Aufruf.\n"},
      {"unknown command", {"frobnicate"}, 2, "", "unbekannter Befehl 'frobnicate'"},
      {"an address that is none", {"send", "-q", "--to", "10.77.1", file}, 1, "",
       "Fehler!: "},
      {"its reason", {"send", "-q", "--to", "10.77.1", file}, 1, "",
       "Adresse 10.77.1 (nicht vier durch Punkte getrennte Dezimalzahlen)\n"},
  });
}

}  // namespace
