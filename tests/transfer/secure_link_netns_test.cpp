// Two copies with the secure link in two network namespaces that the test makes, joined by a veth
// pair: they pair with the same code on both sides and then transfer securely through a relay
// that keeps the wire's bytes; a copy with another certificate where the paired one stood is
// refused, and so is the paired peer when it comes back speaking only plain.
#include <filesystem>
#include <memory>

#include "tests/discovery/netns.h"
#include "tests/transfer/secure_copies.h"
#include "tests/wait.h"
#include "transfer/secure/pairing.h"

namespace {

namespace fs = std::filesystem;
using namespace hptest::secure;
using hptest::NetnsPair;
using transfer::TransferEnd;
using transfer::TransferReason;

constexpr const char* kAddressA = "10.216.0.1";
constexpr const char* kAddressB = "10.216.0.2";

class SecureLinkNetnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hosts_ = std::make_unique<NetnsPair>(
        std::vector<hptest::VethLink>{{"hpsec0", kAddressA, "hpsec1", kAddressB}});
    if (!hosts_->made()) GTEST_SKIP() << "no network namespaces: " << hosts_->problem();
    ASSERT_TRUE(hosts_->ok()) << "the veth link could not be set up: " << hosts_->problem();
  }
  // A copy whose receiver listens inside namespace `ns`.
  std::unique_ptr<Copy> CopyIn(const std::string& ns, bool secure, const std::string& name) {
    auto copy = std::make_unique<Copy>(secure, name, false);
    bool listening = false;
    EXPECT_TRUE(NetnsPair::In(ns, [&] { listening = copy->receiver->Start().listening; }));
    EXPECT_TRUE(listening);
    return copy;
  }
  std::unique_ptr<NetnsPair> hosts_;
};

TEST_F(SecureLinkNetnsTest, PairedCopiesTransferSecurelyAndRefuseAnImpostorOrAPlainReturn) {
  auto a = CopyIn(hosts_->a(), true, "alpha");
  auto b = CopyIn(hosts_->b(), true, "beta");

  transfer::secure::PairingOutcome paired;
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
    paired = transfer::secure::PairWith(*a->link, a->events, kAddressB, b->receiver->port(),
                                        Short());
  }));
  ASSERT_EQ(paired.end, transfer::secure::PairingEnd::kPaired);
  ASSERT_TRUE(WaitFor([&] { return b->link->trust().ByName("alpha").has_value(); }));
  ASSERT_EQ(a->events.codes().size(), 1u);
  ASSERT_EQ(b->events.codes().size(), 1u);
  EXPECT_EQ(a->events.codes()[0], b->events.codes()[0]);
  EXPECT_EQ(b->link->trust().ByName("alpha")->addresses, std::vector<std::string>{kAddressA});

  hptest::TempDir source;
  const std::string content = "private words " + Pseudorandom(1 << 20, 5);
  WriteFile(source.path() / "Letters" / "to-bob.txt", content);
  // The relay stands in namespace a and forwards to b across the veth link.
  std::unique_ptr<Relay> relay;
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
    relay = std::make_unique<Relay>(b->receiver->port(), kAddressB);
  }));
  std::unique_ptr<transfer::Send> send;
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
    send = SendFrom(*a, relay->port(), {source.path() / "Letters"});
  }));
  ASSERT_EQ(send->outcome()->end, TransferEnd::kComplete) << a->events.status();
  EXPECT_EQ(send->outcome()->link.peerName, "beta");
  EXPECT_EQ(ReadFile(b->store() / "Letters" / "to-bob.txt"), content);
  const std::string wire = relay->forward();
  EXPECT_GT(wire.size(), content.size());
  for (const char* clear : {"to-bob", "Letters", "private words"})
    EXPECT_EQ(wire.find(clear), std::string::npos) << clear;
  relay.reset();

  // Another copy at b's address, with a certificate of its own.
  auto impostor = CopyIn(hosts_->b(), true, "beta");
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
    send = SendFrom(*a, impostor->receiver->port(), {source.path() / "Letters"}, kAddressB);
  }));
  EXPECT_EQ(send->outcome()->reason, TransferReason::kPeerMismatch);
  EXPECT_FALSE(fs::exists(impostor->store() / "Letters" / "to-bob.txt"));

  // b's address again, now speaking only plain.
  auto plain = CopyIn(hosts_->b(), false, "plain");
  ASSERT_TRUE(NetnsPair::In(hosts_->a(), [&] {
    send = SendFrom(*a, plain->receiver->port(), {source.path() / "Letters"}, kAddressB);
  }));
  EXPECT_EQ(send->outcome()->reason, TransferReason::kPeerDowngraded);
  ASSERT_FALSE(a->events.errors().empty());
  EXPECT_NE(a->events.errors().back().find("beta"), std::string::npos);
  EXPECT_FALSE(fs::exists(plain->store() / "Letters" / "to-bob.txt"));
}

}  // namespace
