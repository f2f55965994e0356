/*
 * Narrows the path once for both the attribute check and the native conversion, then widens the
 * result; a failed check skips the conversion.
 */
#include "selection/small_file_icon.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace selection {

std::wstring SmallFileIcon(const std::wstring& path) {
  const std::string device = platform::WideToMultiByte(path);
  platform::FileAttributes attributes;
  if (!platform::ReadFileAttributes(device, attributes)) return L"";
  std::wstring native;
  platform::MultiByteToWide(platform::DeviceToNativePath(device), native);
  return native;
}

}  // namespace selection
