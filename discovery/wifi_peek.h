#pragma once
// Tells which network adapters are wireless LAN adapters.
//
// It asks the driver layer for the names of all adapters, passes over a fixed list of names that
// are never wireless LAN (dial-up, infrared, tunnels, the USB function, cellular), takes two names
// as wireless without asking, and asks the driver for the physical medium of every other one.
// Every step writes a diagnostic line to standard output (or to the trace, see TraceLine). One object serves one local address
// selection: building it opens the medium driver, destroying it closes the driver.
#include <cstdint>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace discovery {

// Whether the wireless adapter test prints its diagnostic lines on standard output (the default);
// cleared, they go to the trace. The desktop program and the console without -v keep them out of
// what the user sees. Process-wide, as standard output is.
void PrintAdapterDiagnostics(bool print);
bool PrintsAdapterDiagnostics();

class CWifiPeek {
 public:
  // Reads the system's adapters.
  CWifiPeek();
  // Reads the adapters of the sysfs tree at `sysfsRoot` (tests build trees of their own).
  explicit CWifiPeek(std::string sysfsRoot);
  ~CWifiPeek();
  CWifiPeek(const CWifiPeek&) = delete;
  CWifiPeek& operator=(const CWifiPeek&) = delete;

  // True when the driver is open afterwards, also when it already was.
  bool OpenDriver();
  // Closes the driver; only called while it is open.
  void CloseDriver();

  // The names of the wireless adapters, in driver order. False, with `names` empty, when the
  // adapter list could not be read; true also when no adapter is wireless.
  bool GetAdapterList(std::vector<std::wstring>& names);

  // GetAdapterList in the driver layer's form: the names joined by commas, into `names` with a
  // terminator. `length` counts bytes at two per character, as the adapter names' UTF-16 form
  // does: in, the size of the caller's buffer; out, the result's length without its terminator
  // (0 when no adapter is wireless, and `names` is then left as it was). A name that does not fit
  // the buffer after the names before it is left out. False, with length 0, when the adapter
  // list could not be read or the buffer is missing or smaller than one character.
  bool GetAdapters(wchar_t* names, std::uint32_t& length);

  bool IsWireless(const std::wstring& name);

  // Prints the formatted text and a line feed on standard output, or, while
  // PrintAdapterDiagnostics(false) holds, gives it to the trace instead. (A line is cut at
  // 1023 bytes.)
  void TraceLine(const char* format, ...) __attribute__((format(printf, 2, 3)));

 private:
  // The work of both forms: accepts a wireless name only while the names accepted so far, the
  // commas between them and this one take at most `room` characters.
  bool CollectAdapters(std::vector<std::wstring>& names, std::size_t room);

  // Held by GetAdapters for its whole work, so two of its calls on one object never overlap.
  std::mutex lock;
  int driverHandle;
  const std::string sysfsRoot;
};

}  // namespace discovery
