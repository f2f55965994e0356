// What the console program prints, line by line on each stream, and its exit status, for the
// ways a send and a receive end: complete, not complete, refused, stopped by Ctrl-C. Each run
// is the real program over the loopback of a network namespace of the test's own (the transfer
// port is fixed), with output that is no terminal, so progress comes as plain lines. Only what
// the clock decides is taken out before the comparison: the time and rate of the summary line
// and the speed statuses, which come at most every three seconds of a transfer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/http_socket.h"
#include "tests/console/cli_helpers.h"
#include "tests/console/cli_process.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "tests/wait.h"
#include "transfer/message_writer.h"
#include "transfer/peer.h"
#include "transfer/port.h"
#include "transfer/text.h"

namespace {

namespace fs = std::filesystem;
using hptest::CliProcess;
using hptest::ConnectToTransferPort;
using hptest::Contains;
using hptest::EnterNetworkNamespace;
using transfer::AddressAnnouncementText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::SendBytes;
using transfer::kTransferPort;
using Lines = std::vector<std::string>;

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "Sending (N kb/sec)" or "Receiving (N kb/sec)".
bool IsSpeedStatus(const std::string& line) {
  for (const std::string prefix : {"Sending (", "Receiving ("}) {
    const std::string suffix = " kb/sec)";
    if (line.size() > prefix.size() + suffix.size() && line.rfind(prefix, 0) == 0 &&
        line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        AllDigits(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size())))
      return true;
  }
  return false;
}

// " in 0.3 s (27.6 MB/s)" in a summary reads " in T s (R/s)"; what follows it stays.
std::string WithoutClock(const std::string& line) {
  for (std::size_t in = line.find(" in "); in != std::string::npos; in = line.find(" in ", in + 1)) {
    const std::size_t seconds = line.find(" s (", in);
    if (seconds == std::string::npos) break;
    const std::string number = line.substr(in + 4, seconds - in - 4);
    const std::size_t dot = number.find('.');
    if (dot == std::string::npos || !AllDigits(number.substr(0, dot)) ||
        !AllDigits(number.substr(dot + 1)) || number.size() - dot != 2)
      continue;
    const std::size_t close = line.find(')', seconds + 4);
    if (close == std::string::npos || close < 2 || line.compare(close - 2, 2, "/s") != 0 ||
        line.find('(', seconds + 4) < close)
      continue;
    return line.substr(0, in) + " in T s (R/s)" + line.substr(close + 1);
  }
  return line;
}

// The lines of one stream, with the clock's part made constant: "in 0.3 s (27.6 MB/s)" reads
// "in T s (R/s)", and the speed statuses are left out.
Lines Normalised(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (IsSpeedStatus(line)) continue;
    lines.push_back(WithoutClock(line));
  }
  return lines;
}

std::string Shown(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  | " + line + "\n";
  return text;
}

struct Printed {
  int exit = -1;  // -1: it did not end by itself
  std::string out, err;
};

// A receiver's bar moves at each block end and once where a read stopped, so which tenths it
// passes on the way depends on how the bytes happen to arrive; only its end is pinned.
Lines WithoutBarOnTheWay(Lines lines) {
  std::erase_if(lines, [](const std::string& line) {
    return line.rfind("Progress: ", 0) == 0 && line != "Progress: 100%";
  });
  return lines;
}

void ExpectRun(const char* name, const Printed& run, int exit, const Lines& out, const Lines& err,
               bool receiving = false) {
  EXPECT_EQ(run.exit, exit) << name << "\n" << run.out << run.err;
  const Lines printed = receiving ? WithoutBarOnTheWay(Normalised(run.out)) : Normalised(run.out);
  EXPECT_EQ(printed, receiving ? WithoutBarOnTheWay(out) : out)
      << name << ": standard output\n" << Shown(Normalised(run.out));
  EXPECT_EQ(Normalised(run.err), err) << name << ": standard error\n" << Shown(Normalised(run.err));
}

Printed Finish(CliProcess& cli) {
  Printed run;
  const int status = cli.Wait(std::chrono::seconds(30));
  run.exit = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = cli.out;
  run.err = cli.err;
  return run;
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// A socket listening on the transfer port of the loopback; -1 when it cannot be had.
int ListenOnTransferPort() {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(kTransferPort);
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(s, 4) == 0)
    return s;
  close(s);
  return -1;
}

void Reset(int s) {
  const linger abort{1, 0};
  setsockopt(s, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  close(s);
}

// A peer on the transfer port that takes one connection and reads the whole stream, up to the
// sender's shutdown; then it resets the connection (a receiver that did not store everything)
// or holds it open, answering nothing, until it is destroyed.
class SilentPeer {
 public:
  explicit SilentPeer(bool reset) : listener_(ListenOnTransferPort()) {
    if (listener_ < 0) return;
    thread_ = std::jthread([this, reset] {
      const int s = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (s < 0) return;
      char buffer[4096];
      while (recv(s, buffer, sizeof buffer, 0) > 0) continue;
      if (reset) {
        Reset(s);
      } else {
        connection_.store(s);
      }
      ended_.store(true);
    });
  }
  ~SilentPeer() {
    if (listener_ >= 0) shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (connection_.load() >= 0) close(connection_.load());
    if (listener_ >= 0) close(listener_);
  }
  bool listening() const { return listener_ >= 0; }
  // The sender has written everything and shut its side down.
  bool StreamEnded() const { return ended_.load(); }

 private:
  const int listener_;
  std::atomic<bool> ended_{false};
  std::atomic<int> connection_{-1};
  std::jthread thread_;
};

class CliOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    root_ = fs::canonical(temp_.path());
    config_ = root_ / "config";
    fs::create_directories(config_);
    fs::create_directories(root_ / "home");
    store_ = root_ / "store";
    fs::create_directories(store_);
    source_ = root_ / "source";
    fs::create_directories(source_ / "Box" / "Inner");
    std::ofstream(source_ / "one.txt") << "hello";
    std::ofstream(source_ / "Box" / "a.txt") << "x";
    std::ofstream(source_ / "Box" / "Inner" / "big.bin", std::ios::binary)
        << hptest::Pattern(100000, 3);
    ASSERT_EQ(mkfifo((source_ / "Box" / "fifo").c_str(), 0600), 0);
    std::ofstream(source_ / "back\\slash.txt") << "b";
  }

  // The program with settings of the test's own (none, unless a test writes them).
  std::unique_ptr<CliProcess> Cli(const std::vector<std::string>& arguments) {
    return std::make_unique<CliProcess>(
        std::vector<std::string>{"env", "HOME=" + (root_ / "home").string(),
                                 "XDG_CONFIG_HOME=" + config_.string()},
        arguments);
  }
  Printed RunCli(const std::vector<std::string>& arguments) {
    std::unique_ptr<CliProcess> cli = Cli(arguments);
    return Finish(*cli);
  }

  // Runs `body` on a thread in a network namespace of its own; the reason when there is none.
  static std::string InNamespace(const std::function<void()>& body) {
    std::string skipped;
    std::thread([&] {
      skipped = EnterNetworkNamespace();
      if (skipped.empty()) body();
    }).join();
    return skipped;
  }

  // A receiver once it has printed its own address; null when it did not.
  std::unique_ptr<CliProcess> Receiver(const std::vector<std::string>& arguments) {
    std::unique_ptr<CliProcess> cli = Cli(arguments);
    if (!cli->started() ||
        !cli->ReadUntil([](const std::string& out) { return Contains(out, "Your IP: none\n"); }))
      return nullptr;
    return cli;
  }

  hptest::TempDir temp_;
  fs::path root_, config_, store_, source_;
};

// Sends that no receiver of ours answers: nobody listens, a name that does not resolve, a peer
// that does not confirm, Ctrl-C while the peer keeps quiet; and a discover with nobody to ask.
TEST_F(CliOutputTest, SendsWithoutAReceiverAndDiscoverWithoutAnAdapter) {
  const std::string one = (source_ / "one.txt").string();
  // More than the recipient field's 15 characters: resolved before the send starts.
  const std::string unknown = "no-such-host-here.invalid";
  Printed refused, quiet, verbose, unresolved, shortUnresolved, shorthand, tooMany, nothingLeft,
      unconfirmed, interrupted, discover;
  std::string invalidAddress, shortInvalid, skip;
  const std::string skipped = InNamespace([&] {
    refused = RunCli({"send", "--to", "127.0.0.1", one});
    quiet = RunCli({"send", "-q", "--to", "127.0.0.1", one});
    verbose = RunCli({"send", "-v", "--to", "127.0.0.1", one});
    // The resolver answers the test as it answers the program in this namespace.
    std::uint32_t address = 0;
    int error = 0;
    if (!platform::ResolveIpv4(unknown, address, error)) {
      invalidAddress = transfer::InvalidAddressText(unknown, error);
      unresolved = RunCli({"send", "--to", unknown, one});
    }
    // Within the recipient field's 15 characters; an empty label fails without a name server.
    const std::string shortUnknown = "no..such.host";
    if (!platform::ResolveIpv4(shortUnknown, address, error)) {
      shortInvalid = transfer::InvalidAddressText(shortUnknown, error);
      shortUnresolved = RunCli({"send", "--to", shortUnknown, one});
    }
    // 127.0.0.1 to the C library, where a receiver of the test could listen: never reached.
    shorthand = RunCli({"send", "--to", "127.1", one});
    tooMany = RunCli({"send", "--to", "10.77.1.2.3", one});
    nothingLeft = RunCli({"send", "--to", "127.0.0.1", (source_ / "Box" / "fifo").string()});
    {
      SilentPeer peer(true);
      if (!peer.listening()) {
        skip = "cannot listen on the transfer port";
        return;
      }
      unconfirmed = RunCli({"send", "--to", "127.0.0.1", one});
    }
    {
      SilentPeer peer(false);
      std::unique_ptr<CliProcess> cli = Cli({"send", "--to", "127.0.0.1", one});
      // Ctrl-C once every byte went out, while the send waits for the peer's confirmation.
      if (cli->ReadUntil([](const std::string& out) { return Contains(out, "Sending\n"); }) &&
          WaitFor([&] { return peer.StreamEnded(); }, std::chrono::seconds(20)))
        kill(cli->pid(), SIGINT);
      interrupted = Finish(*cli);
    }
    discover = RunCli({"discover", "--wait", "1"});
  });
  if (!skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << skipped;
  if (!skip.empty()) GTEST_SKIP() << skip;

  // The failure is printed once, on standard error, and not also as a status line.
  const Lines connectError = {"Preparing...", "Connecting..."};
  const Lines connectErrorBox = {"Error!: Connect error " + std::to_string(ECONNREFUSED) +
                                     " (Connection refused)",
                                 "Sent 0 of 1 file, 0 B in T s (R/s)"};
  ExpectRun("nobody listens", refused, 1, connectError, connectErrorBox);
  ExpectRun("nobody listens, -q", quiet, 1, connectError, connectErrorBox);
  // -v: the wireless adapter test's lines first (this machine's adapters), then the same.
  Lines verboseOut = Normalised(verbose.out);
  std::size_t diagnostics = 0;
  while (diagnostics < verboseOut.size() && verboseOut[diagnostics].rfind("CWifiPeek", 0) == 0)
    ++diagnostics;
  EXPECT_GT(diagnostics, 0u) << verbose.out;
  verbose.out.erase(0, verbose.out.find("Preparing..."));
  ExpectRun("nobody listens, -v", verbose, 1, connectError, connectErrorBox);

  // An address that is none ends the command before the send begins, with its error alone.
  if (!invalidAddress.empty()) {
    while (!invalidAddress.empty() && invalidAddress.back() == '\n') invalidAddress.pop_back();
    ExpectRun("a name that does not resolve", unresolved, 1, {}, {"Error!: " + invalidAddress});
  }
  if (!shortInvalid.empty()) {
    while (!shortInvalid.empty() && shortInvalid.back() == '\n') shortInvalid.pop_back();
    ExpectRun("a short name that does not resolve", shortUnresolved, 1, {},
              {"Error!: " + shortInvalid});
  }
  ExpectRun("inet_aton's short form", shorthand, 1, {},
            {"Error!: Invalid address 127.1 (not four dotted decimal numbers)"});
  ExpectRun("digits and dots", tooMany, 1, {},
            {"Error!: Invalid address 10.77.1.2.3 (not four dotted decimal numbers)"});
  ExpectRun("nothing left to send", nothingLeft, 1, {"Preparing..."},
            {"Error!: You must choose files.",
             "Not sent: " + (source_ / "Box" / "fifo").string() +
                 ": not a regular file (a FIFO, device or socket)",
             "Sent 0 of 0 files, 0 B in T s (R/s), 1 left out"});
  const Lines sent = {"Preparing...", "Connecting...", "Sending", "Progress: 100%"};
  ExpectRun("the peer does not confirm", unconfirmed, 1, sent,
            {"Some files may not sent.", "Sent 1 of 1 file, 5 B in T s (R/s), plain"});
  ExpectRun("Ctrl-C", interrupted, 130, sent, {"Canceled.", "Sent 1 of 1 file, 5 B in T s (R/s), plain"});
  ExpectRun("discover with the loopback alone", discover, 1, {},
            {"halcyonparcels-cli discover: no network adapter has an address to ask on"});
}

// One receiver through sends of the program and streams of the test's own, until Ctrl-C in the
// middle of a transfer; every send and the receiver print what they print.
TEST_F(CliOutputTest, SendsToAReceiverAndWhatTheReceiverPrints) {
  const std::string one = (source_ / "one.txt").string();
  Printed complete, quiet, partial, receiver;
  bool running = false;
  const std::string skipped = InNamespace([&] {
    std::unique_ptr<CliProcess> cli = Receiver({"receive", "--store", store_.string()});
    if (!cli) return;
    running = true;
    int ended = 0;
    // Waits for the receiver's next "Transfer from" line, on either stream.
    const auto nextEnd = [&] {
      ++ended;
      return cli->ReadUntil(
          [&](const std::string& out) { return Count(out + cli->err, "Transfer from") >= ended; });
    };
    const auto stream = [](const std::string& bytes) {
      const int s = ConnectToTransferPort();
      if (s < 0) return;
      SendBytes(s, bytes.data(), bytes.size());
      close(s);
    };
    stream(AddressAnnouncementText("10.0.0.9", false));
    cli->ReadUntil([](const std::string& out) { return Contains(out, "Recepient IP received\n"); });
    complete = RunCli({"send", "--to", "127.0.0.1", one, (source_ / "Box" / "Inner").string()});
    nextEnd();
    quiet = RunCli({"send", "-q", "--to", "127.0.0.1", one});
    nextEnd();
    partial = RunCli({"send", "--to", "127.0.0.1", (source_ / "back\\slash.txt").string(),
                      (source_ / "Box").string()});
    nextEnd();
    // Cut short in the middle of a body.
    stream(OpeningHeaderText(10) + FileHeaderText(10, "b.txt", "/") + "12345");
    nextEnd();
    stream("Version:2.0\nTotal:10");
    nextEnd();
    // A connection that holds the receiver while another one comes: that one is refused.
    const int receivings = Count(cli->out, "Receiving\n");
    const int holder = ConnectToTransferPort();
    const std::string opening = OpeningHeaderText(10);
    SendBytes(holder, opening.data(), opening.size());
    cli->ReadUntil([&](const std::string& out) { return Count(out, "Receiving\n") > receivings; });
    stream(OpeningHeaderText(2) + FileHeaderText(2, "c.txt", "/") + "hi");
    nextEnd();
    close(holder);
    nextEnd();
    // Ctrl-C while a transfer arrives.
    const int cut = ConnectToTransferPort();
    const std::string part = OpeningHeaderText(100000) + FileHeaderText(100000, "cut.bin", "/") +
                             hptest::Pattern(30000);
    SendBytes(cut, part.data(), part.size());
    cli->ReadUntil([](const std::string& out) { return Contains(out, "Progress: 30%\n"); });
    kill(cli->pid(), SIGINT);
    receiver = Finish(*cli);
    close(cut);
  });
  if (!skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << skipped;
  ASSERT_TRUE(running) << "the receiver did not start";

  ExpectRun("complete", complete, 0,
            {"Preparing...", "Connecting...", "Sending", "Progress: 20%", "Progress: 40%",
             "Progress: 60%", "Progress: 80%", "Progress: 100%", "Transfer complete.",
             "Sent 2 files, 100.0 kB in T s (R/s), secure"},
            {});
  ExpectRun("complete, -q", quiet, 0,
            {"Preparing...", "Connecting...", "Sending", "Transfer complete.",
             "Sent 1 file, 5 B in T s (R/s), secure"},
            {});
  ExpectRun("not complete", partial, 1,
            {"Preparing...", "Connecting...", "Sending", "Progress: 20%", "Progress: 40%",
             "Progress: 60%", "Progress: 80%", "Progress: 90%", "Progress: 100%"},
            {"Some files may not sent.",
             "Not sent: " + source_.string() + "/back\\\\slash.txt: its name holds \"\\\", which the "
                 "transfer protocol reads as a folder separator",
             "Not sent: " + source_.string() + "/Box/fifo: not a regular file (a FIFO, device or socket)",
             "Sent 2 of 2 files, 100.0 kB in T s (R/s), 2 left out, secure"});
  ExpectRun("the receiver", receiver, 0,
            {"Server starting", "Server running", "Your IP: none",
             // the announcement
             "Receiving", "Recepient IP received",
             // complete
             "Receiving", "Progress: 20%", "Progress: 40%", "Progress: 60%", "Progress: 80%",
             "Progress: 100%", "Receiving complete.", "Transfer from 127.0.0.1: complete",
             // complete, -q
             "Receiving", "Progress: 100%", "Receiving complete.",
             "Transfer from 127.0.0.1: complete",
             // not complete at the sender: what it sent arrived whole
             "Receiving", "Progress: 20%", "Progress: 40%", "Progress: 60%", "Progress: 80%",
             "Progress: 90%", "Progress: 100%", "Receiving complete.",
             "Transfer from 127.0.0.1: complete",
             // cut short
             "Receiving", "Progress: 50%",
             // an old version
             "Receiving",
             // the holder; the one refused meanwhile prints nothing here
             "Receiving",
             // Ctrl-C
             "Receiving", "Progress: 20%", "Progress: 30%"},
            {"Some files may not received.",
             "Transfer from 127.0.0.1: not complete (the connection was lost)",
             "Error!: Sender using old version of program. It must be updated.",
             "Transfer from 127.0.0.1: refused (the sender speaks another version of the protocol)",
             "Transfer from 127.0.0.1: refused (another transfer was being received)",
             "Some files may not received.",
             "Transfer from 127.0.0.1: not complete (fewer bytes went over than announced)",
             "Transfer from 127.0.0.1: stopped"},
            true);
}

// `receive --once` ends with the outcome of its first transfer; a receiver that cannot listen
// ends at once.
TEST_F(CliOutputTest, ReceiveOnceEndsWithItsTransfersOutcome) {
  struct Row {
    const char* name;
    std::string stream;  // empty: Ctrl-C instead
    bool ask;            // AskBeforeReceiving is on
    int exit;
    Lines out, err;
  };
  const Lines started = {"Server starting", "Server running", "Your IP: none"};
  const auto with = [&](const Lines& more) {
    Lines lines = started;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  const std::string whole = OpeningHeaderText(2) + FileHeaderText(2, "a.txt", "/") + "hi";
  const Row rows[] = {
      {"complete", whole, false, 0,
       with({"Receiving", "Receiving complete.", "Transfer from 127.0.0.1: complete"}), {}},
      {"cut short", OpeningHeaderText(10) + FileHeaderText(10, "b.txt", "/") + "12345", false, 1,
       with({"Receiving"}),
       {"Some files may not received.",
        "Transfer from 127.0.0.1: not complete (the connection was lost)"}},
      {"Ctrl-C", "", false, 130, started, {}},
      // Nobody here can say yes.
      {"AskBeforeReceiving", whole, true, 1, with({"Receiving", "Transfer not accepted."}),
       {"Transfer from 127.0.0.1: refused (not accepted (AskBeforeReceiving is on, and nobody "
        "here can answer))"}},
  };
  for (const Row& row : rows) {
    const fs::path settings = config_ / "Halcyonparcels" / "settings";
    fs::remove_all(settings.parent_path());
    if (row.ask) {
      fs::create_directories(settings.parent_path());
      std::ofstream(settings) << "[Software\\Quillmere\\Halcyonparcels]\nAskBeforeReceiving=true\n";
    }
    Printed run;
    bool running = false;
    const std::string skipped = InNamespace([&] {
      std::unique_ptr<CliProcess> cli = Receiver({"receive", "--once", "-q", "--store", store_.string()});
      if (!cli) return;
      running = true;
      if (row.stream.empty()) {
        kill(cli->pid(), SIGINT);
      } else {
        const int s = ConnectToTransferPort();
        SendBytes(s, row.stream.data(), row.stream.size());
        close(s);
      }
      run = Finish(*cli);
    });
    if (!skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << skipped;
    ASSERT_TRUE(running) << row.name;
    ExpectRun(row.name, run, row.exit, row.out, row.err);
  }

  Printed taken;
  std::string skip;
  const std::string skipped = InNamespace([&] {
    const int listener = ListenOnTransferPort();
    if (listener < 0) {
      skip = "cannot listen on the transfer port";
      return;
    }
    taken = RunCli({"receive", "--store", store_.string()});
    close(listener);
  });
  if (!skipped.empty()) GTEST_SKIP() << "no network namespace of our own: " << skipped;
  if (!skip.empty()) GTEST_SKIP() << skip;
  ExpectRun("the port is taken", taken, 1, {"Server starting"},
            {"Error!: Error bind " + std::to_string(EADDRINUSE) + " (Address already in use)",
             "Cannot start server",
             "Another copy of the program may be receiving on this port already: a desktop",
             "window, another \"halcyonparcels-cli receive\", or the user service (see",
             "\"systemctl --user status halcyonparcels-receive\")."});
}

}  // namespace
