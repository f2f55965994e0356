/*
 * Converts between device, native and displayed paths by swapping separators one for one, so a
 * converted path keeps its length.
 */
#include "platform/paths.h"

#include <limits.h>

#include <algorithm>

namespace platform {

std::string DeviceToNativePath(const std::string& devicePath) {
  std::string native = devicePath;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::string NativeToDevicePath(const std::string& nativePath) {
  std::string device = nativePath;
  std::replace(device.begin(), device.end(), '/', '\\');
  return device;
}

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

// Only relative is mapped; root keeps its bytes, so a "\" in it remains part of a name. "/srv/in"
// with "a\b" gives "/srv/in/a/b".
std::string NativeChild(const std::string& root, const std::string& relative) {
  std::string path = root;
  if (path.empty() || path.back() != '/') path += '/';
  return path + DeviceToNativePath(relative);
}

// PATH_MAX counts the terminator, so 4096 leaves 4095 bytes.
std::size_t MaxNativePath() { return PATH_MAX - 1; }

}  // namespace platform
