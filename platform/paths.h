#pragma once
// Device paths, native paths and the paths the user reads: the one home of path mapping and of
// the path limits.
//
// The transfer and selection logic works on device paths: absolute, "\" between levels, "\" alone
// for the root, 8-bit text in the local multibyte encoding. The Linux file system takes "/"
// paths, so the file-system calls here map a device path to its native form just before they
// call the system, and map native names back when they report them. The user sees and types
// paths as the system writes them: "\home\u\store\" shows as "/home/u/store/".
//
// The mapping works on bytes, as every device-path helper does: it assumes that a "\" or "/" byte
// is never part of a multibyte character, which holds for UTF-8 and the single-byte encodings.
#include <cstddef>
#include <string>

namespace platform {

// A device path buffer: at most kPathChars characters and the terminator.
inline constexpr std::size_t kPathUnits = 260;
inline constexpr std::size_t kPathChars = kPathUnits - 1;

// "\a\b" -> "/a/b", "\" -> "/". A "/" in a device path is a separator as well (the receiver
// builds paths with both), so it stays "/".
std::string DeviceToNativePath(const std::string& devicePath);

// "/a/b" -> "\a\b", "/" -> "\". A "\" inside a native name has no device form; it is kept and
// reads as a separator when the path is mapped back.
std::string NativeToDevicePath(const std::string& nativePath);

// The device path as the user reads it, and back for every path shown that way.
std::wstring DeviceToDisplayPath(const std::wstring& devicePath);
std::wstring DisplayToDevicePath(const std::wstring& displayPath);

// The native path of `relative` (device levels, "\" and "/" both separators) below the native
// directory `root`: one separator between them, every "\" of `relative` becoming "/". The
// receiver joins the store directory as its user sees it with the levels a peer sends this way,
// so that a name in the store directory's own path is never read as levels.
std::string NativeChild(const std::string& root, const std::string& relative);

// The longest native path the system takes, its terminator not counted.
std::size_t MaxNativePath();

}  // namespace platform
