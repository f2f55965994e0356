// The console program's discovery between two hosts: network namespaces that the tests make
// themselves, joined by veth pairs whose ends are named TNETWLN1, a name that counts as a
// wireless adapter. The programs run through "ip netns exec", which also shows them the
// namespace's own /sys/class/net. Multicast runs only between the namespaces' own addresses
// (10.214.x); nothing leaves them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/console/cli_helpers.h"
#include "tests/console/cli_process.h"
#include "tests/discovery/copy_process.h"
#include "tests/discovery/netns.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "tests/wait.h"

namespace {

using hptest::CliProcess;
using hptest::Contains;
using hptest::CopyProcess;
using hptest::NetnsPair;

constexpr const char* kAddressA = "10.214.0.1";
constexpr const char* kAddressB = "10.214.0.2";

const std::vector<hptest::VethLink> kOneLink = {{"TNETWLN1", kAddressA, "TNETWLN1", kAddressB}};
const std::vector<hptest::VethLink> kTwoLinks = {
    {"TNETWLN1", kAddressA, "TNETWLN1", kAddressB},
    {"hpwired1", "10.214.1.1", "hpwired1", "10.214.1.2"}};


// True when the parts appear in `text` one after the other.
bool InOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const std::string& part : parts) {
    const std::size_t found = text.find(part, at);
    if (found == std::string::npos) return false;
    at = found + part.size();
  }
  return true;
}

class CliDiscoveryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.ok()); }

  void Make(const std::vector<hptest::VethLink>& links) {
    hosts_ = std::make_unique<NetnsPair>(links);
    if (!hosts_->made()) GTEST_SKIP() << "no network namespaces: " << hosts_->problem();
    ASSERT_TRUE(hosts_->ok()) << "the veth links could not be set up: " << hosts_->problem();
    // The programs start inside the namespaces through "ip netns exec".
    const std::string problem = hosts_->ExecProblem();
    if (!problem.empty()) GTEST_SKIP() << problem;
  }

  // The console program in namespace `ns`, with settings of its own below `home`.
  std::unique_ptr<CliProcess> Cli(const std::string& ns, const std::string& home,
                                  const std::vector<std::string>& arguments) {
    const std::filesystem::path at = dir_.path() / home;
    std::filesystem::create_directories(at / "config");
    std::filesystem::create_directories(at / "data");
    return std::make_unique<CliProcess>(
        std::vector<std::string>{"ip", "netns", "exec", ns, "env", "HOME=" + at.string(),
                                 "XDG_CONFIG_HOME=" + (at / "config").string(),
                                 "XDG_DATA_HOME=" + (at / "data").string()},
        arguments);
  }

  // `receive` in namespace `ns`, once it has printed its own address; null when it did not.
  std::unique_ptr<CliProcess> Receiver(const std::string& ns, const std::string& home,
                                       const std::filesystem::path& store) {
    std::filesystem::create_directories(store);
    std::unique_ptr<CliProcess> cli = Cli(ns, home, {"receive", "--store", store.string()});
    if (!cli->started()) return nullptr;
    const bool printed = cli->ReadUntil([](const std::string& out) {
      const std::size_t at = out.find("Your IP: ");
      return at != std::string::npos && out.find('\n', at) != std::string::npos;
    });
    EXPECT_TRUE(printed) << "the receiver printed no address:\n" << cli->out << cli->err;
    return printed ? std::move(cli) : nullptr;
  }

  // Ctrl-C, as a user ends it; its exit status, or -1.
  static int Interrupt(CliProcess& cli) {
    kill(cli.pid(), SIGINT);
    const int status = cli.Wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void TearDown() override {
    if (HasFailure() && copy_) {
      ADD_FAILURE() << "desktop copy: status \"" << copy_->Field(ids::kIdcStatus)
                    << "\", message boxes \"" << copy_->Ask("boxes") << "\", printed:\n"
                    << copy_->Log();
    }
    if (HasFailure() && receiver_) {
      ADD_FAILURE() << "receiver printed:\n" << receiver_->out << "\nand on standard error:\n"
                    << receiver_->err;
    }
    copy_.reset();
    receiver_.reset();
  }

  hptest::TempDir dir_;
  std::unique_ptr<NetnsPair> hosts_;
  // What the test with a desktop copy runs, shown when it fails.
  std::unique_ptr<CopyProcess> copy_;
  std::unique_ptr<CliProcess> receiver_;
};

TEST_F(CliDiscoveryTest, DiscoverListsAReceiverOnceThoughItAnswersOnTwoAdapters) {
  Make(kTwoLinks);
  if (IsSkipped() || HasFatalFailure()) return;
  receiver_ = Receiver(hosts_->b(), "b", dir_.path() / "store");
  ASSERT_TRUE(receiver_);
  // Its own address, that of its wireless adapter, once the server runs.
  EXPECT_TRUE(InOrder(receiver_->out, {"Server running\n", std::string("Your IP: ") + kAddressB + "\n"}))
      << receiver_->out;

  // The request goes out on both adapters of a, once; b answers each with its own address.
  // The wait leaves room for a busy machine, where the answers may take seconds.
  std::unique_ptr<CliProcess> discover = Cli(hosts_->a(), "a", {"discover", "--wait", "10"});
  ASSERT_TRUE(discover->started());
  EXPECT_TRUE(discover->ReadUntil(
      [](const std::string& out) { return Contains(out, std::string(kAddressB) + "\n"); }))
      << discover->out << discover->err;
  const int status = discover->Wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(discover->out, std::string(kAddressB) + "\n");
  EXPECT_EQ(discover->err, "");

  EXPECT_EQ(Interrupt(*receiver_), 0);
  EXPECT_EQ(receiver_->err, "");
}

TEST_F(CliDiscoveryTest, ADesktopCopyAndAHeadlessReceiverFindEachOtherWhicheverStartsFirst) {
  Make(kOneLink);
  if (IsSkipped() || HasFatalFailure()) return;
  const std::filesystem::path store = dir_.path() / "b-store";

  // The desktop copy runs first: the receiver's "notify" fills its recipient field, and its
  // announcement reaches the receiver, whose server already listens.
  copy_ = std::make_unique<CopyProcess>(hosts_->a(), dir_.path() / "a", dir_.path() / "a-store");
  ASSERT_TRUE(copy_->started());
  ASSERT_TRUE(copy_->FieldBecomes(ids::kIdcOwnIp, kAddressA));
  ASSERT_EQ(copy_->Field(ids::kIdcRecipientIp), "");
  receiver_ = Receiver(hosts_->b(), "b", store);
  ASSERT_TRUE(receiver_);
  EXPECT_TRUE(Contains(receiver_->out, std::string("Your IP: ") + kAddressB + "\n"));
  ASSERT_TRUE(copy_->FieldBecomes(ids::kIdcRecipientIp, kAddressB));
  ASSERT_TRUE(receiver_->ReadUntil(
      [](const std::string& out) { return Contains(out, "Recepient IP received\n"); }));

  // The copy sends to the address that discovery found.
  const std::filesystem::path parcel = dir_.path() / "parcel.txt";
  std::ofstream(parcel) << "found by discovery\n";
  ASSERT_TRUE(copy_->Select(parcel.string()));
  ASSERT_TRUE(copy_->Command(ids::kIdcSend));
  ASSERT_TRUE(copy_->FieldBecomes(ids::kIdcStatus, "Transfer complete."));
  ASSERT_TRUE(receiver_->ReadUntil(
      [](const std::string& out) { return Contains(out, "Receiving complete.\n"); }));
  EXPECT_EQ(hptest::ReadFile(store / "parcel.txt"), "found by discovery\n");
  EXPECT_EQ(copy_->Ask("boxes"), "");
  EXPECT_EQ(copy_->Exit(ids::kCmdExit), 0);
  EXPECT_EQ(Interrupt(*receiver_), 0);
  EXPECT_EQ(receiver_->err, "");
  if (HasFailure()) return;

  // The receiver runs first: the copy's "notify" is answered with the receiver's own address.
  receiver_ = Receiver(hosts_->b(), "b", store);
  ASSERT_TRUE(receiver_);
  copy_ = std::make_unique<CopyProcess>(hosts_->a(), dir_.path() / "a2", dir_.path() / "a-store");
  ASSERT_TRUE(copy_->started());
  ASSERT_TRUE(copy_->FieldBecomes(ids::kIdcRecipientIp, kAddressB));
  EXPECT_TRUE(copy_->FieldBecomes(ids::kIdcStatus, "Recepient IP received"));
  EXPECT_EQ(copy_->Ask("boxes"), "");
  EXPECT_EQ(copy_->Exit(ids::kCmdExit), 0);
  EXPECT_EQ(Interrupt(*receiver_), 0);
  EXPECT_EQ(receiver_->err, "");
}

TEST_F(CliDiscoveryTest, DiscoverWithNobodyToAskNobodyAnsweringOrItsPortTaken) {
  struct Row {
    const char* name;
    std::vector<hptest::VethLink> links;
    bool receiveOnTheSameHost;
    int exit;
    std::string err;  // part of what standard error shows
  };
  const Row rows[] = {
      {"nobody answers", kOneLink, false, 0, "No peers answered.\n"},
      {"a receiver on the same host holds the port", kOneLink, true, 1,
       "cannot listen on TCP port 2904"},
      {"no adapter but the loopback", {}, false, 1, "no network adapter has an address"},
  };
  for (const Row& row : rows) {
    Make(row.links);
    if (IsSkipped() || HasFatalFailure()) return;
    std::unique_ptr<CliProcess> receiver;
    if (row.receiveOnTheSameHost) {
      receiver = Receiver(hosts_->a(), "b", dir_.path() / "store");
      ASSERT_TRUE(receiver) << row.name;
    }
    std::unique_ptr<CliProcess> discover = Cli(hosts_->a(), "a", {"discover", "--wait", "1"});
    ASSERT_TRUE(discover->started()) << row.name;
    const int status = discover->Wait();
    ASSERT_TRUE(WIFEXITED(status)) << row.name << ": " << status;
    EXPECT_EQ(WEXITSTATUS(status), row.exit) << row.name;
    EXPECT_EQ(discover->out, "") << row.name;
    EXPECT_TRUE(Contains(discover->err, row.err)) << row.name << ": " << discover->err;
    if (receiver) {
      EXPECT_EQ(Interrupt(*receiver), 0) << row.name;
    }
    hosts_.reset();
  }
}

// Only help and refused command lines: nothing here asks the network.
TEST(CliDiscover, HelpAndWrongCommandLines) {
  hptest::ExpectCommandLines({
      {"program help", {"--help"}, 0, "discover [--wait SECONDS]", ""},
      {"command help", {"discover", "--help"}, 0,
       "Usage: halcyonparcels-cli discover [--wait SECONDS]", ""},
      {"help names the no-answer text", {"help", "discover"}, 0, "No peers answered.", ""},
      {"wait of zero", {"discover", "--wait", "0"}, 2, "", "whole number of seconds"},
      {"wait too long", {"discover", "--wait=3601"}, 2, "", "1 to 3600"},
      {"wait not a number", {"discover", "--wait", "2s"}, 2, "", "whole number of seconds"},
      {"wait value missing", {"discover", "--wait"}, 2, "", "needs a value"},
      {"an operand", {"discover", "now"}, 2, "", "unexpected argument 'now'"},
      {"unknown option", {"discover", "--to", "1.2.3.4"}, 2, "", "unknown option '--to'"},
  });
}

}  // namespace
