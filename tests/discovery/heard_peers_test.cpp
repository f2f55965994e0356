// The peers heard in a run fill the recipient field's drop-down, newest first, each once, with
// the host name a reverse lookup gives.
#include "discovery/heard_peers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_probe.h"
#include "tests/wait.h"

using discovery::HeardPeerLabel;
using discovery::kHeardPeersKept;
using discovery::NoteHeardPeer;
using discovery::ReverseLookup;

namespace {

// Names every address but 192.0.2.x (a documentation range), which it finds no name for.
std::string FakeLookup(const std::string& address) {
  return address.rfind("192.0.2.", 0) == 0 ? std::string() : "host-" + address;
}

class HeardPeersTest : public MainWindowTest {
 protected:
  std::vector<win::EditChoice> Choices() const {
    return hptest::EditChoices(dialog_, ids::kIdcRecipientIp);
  }
  std::vector<std::wstring> Values() const {
    std::vector<std::wstring> values;
    for (const win::EditChoice& c : Choices()) values.push_back(c.value);
    return values;
  }
  bool LookupsDone() const { return app::State().peerLookups.load() == 0; }
};

TEST_F(HeardPeersTest, NewestFirstEachOnceWithTheirNames) {
  app::State().peerNameLookup.store(&FakeLookup);
  for (const char* heard : {"198.51.100.7", "192.0.2.1", "not an address", "198.51.100.7",
                            "203.0.113.9", ""}) {
    NoteHeardPeer(heard);
    ASSERT_TRUE(WaitFor([&] { return LookupsDone(); }));
  }
  EXPECT_EQ(Values(), (std::vector<std::wstring>{L"203.0.113.9", L"198.51.100.7", L"192.0.2.1"}));
  const std::vector<win::EditChoice> choices = Choices();
  EXPECT_EQ(choices[0].label, L"203.0.113.9 (host-203.0.113.9)");
  EXPECT_EQ(choices[1].label, L"198.51.100.7 (host-198.51.100.7)");
  EXPECT_EQ(choices[2].label, L"192.0.2.1");
  // The field itself is not touched: filling it is discovery's and the receiver's business.
  EXPECT_EQ(Text(ids::kIdcRecipientIp), L"");
}

TEST_F(HeardPeersTest, TheListKeepsTheNewestAndNoLookupRunsWithoutOne) {
  // No lookup set: the entries carry their addresses alone, and no name server is asked.
  for (int i = 0; i < static_cast<int>(kHeardPeersKept) + 5; ++i)
    NoteHeardPeer("192.0.2." + std::to_string(i));
  const std::vector<std::wstring> values = Values();
  ASSERT_EQ(values.size(), kHeardPeersKept);
  EXPECT_EQ(values.front(), L"192.0.2." + std::to_wstring(kHeardPeersKept + 4));
  EXPECT_EQ(values.back(), L"192.0.2.5");
  for (const win::EditChoice& c : Choices()) EXPECT_EQ(c.label, c.value);
}

TEST(ReverseLookupTest, LoopbackHasItsNameAndAnythingElseNone) {
  // Only addresses that the hosts file answers for, so that no name server is asked.
  std::ifstream hosts("/etc/hosts");
  std::string line;
  bool listed = false;
  while (std::getline(hosts, line)) listed = listed || line.rfind("127.0.0.1", 0) == 0;
  if (!listed) GTEST_SKIP() << "/etc/hosts names no host for 127.0.0.1";
  EXPECT_FALSE(ReverseLookup("127.0.0.1").empty());
  EXPECT_EQ(ReverseLookup("not an address"), "");
  EXPECT_EQ(HeardPeerLabel("127.0.0.1", ""), L"127.0.0.1");
  EXPECT_EQ(HeardPeerLabel("127.0.0.1", "localhost"), L"127.0.0.1 (localhost)");
}

}  // namespace
