/*
 * Feeds DefaultRouteInterfaces tables laid out like Linux's /proc/net/route and checks which
 * interface names come back, and in what order. The Read helper puts the heading line above each
 * row's routes in a temporary file, so the rows hold route lines only.
 */
#include "platform/routes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace {

constexpr const char* kHeading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT       \n";

std::vector<std::string> Read(const std::string& lines) {
  hptest::TempDir dir;
  const std::string path = (dir.path() / "route").string();
  std::ofstream(path) << kHeading << lines;
  return platform::DefaultRouteInterfaces(path);
}

TEST(DefaultRouteInterfacesTest, TakesTheDefaultRoutesLowestMetricFirst) {
  const struct {
    const char* name;
    std::string lines;
    std::vector<std::string> expected;
  } rows[] = {
      {"one default route beside the local network",
       "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
       "eth0\t00000000\t010200C0\t0003\t0\t0\t100\t00000000\t0\t0\t0      \n",
       {"eth0"}},
      {"two default routes: the lower metric first",
       "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
       "enp3s0\t00000000\t010200C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
       {"enp3s0", "wlan0"}},
      {"equal metrics keep the table's order",
       "b0\t00000000\t01000000\t0003\t0\t0\t5\t00000000\t0\t0\t0\n"
       "a0\t00000000\t01000000\t0003\t0\t0\t5\t00000000\t0\t0\t0\n",
       {"b0", "a0"}},
      {"half of the address space is no default route",
       "tun0\t00000000\t0100080A\t0003\t0\t0\t0\t00000080\t0\t0\t0\n", {}},
      {"a rejecting or a down default route carries nothing",
       "*\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n"
       "eth1\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
       {}},
      {"lines that do not parse are passed over",
       "eth0 00000000\n"
       "eth1\tzz\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
       "eth2\t00000000\t010200C0\t0003\t0\t0\t7\t00000000\t0\t0\t0\n",
       {"eth2"}},
      {"no routes at all", "", {}},
  };
  for (const auto& row : rows) EXPECT_EQ(Read(row.lines), row.expected) << row.name;
}

// A table that cannot be opened gives the same empty list as one with no routes.
TEST(DefaultRouteInterfacesTest, AMissingTableHoldsNoRoute) {
  hptest::TempDir dir;
  EXPECT_TRUE(platform::DefaultRouteInterfaces((dir.path() / "none").string()).empty());
}

}  // namespace
