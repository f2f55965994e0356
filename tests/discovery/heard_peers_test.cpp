// The peers heard in a run, newest first, each once, with the host name a reverse lookup gives;
// the program's drop-down follows them through PeerHeard and PeerNamed.
#include "discovery/heard_peers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/recording_events.h"
#include "tests/wait.h"

using discovery::HeardPeerLabel;
using discovery::HeardPeers;
using discovery::kHeardPeersKept;
using discovery::ReverseLookup;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Names every address but 192.0.2.x (a documentation range), which it finds no name for.
std::string FakeName(const std::string& address) {
  return address.rfind("192.0.2.", 0) == 0 ? std::string() : "host-" + address;
}

// A lookup that holds every call until the test opens it, and counts the calls.
class HeldLookup {
 public:
  discovery::NameLookup Function() {
    return [this](const std::string& address) {
      std::unique_lock<std::mutex> lock(mutex_);
      asked_.push_back(address);
      ++waiting_;
      changed_.notify_all();
      changed_.wait(lock, [&] { return open_; });
      --waiting_;
      return FakeName(address);
    };
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
  }
  std::vector<std::string> asked() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int waiting_ = 0;
  std::vector<std::string> asked_;
};

// The labels of the drop-down that follows the events as the main window's does: a heard peer
// goes to the top (a known one keeping its label), at most kHeardPeersKept, and a name
// relabels its entry.
Pairs DropDown(const hptest::RecordingEvents& events) {
  // Heard and named events interleave; RecordingEvents keeps them in two lists, so this model
  // is for tests that name only after all hearing is done.
  Pairs entries;
  for (const auto& [address, host] : events.heard()) {
    const auto known = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& e) { return e.first == address; });
    std::pair<std::string, std::string> entry{address, HeardPeerLabel(address, host)};
    if (known != entries.end()) {
      entry = *known;
      entries.erase(known);
    }
    entries.insert(entries.begin(), entry);
    if (entries.size() > kHeardPeersKept) entries.resize(kHeardPeersKept);
  }
  for (const auto& [address, host] : events.named()) {
    for (auto& e : entries)
      if (e.first == address) e.second = HeardPeerLabel(address, host);
  }
  return entries;
}

TEST(HeardPeersTest, NewestFirstEachOnceWithTheirNames) {
  hptest::RecordingEvents events;
  std::atomic<int> lookups{0};
  std::vector<std::string> addresses;
  {
    HeardPeers heard(events, [&](const std::string& address) {
      ++lookups;
      return FakeName(address);
    });
    heard.Note("198.51.100.7");
    // Its name comes before it is heard again: the second note tells it with its name.
    ASSERT_TRUE(WaitFor([&] { return events.named().size() == 1; }));
    for (const char* again : {"192.0.2.1", "not an address", "198.51.100.7", "203.0.113.9", "",
                              "198.51.100.7 ", "1.2.3"})
      heard.Note(again);
    addresses = heard.Addresses();
    // Leaving the block waits for the lookups still running.
  }
  EXPECT_EQ(addresses, (std::vector<std::string>{"203.0.113.9", "198.51.100.7", "192.0.2.1"}));
  EXPECT_EQ(events.heard(), (Pairs{{"198.51.100.7", ""},
                                   {"192.0.2.1", ""},
                                   {"198.51.100.7", "host-198.51.100.7"},
                                   {"203.0.113.9", ""}}));
  // 192.0.2.1 has no name; an address heard again is not looked up again.
  EXPECT_EQ(events.named(),
            (Pairs{{"198.51.100.7", "host-198.51.100.7"}, {"203.0.113.9", "host-203.0.113.9"}}));
  EXPECT_EQ(lookups.load(), 3);
  EXPECT_EQ(DropDown(events), (Pairs{{"203.0.113.9", "203.0.113.9 (host-203.0.113.9)"},
                                     {"198.51.100.7", "198.51.100.7 (host-198.51.100.7)"},
                                     {"192.0.2.1", "192.0.2.1"}}));
  // Nothing was offered as the recipient: filling the field is discovery's and the receiver's
  // business.
  EXPECT_TRUE(events.offers().empty());
}

TEST(HeardPeersTest, TheListKeepsTheNewestAndNoLookupRunsWithoutOne) {
  hptest::RecordingEvents events;
  HeardPeers heard(events);
  const int count = static_cast<int>(kHeardPeersKept) + 5;
  for (int i = 0; i < count; ++i) heard.Note("192.0.2." + std::to_string(i));
  // One heard again that had fallen off the end comes back as new.
  heard.Note("192.0.2.0");
  const std::vector<std::string> addresses = heard.Addresses();
  ASSERT_EQ(addresses.size(), kHeardPeersKept);
  EXPECT_EQ(addresses.front(), "192.0.2.0");
  EXPECT_EQ(addresses[1], "192.0.2." + std::to_string(count - 1));
  EXPECT_EQ(addresses.back(), "192.0.2.6");
  // Every one was told, without a name; none was named.
  const Pairs told = events.heard();
  ASSERT_EQ(told.size(), static_cast<std::size_t>(count) + 1);
  for (const auto& [address, host] : told) EXPECT_EQ(host, "") << address;
  EXPECT_TRUE(events.named().empty());
  Pairs expected;
  for (const std::string& address : addresses) expected.emplace_back(address, address);
  EXPECT_EQ(DropDown(events), expected);
}

TEST(HeardPeersTest, AtMostFourLookupsWaitAtOnceAndTheOthersAreListedWithoutAName) {
  hptest::RecordingEvents events;
  HeldLookup lookup;
  {
    HeardPeers heard(events, lookup.Function());
    for (int i = 1; i <= 6; ++i) heard.Note("198.51.100." + std::to_string(i));
    ASSERT_TRUE(WaitFor([&] { return lookup.waiting() == HeardPeers::kLookupsAtOnce; }));
    // The fifth and the sixth were heard while four lookups waited: they are not looked up.
    std::vector<std::string> asked = lookup.asked();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"198.51.100.1", "198.51.100.2", "198.51.100.3",
                                               "198.51.100.4"}));
    EXPECT_EQ(heard.Addresses().size(), 6u);
    EXPECT_EQ(events.heard().size(), 6u);
    EXPECT_TRUE(events.named().empty());
    lookup.Open();
    ASSERT_TRUE(WaitFor([&] { return events.named().size() == 4; }));
    // The lookups that ended make room: one of the next new addresses is looked up again (each
    // try is a new address, since a known one is not looked up).
    int next = 10;
    ASSERT_TRUE(WaitFor([&] {
      heard.Note("198.51.100." + std::to_string(next++));
      return lookup.asked().size() > 4;
    }));
  }
  const std::vector<std::string> asked = lookup.asked();
  Pairs named = events.named();
  std::sort(named.begin(), named.end());
  Pairs expected;
  for (const std::string& address : asked) expected.emplace_back(address, "host-" + address);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(named, expected);
}

TEST(HeardPeersTest, ANameForAnAddressThatFellOffTheListIsDropped) {
  hptest::RecordingEvents events;
  HeldLookup lookup;
  {
    HeardPeers heard(events, lookup.Function());
    heard.Note("198.51.100.1");
    ASSERT_TRUE(WaitFor([&] { return lookup.waiting() == 1; }));
    // Pushed off the end by as many newer ones, heard while its lookup still waits.
    for (int i = 0; i < static_cast<int>(kHeardPeersKept); ++i)
      heard.Note("192.0.2." + std::to_string(i));
    const std::vector<std::string> addresses = heard.Addresses();
    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), "198.51.100.1"), 0);
    lookup.Open();
  }
  // The lookups ended with the object; the name of the address that had gone was not told (and
  // the documentation addresses have none).
  EXPECT_TRUE(events.named().empty());
}

TEST(HeardPeersTest, TheEndWaitsForTheLookupsStillRunning) {
  hptest::RecordingEvents events;
  HeldLookup lookup;
  auto heard = std::make_unique<HeardPeers>(events, lookup.Function());
  heard->Note("198.51.100.1");
  ASSERT_TRUE(WaitFor([&] { return lookup.waiting() == 1; }));
  std::atomic<bool> ended{false};
  std::thread ending([&] {
    heard.reset();
    ended = true;
  });
  EXPECT_FALSE(ended.load());
  lookup.Open();
  ending.join();
  // The lookup's name was told before the object was gone: its thread was joined, not left
  // running on a destroyed object.
  EXPECT_EQ(events.named(), (Pairs{{"198.51.100.1", "host-198.51.100.1"}}));
}

// Several threads hear peers at once, as the listeners of several adapters and the receiver
// do: the events, taken in their order, build the list as the object keeps it.
TEST(HeardPeersTest, PeersHeardFromSeveralThreadsAreToldInTheListsOrder) {
  for (int round = 0; round < 20; ++round) {
    hptest::RecordingEvents events;
    HeardPeers heard(events);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([&heard, t] {
        for (int i = 0; i < 60; ++i) heard.Note("10.0." + std::to_string(t) + "." +
                                                std::to_string((i * 7 + t) % 40));
      });
    }
    for (std::thread& thread : threads) thread.join();
    std::vector<std::string> fromEvents;
    for (const auto& [address, label] : DropDown(events)) fromEvents.push_back(address);
    ASSERT_EQ(fromEvents, heard.Addresses()) << "round " << round;
  }
}

TEST(ReverseLookupTest, LoopbackHasItsNameAndAnythingElseNone) {
  EXPECT_EQ(ReverseLookup("not an address"), "");
  EXPECT_EQ(HeardPeerLabel("127.0.0.1", ""), "127.0.0.1");
  EXPECT_EQ(HeardPeerLabel("127.0.0.1", "localhost"), "127.0.0.1 (localhost)");
  // Only addresses that the hosts file answers for, so that no name server is asked.
  std::ifstream hosts("/etc/hosts");
  std::string line;
  bool listed = false;
  while (std::getline(hosts, line)) listed = listed || line.rfind("127.0.0.1", 0) == 0;
  if (!listed) GTEST_SKIP() << "/etc/hosts names no host for 127.0.0.1";
  EXPECT_FALSE(ReverseLookup("127.0.0.1").empty());
}

}  // namespace
