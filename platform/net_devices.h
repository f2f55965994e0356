#pragma once
// The network driver layer as the wireless test asks it: the names of all network adapters, and
// each adapter's physical medium.
//
// On Linux both answers come from sysfs: the adapters are the entries of <root>/class/net that
// carry an ifindex, in index order, and an adapter is a wireless LAN adapter when its entry holds
// "wireless" or "phy80211". The root is "/sys" on a running system; tests point it at a tree of
// their own. A device handle here is a directory descriptor of <root>/class/net.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kNoDevice = -1;
inline constexpr const char* kSystemSysfsRoot = "/sys";

// The physical media that a query tells apart.
inline constexpr std::uint32_t kMediumUnspecified = 0;
inline constexpr std::uint32_t kMediumWirelessLan = 1;

// Opens the adapter list; kNoDevice when it cannot be opened (the error number in LastDeviceError).
int OpenAdapterList(const std::string& sysfsRoot);
// The adapter names, in index order. False when the list cannot be read.
bool QueryAdapterNames(int device, std::vector<std::wstring>& names);

// Opens the driver that answers medium queries; kNoDevice when it cannot be opened.
int OpenMediumDriver(const std::string& sysfsRoot);
// The adapter's physical medium. False when there is no such adapter or the driver is not open;
// the error number is then in LastDeviceError.
bool QueryPhysicalMedium(int driver, const std::wstring& adapter, std::uint32_t& medium);

void CloseDevice(int device);
// The error number of the last failed call above on this thread.
int LastDeviceError();

}  // namespace platform
