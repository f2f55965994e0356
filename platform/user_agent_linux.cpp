/*
 * Builds the User-Agent from the first system configuration file that opens, or from the program
 * version and uname when none does. The file is read again at each call.
 */
#include "platform/user_agent.h"

#include <sys/utsname.h>

#include <fstream>

#include "platform/codepage.h"
#include "platform/user_dirs.h"

namespace platform {
namespace {

constexpr const char* kProgramVersion = "3.0";
// What a 299-byte UTF-16 buffer holds besides its terminator.
constexpr std::size_t kMaxUnits = 148;

// wchar_t holds a whole code point here, and one above 0xFFFF takes two UTF-16 units.
std::size_t Utf16Units(const std::wstring& text) {
  std::size_t units = 0;
  for (const wchar_t c : text) units += static_cast<std::uint32_t>(c) > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

std::string SystemUserAgent() {
  for (const std::string& dir : SystemConfigDirs()) {
    std::ifstream file(dir + "/" + kProgramDirName + "/user-agent", std::ios::binary);
    // Only a file that cannot be opened leads to the next directory; an empty or refused line ends
    // the search.
    if (!file) continue;
    std::string line;
    std::getline(file, line);
    for (const char c : line)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "";
    std::wstring wide;
    MultiByteToWide(line, wide);
    return Utf16Units(wide) > kMaxUnits ? "" : line;
  }
  utsname system{};
  if (::uname(&system) != 0) return std::string("Halcyonparcels/") + kProgramVersion;
  return std::string("Halcyonparcels/") + kProgramVersion + " (" + system.sysname + " " +
         system.machine + ")";
}

}  // namespace platform
