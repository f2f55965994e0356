#pragma once
// A sysfs tree of network adapters in a temporary directory: <root>/class/net/NAME/ifindex and,
// for a wireless LAN adapter, the entry "wireless" or "phy80211" that Linux gives it.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/temp_dir.h"

namespace hptest {

enum class Medium { kWired, kWirelessDir, kPhy80211 };

class FakeSysfs {
 public:
  FakeSysfs() { std::filesystem::create_directories(net()); }
  bool ok() const { return dir_.ok(); }
  std::string root() const { return dir_.path().string(); }
  std::filesystem::path net() const { return dir_.path() / "class" / "net"; }

  void Add(const std::string& name, int index, Medium medium = Medium::kWired) {
    const std::filesystem::path entry = net() / name;
    std::filesystem::create_directories(entry);
    std::ofstream(entry / "ifindex") << index << "\n";
    if (medium == Medium::kWirelessDir) std::filesystem::create_directories(entry / "wireless");
    if (medium == Medium::kPhy80211) std::filesystem::create_directories(entry / "phy80211");
  }
  // A plain file beside the adapters, as sysfs keeps "bonding_masters".
  void AddPlainFile(const std::string& name) { std::ofstream(net() / name) << "\n"; }

 private:
  TempDir dir_;
};

}  // namespace hptest
