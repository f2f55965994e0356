#pragma once

namespace app {

// The program's release, as --version prints it and the package carries it. The build checks
// that it matches the project version in CMakeLists.txt. It is not the protocol version of the
// opening header, which stays "3.0" whatever the release.
inline constexpr const char* kProgramVersion = "3.0";

}  // namespace app
