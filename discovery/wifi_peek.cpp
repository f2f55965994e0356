/*
 * Picks the wireless adapters out of the names the driver layer lists. Both list methods run
 * through CollectAdapters, which opens the adapter list for one call, drops the excluded names and
 * puts the others to IsWireless. That method queries the medium driver, whose handle the
 * constructor opens and the object keeps until it is destroyed. Diagnostics pass through
 * TraceLine, whose destination is one flag shared by the whole process.
 */
#include "discovery/wifi_peek.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

#include "discovery/address_text.h"
#include "platform/net_devices.h"
#include "platform/trace.h"

namespace discovery {

namespace {

// Adapters of the dial-up, infrared, tunnel, USB-function and cellular kinds; never wireless LAN.
constexpr const wchar_t* kPassedOver[] = {L"ASYNCMAC1", L"IRSIR1", L"L2TP1",     L"PPTP1",
                                          L"RNDISFN1",  L"WWAN1",  L"XSC1_IRDA1"};
// Wireless LAN adapters whose drivers do not answer the medium query properly.
constexpr const wchar_t* kAlwaysWireless[] = {L"TIACXWLN1", L"TNETWLN1"};

// Characters counted as two bytes each, the UTF-16 measure that `length` uses.
constexpr std::uint32_t kBytesPerChar = 2;

bool OnList(const std::wstring& name, const auto& list) {
  for (const wchar_t* entry : list) {
    if (SameAdapterName(name, entry)) return true;
  }
  return false;
}

}  // namespace

CWifiPeek::CWifiPeek() : CWifiPeek(platform::kSystemSysfsRoot) {}

CWifiPeek::CWifiPeek(std::string root)
    : driverHandle(platform::kNoDevice), sysfsRoot(std::move(root)) {
  // A failure here does not stop construction: the handle stays kNoDevice, and IsWireless can
  // still accept the names in kAlwaysWireless.
  OpenDriver();
}

CWifiPeek::~CWifiPeek() {
  if (driverHandle != platform::kNoDevice) CloseDriver();
}

bool CWifiPeek::OpenDriver() {
  static constexpr const char* kMethod = "CWifiPeek::OpenDriver";
  // Opening again would overwrite the handle and leave the first device open.
  if (driverHandle != platform::kNoDevice) {
    TraceLine("%s: driver already opened!", kMethod);
    return true;
  }
  const int handle = platform::OpenMediumDriver(sysfsRoot);
  if (handle == platform::kNoDevice) {
    const int error = platform::LastDeviceError();
    TraceLine("%s: failed to open NDISUIO driver. Err: %d", kMethod, error);
    return false;
  }
  driverHandle = handle;
  TraceLine("%s: opened NDISUIO driver ok.", kMethod);
  return true;
}

void CWifiPeek::CloseDriver() {
  platform::CloseDevice(driverHandle);
  // Marks the driver as closed, so the destructor does not close it twice and OpenDriver can open
  // it again.
  driverHandle = platform::kNoDevice;
  TraceLine("%s: closing driver.", "CWifiPeek::CloseDriver");
}

bool CWifiPeek::IsWireless(const std::wstring& name) {
  static constexpr const char* kMethod = "CWifiPeek::IsWireless";
  TraceLine("%s starting...", kMethod);
  if (OnList(name, kAlwaysWireless)) {
    TraceLine("adapter %ls is hardcoded to be wireless", name.c_str());
    return true;
  }
  // Asked also without a driver: the query then fails and is logged like any other failure.
  std::uint32_t medium = platform::kMediumUnspecified;
  if (!platform::QueryPhysicalMedium(driverHandle, name, medium)) {
    const int error = platform::LastDeviceError();
    TraceLine("%s: cannot query adapter %ls phys medium. Err: %d", kMethod, name.c_str(), error);
    // A failed query counts as not wireless, so one adapter that gives no answer is left out
    // without failing the whole list.
    return false;
  }
  if (medium == platform::kMediumWirelessLan) {
    TraceLine("%s: adapter %ls is wireless.", kMethod, name.c_str());
    return true;
  }
  TraceLine("%s: adapter %ls is not wireless.", kMethod, name.c_str());
  return false;
}

bool CWifiPeek::GetAdapterList(std::vector<std::wstring>& names) {
  // The largest size_t serves as no limit, since no joined length exceeds it.
  return CollectAdapters(names, static_cast<std::size_t>(-1));
}

bool CWifiPeek::GetAdapters(wchar_t* names, std::uint32_t& length) {
  if (!names || length < kBytesPerChar) {
    length = 0;
    return false;
  }
  // Room for this many characters before the terminator.
  const std::size_t room = length / kBytesPerChar - 1;
  std::vector<std::wstring> accepted;
  const bool result = CollectAdapters(accepted, room);
  std::wstring joined;
  for (const std::wstring& name : accepted) {
    if (!joined.empty()) joined += L',';
    joined += name;
  }
  length = static_cast<std::uint32_t>(joined.size()) * kBytesPerChar;
  if (!joined.empty()) {
    joined.copy(names, joined.size());
    names[joined.size()] = L'\0';
  }
  return result;
}

bool CWifiPeek::CollectAdapters(std::vector<std::wstring>& names, std::size_t room) {
  static constexpr const char* kMethod = "CWifiPeek::GetAdapters";
  names.clear();
  TraceLine("%s starting...", kMethod);
  bool result = false;
  {
    // Held across the IsWireless calls below; the mutex is not recursive, so IsWireless must not
    // take it.
    std::lock_guard<std::mutex> held(lock);
    const int device = platform::OpenAdapterList(sysfsRoot);
    if (device != platform::kNoDevice) {
      std::vector<std::wstring> adapters;
      if (platform::QueryAdapterNames(device, adapters)) {
        std::size_t used = 0;  // characters of the joined form, commas included
        for (const std::wstring& adapter : adapters) {
          TraceLine("%s: found adapter %ls...", kMethod, adapter.c_str());
          if (OnList(adapter, kPassedOver) || !IsWireless(adapter)) continue;
          // The comma counts only from the second name on. With room 9, "wlan0" uses 5, "wlan1"
          // would make 11 and is skipped, and "wl2" then makes exactly 9.
          const std::size_t grown = used + (names.empty() ? 0 : 1) + adapter.size();
          // Goes on instead of stopping, because a shorter name later may still fit.
          if (grown > room) continue;
          used = grown;
          names.push_back(adapter);
          TraceLine("%s: adapter ok: %ls...", kMethod, adapter.c_str());
        }
        result = true;
      }
      platform::CloseDevice(device);
    }
  }
  TraceLine("%s finished.", kMethod);
  return result;
}

namespace {

// Atomic, so one thread can switch the output while others write lines.
std::atomic<bool> printDiagnostics{true};

}  // namespace

void PrintAdapterDiagnostics(bool print) { printDiagnostics.store(print); }
bool PrintsAdapterDiagnostics() { return printDiagnostics.load(); }

void CWifiPeek::TraceLine(const char* format, ...) {
  char line[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  // Kept out of the output, the lines still reach the trace, where a user who asks finds them.
  if (!PrintsAdapterDiagnostics()) {
    Trace(std::string(line));
    return;
  }
  std::printf("%s\n", line);
  // Flushed per line, so that lines appear at once even when standard output is a pipe or file.
  std::fflush(stdout);
}

}  // namespace discovery
