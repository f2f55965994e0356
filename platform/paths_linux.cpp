#include "platform/paths.h"

namespace platform {

std::string DeviceToNativePath(const std::string& devicePath) {
  std::string native = devicePath;
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

std::string NativeToDevicePath(const std::string& nativePath) {
  std::string device = nativePath;
  for (char& c : device) {
    if (c == '/') c = '\\';
  }
  return device;
}

}  // namespace platform
