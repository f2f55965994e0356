/*
 * Swaps separators one for one, so lengths never change; a backslash already in a display path
 * stays and separates levels in device form.
 */
#include "platform/display_path.h"

#include <algorithm>

namespace platform {

std::wstring DeviceToDisplayPath(const std::wstring& devicePath) {
  std::wstring shown = devicePath;
  std::replace(shown.begin(), shown.end(), L'\\', L'/');
  return shown;
}

std::wstring DisplayToDevicePath(const std::wstring& displayPath) {
  std::wstring device = displayPath;
  std::replace(device.begin(), device.end(), L'/', L'\\');
  return device;
}

}  // namespace platform
