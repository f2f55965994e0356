#include "discovery/local_address.h"

#include <gtest/gtest.h>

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
  std::wstring address;
  int listings = 0;
  std::string printed;
};

// Runs GetLocalAddress over a fake tree whose adapters are `wireless` (with wireless markers)
// and `wired`, and over `adapters` as the adapter list.
Outcome Select(const std::vector<std::string>& wireless, const std::vector<std::string>& wired,
            const std::vector<AdapterRecord>& adapters, int listError = 0) {
  FakeSysfs sysfs;
  int index = 2;
  for (const std::string& name : wired) sysfs.Add(name, index++);
  for (const std::string& name : wireless) sysfs.Add(name, index++, Medium::kWirelessDir);
  Outcome outcome;
  LocalAddressSources sources;
  sources.sysfsRoot = sysfs.root();
  sources.listAdapters = [&](std::vector<AdapterRecord>& list) {
    ++outcome.listings;
    list = adapters;
    return listError;
  };
  outcome.address = L"stale";
  testing::internal::CaptureStdout();
  outcome.found = GetLocalAddress(outcome.address, sources);
  const std::string log = testing::internal::GetCapturedStdout();
  // Keep what is printed beside CWifiPeek's own lines.
  std::size_t begin = 0;
  while (begin < log.size()) {
    const std::size_t end = log.find('\n', begin);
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
    std::wstring address;
  };
  const std::vector<Row> rows = {
      {"the wireless adapter beside a wired one",
       {},  // TNETWLN1 is wireless by its name alone
       {"usb0", "TNETWLN1"},
       {{"usb0", "10.0.0.2"}, {"TNETWLN1", "192.168.1.5"}},
       true,
       L"192.168.1.5"},
      {"the adapter list names it in other letter case",
       {},
       {"TNETWLN1"},
       {{"tnetwln1", "192.168.1.5"}},
       true,
       L"192.168.1.5"},
      {"an address of seven characters", {"wlan0"}, {}, {{"wlan0", "1.2.3.4"}}, true, L"1.2.3.4"},
      {"a wireless adapter without an address yet",
       {"wlan0"},
       {"eth0"},
       {{"eth0", "10.0.0.2"}, {"wlan0", "0.0.0.0"}},
       false,
       L"0.0.0.0"},
      {"an address text shorter than seven characters",
       {"wlan0"},
       {},
       {{"wlan0", "1.2.34"}},
       false,
       L"1.2.34"},
      {"two wireless adapters: the first in adapter order",
       {"wlan0", "wlan1"},
       {},
       {{"wlan0", "10.0.0.9"}, {"wlan1", "10.1.1.1"}},
       true,
       L"10.0.0.9"},
      {"two wireless adapters, the first without an address",
       {"wlan0", "wlan1"},
       {},
       {{"wlan0", "0.0.0.0"}, {"wlan1", "10.1.1.1"}},
       true,
       L"10.1.1.1"},
      {"the wireless adapter is missing from the adapter list",
       {"wlan0"},
       {},
       {{"eth0", "10.0.0.2"}},
       false,
       L""},
  };
  for (const Row& row : rows) {
    const Outcome o = Select(row.wireless, row.wired, row.adapters);
    EXPECT_EQ(o.found, row.found) << row.name;
    EXPECT_EQ(o.address, row.address) << row.name;
    EXPECT_EQ(o.listings, 1) << row.name;
    EXPECT_EQ(o.printed, "") << row.name;
  }
}

TEST(LocalAddressTest, WithoutAWirelessAdapterTheAdapterListIsNotRead) {
  for (const std::vector<std::string>& wired :
       {std::vector<std::string>{"eth0", "usb0", "RNDISFN1"}, std::vector<std::string>{}}) {
    const Outcome o = Select({}, wired, {{"eth0", "10.0.0.2"}});
    EXPECT_FALSE(o.found);
    EXPECT_EQ(o.address, L"");
    EXPECT_EQ(o.listings, 0);
  }
}

TEST(LocalAddressTest, AFailedAdapterListIsPrinted) {
  const Outcome o = Select({"wlan0"}, {}, {{"wlan0", "10.0.0.9"}}, 5);
  EXPECT_FALSE(o.found);
  EXPECT_EQ(o.address, L"");
  EXPECT_EQ(o.printed, "GetAdaptersInfo failed with error: 5\n");
}

}  // namespace
