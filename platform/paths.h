#pragma once
// Device paths and native paths.
//
// The transfer and selection logic works on device paths: absolute, "\" between levels, "\" alone
// for the root, 8-bit text in the local multibyte encoding. The Linux file system takes "/"
// paths, so the file-system stand-ins map a device path to its native form just before they
// call the system, and map native names back when they report them.
//
// The mapping works on bytes, as every device-path helper does: it assumes that a "\" or "/" byte
// is never part of a multibyte character, which holds for UTF-8 and the single-byte encodings.
#include <string>

namespace platform {

// "\a\b" -> "/a/b", "\" -> "/". A "/" in a device path is a separator as well (the receiver
// builds paths with both), so it stays "/".
std::string DeviceToNativePath(const std::string& devicePath);

// "/a/b" -> "\a\b", "/" -> "\". A "\" inside a native name has no device form; it is kept and
// reads as a separator when the path is mapped back.
std::string NativeToDevicePath(const std::string& nativePath);

}  // namespace platform
