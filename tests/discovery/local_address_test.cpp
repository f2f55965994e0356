/*
 * Checks how GetLocalAddress picks the one address that stands for this computer. Select builds a
 * throwaway sysfs tree and a route table file, points LocalAddressSources at them together with a
 * lister that returns a canned adapter list, and so keeps the real network out of the result. It
 * gathers the return value, the address, the number of listings and the remaining printed text in
 * an Outcome. The tables then cover the wireless choice first and the fallback by default route or
 * first usable adapter after it; the last test covers a lister that fails.
 */
#include "discovery/local_address.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/discovery/fake_sysfs.h"

using discovery::GetLocalAddress;
using discovery::LocalAddressSources;

namespace {

using hptest::FakeSysfs;
using hptest::Medium;
using platform::AdapterRecord;

struct Outcome {
  bool found = false;
  std::string address;
  // Counts calls of the lister; the tables expect exactly one per selection, even when the search
  // falls back from wireless to wired.
  int listings = 0;
  std::string printed;
};

// A routing table in the kernel's text form: one default route per entry, {interface, metric}.
struct DefaultRoute {
  std::string name;
  int metric;
};

// Writes the routes in the order given, not sorted by metric, so a row can put the worse route
// first. Destination and mask of zero are what make a line a default route; the addresses are hex
// in little-endian byte order, so 000200C0 is 192.0.2.0.
std::string RouteTableText(const std::vector<DefaultRoute>& routes) {
  std::string text = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
  // The network of the adapters themselves, which is no default route.
  text += "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  for (const DefaultRoute& route : routes)
    text += route.name + "\t00000000\t010200C0\t0003\t0\t0\t" + std::to_string(route.metric) +
            "\t00000000\t0\t0\t0\n";
  return text;
}

// Runs GetLocalAddress over a fake tree whose adapters are `wireless` (with wireless markers)
// and `wired`, over `routes` as the default routes and over `adapters` as the adapter list.
Outcome Select(const std::vector<std::string>& wireless, const std::vector<std::string>& wired,
               const std::vector<AdapterRecord>& adapters, int listError = 0,
               const std::vector<DefaultRoute>& routes = {}) {
  FakeSysfs sysfs;
  // Wired adapters take the lower indexes and wireless ones follow, so a wireless adapter that
  // wins does not owe it to its index.
  int index = 2;
  for (const std::string& name : wired) sysfs.Add(name, index++);
  for (const std::string& name : wireless) sysfs.Add(name, index++, Medium::kWirelessDir);
  const std::string routeTable = sysfs.root() + "/route";
  // The temporary stream closes at the end of this statement, so the table is completely on disk
  // before GetLocalAddress reads it.
  std::ofstream(routeTable) << RouteTableText(routes);
  Outcome outcome;
  LocalAddressSources sources;
  sources.sysfsRoot = sysfs.root();
  sources.routeTable = routeTable;
  sources.listAdapters = [&](std::vector<AdapterRecord>& list) {
    ++outcome.listings;
    // The list is filled even when an error is returned, which lets a test show that the error
    // outweighs a usable entry.
    list = adapters;
    return listError;
  };
  // A leftover value, so that a row expecting an empty address proves that the call cleared it.
  outcome.address = "stale";
  testing::internal::CaptureStdout();
  outcome.found = GetLocalAddress(outcome.address, sources);
  const std::string log = testing::internal::GetCapturedStdout();
  // Keep what is printed beside CWifiPeek's own lines.
  std::size_t begin = 0;
  while (begin < log.size()) {
    const std::size_t end = log.find('\n', begin);
    // The line keeps its newline, which is why an expected printed text ends in one; a last line
    // without a newline is taken to the end of the log.
    const std::string line = log.substr(begin, end == std::string::npos ? end : end - begin + 1);
    if (line.find("CWifiPeek") == std::string::npos && line.find("adapter ") != 0) {
      outcome.printed += line;
    }
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return outcome;
}

TEST(LocalAddressTest, TakesTheWirelessAdaptersAddress) {
  struct Row {
    const char* name;
    std::vector<std::string> wireless;
    std::vector<std::string> wired;
    std::vector<AdapterRecord> adapters;
    bool found;
    std::string address;
  };
  const std::vector<Row> rows = {
      {"the wireless adapter beside a wired one",
       {},  // TNETWLN1 is wireless by its name alone
       {"usb0", "TNETWLN1"},
       {{"usb0", "10.0.0.2"}, {"TNETWLN1", "192.168.1.5"}},
       true,
       "192.168.1.5"},
      {"the adapter list names it in other letter case",
       {},
       {"TNETWLN1"},
       {{"tnetwln1", "192.168.1.5"}},
       true,
       "192.168.1.5"},
      {"an address of seven characters", {"wlan0"}, {}, {{"wlan0", "1.2.3.4"}}, true, "1.2.3.4"},
      {"a wireless adapter without an address yet",
       {"wlan0"},
       {"eth0"},
       {{"eth0", "10.0.0.2", false}, {"wlan0", "0.0.0.0"}},
       false,
       "0.0.0.0"},
      {"an address text shorter than seven characters",
       {"wlan0"},
       {},
       {{"wlan0", "1.2.34"}},
       false,
       "1.2.34"},
      {"two wireless adapters: the first in adapter order",
       {"wlan0", "wlan1"},
       {},
       {{"wlan0", "10.0.0.9"}, {"wlan1", "10.1.1.1"}},
       true,
       "10.0.0.9"},
      {"two wireless adapters, the first without an address",
       {"wlan0", "wlan1"},
       {},
       {{"wlan0", "0.0.0.0"}, {"wlan1", "10.1.1.1"}},
       true,
       "10.1.1.1"},
      {"the wireless adapter is missing from the adapter list",
       {"wlan0"},
       {},
       {{"eth0", "10.0.0.2", false}},
       false,
       ""},
  };
  for (const Row& row : rows) {
    const Outcome o = Select(row.wireless, row.wired, row.adapters);
    EXPECT_EQ(o.found, row.found) << row.name;
    EXPECT_EQ(o.address, row.address) << row.name;
    EXPECT_EQ(o.listings, 1) << row.name;
    EXPECT_EQ(o.printed, "") << row.name;
  }
}

// Without a wireless adapter that has an address, the adapter of the default route speaks for
// the computer, else the first adapter that is up and has an address.
TEST(LocalAddressTest, WithoutAWirelessAddressTheRoutedOrFirstUpAdapterIsTaken) {
  struct Row {
    const char* name;
    std::vector<std::string> wireless;
    std::vector<std::string> wired;
    std::vector<AdapterRecord> adapters;
    std::vector<DefaultRoute> routes;
    bool found;
    std::string address;
  };
  const std::vector<Row> rows = {
      {"wireless and wired: the wireless adapter even when the route is wired",
       {"wlan0"},
       {"eth0"},
       {{"eth0", "192.0.2.2"}, {"wlan0", "192.168.1.5"}},
       {{"eth0", 100}},
       true,
       "192.168.1.5"},
      {"wired only, with its default route",
       {},
       {"eth0"},
       {{"eth0", "192.0.2.2"}},
       {{"eth0", 0}},
       true,
       "192.0.2.2"},
      {"wired only, no default route: the first adapter that is up",
       {},
       {"eth0", "eth1"},
       {{"eth0", "10.0.0.2"}, {"eth1", "10.1.0.2"}},
       {},
       true,
       "10.0.0.2"},
      {"the default route on the second adapter",
       {},
       {"docker0", "enp3s0"},
       {{"docker0", "172.17.0.1"}, {"enp3s0", "192.168.1.20"}},
       {{"enp3s0", 100}},
       true,
       "192.168.1.20"},
      {"two default routes: the lower metric",
       {},
       {"eth0", "eth1"},
       {{"eth0", "10.0.0.2"}, {"eth1", "10.1.0.2"}},
       {{"eth0", 600}, {"eth1", 100}},
       true,
       "10.1.0.2"},
      {"the routed adapter has no address: the next default route",
       {},
       {"eth0", "eth1"},
       {{"eth0", "0.0.0.0"}, {"eth1", "10.1.0.2"}},
       {{"eth0", 100}, {"eth1", 200}},
       true,
       "10.1.0.2"},
      {"a wireless adapter without an address beside a wired one",
       {"wlan0"},
       {"eth0"},
       {{"wlan0", "0.0.0.0"}, {"eth0", "10.0.0.2"}},
       {{"eth0", 100}},
       true,
       "10.0.0.2"},
      {"an adapter that is down is passed over",
       {},
       {"eth0", "eth1"},
       {{"eth0", "10.0.0.2", false}, {"eth1", "10.1.0.2"}},
       {{"eth0", 100}},
       true,
       "10.1.0.2"},
      {"none: no adapter has an address",
       {},
       {"eth0"},
       {{"eth0", "0.0.0.0"}},
       {{"eth0", 100}},
       false,
       ""},
      {"none: no adapters at all", {}, {}, {}, {}, false, ""},
  };
  for (const Row& row : rows) {
    const Outcome o = Select(row.wireless, row.wired, row.adapters, 0, row.routes);
    EXPECT_EQ(o.found, row.found) << row.name;
    EXPECT_EQ(o.address, row.address) << row.name;
    EXPECT_EQ(o.listings, 1) << row.name;
    EXPECT_EQ(o.printed, "") << row.name;
  }
}

TEST(LocalAddressTest, AFailedAdapterListIsPrinted) {
  const Outcome o = Select({"wlan0"}, {}, {{"wlan0", "10.0.0.9"}}, 5);
  EXPECT_FALSE(o.found);
  EXPECT_EQ(o.address, "");
  EXPECT_EQ(o.printed, "GetAdaptersInfo failed with error: 5\n");
}

}  // namespace
