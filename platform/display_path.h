#pragma once
// How device paths read to the user. The program keeps paths in device form ("\" between
// levels, "\" the root), which on this system stands for the file system's own tree; the user
// sees and types them as the system writes them: "\home\u\store\" shows as "/home/u/store/".
#include <string>

namespace platform {

std::wstring DeviceToDisplayPath(const std::wstring& devicePath);
// The inverse for every path shown by DeviceToDisplayPath.
std::wstring DisplayToDevicePath(const std::wstring& displayPath);

}  // namespace platform
