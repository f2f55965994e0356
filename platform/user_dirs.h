#pragma once
// Where a desktop user's own files live: the XDG base directories. The per-user settings file
// sits below the configuration home, the banner's cookie and picture below the data home, and
// read-only system-wide files in the system configuration directories.
//
// Every path here is native ("/" between levels), without a trailing "/". The variables are read
// at each call, so a test points them at a temporary directory by setting the environment.
#include <string>
#include <vector>

namespace platform {

// The program's directory name below each base directory.
inline constexpr const char* kProgramDirName = "Halcyonparcels";

// The user's home folder: $HOME when it is an absolute path, else the password database's entry.
std::string HomeDirectory();
// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config.
std::string UserConfigHome();
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
std::string UserDataHome();
// $XDG_CACHE_HOME when it is an absolute path, else $HOME/.cache.
std::string UserCacheHome();
// The absolute entries of $XDG_CONFIG_DIRS, most important first; /etc/xdg when there are none.
std::vector<std::string> SystemConfigDirs();

// Where received files go when nobody chose a folder: "Halcyonparcels" below the user's download
// directory. That is the XDG_DOWNLOAD_DIR entry of UserConfigHome()/user-dirs.dirs (the file that
// xdg-user-dirs keeps: "$HOME/..." or an absolute path, in double quotes), else $HOME/Downloads.
// The directory is not created here.
std::string DefaultStoreDirectory();
// The mode a store folder made for the user gets: it holds what peers send, private until the
// user shares it.
inline constexpr unsigned kStoreDirectoryMode = 0700;

// Creates the directory and any missing parents, each new one with `mode`; true when the
// directory exists afterwards.
bool MakeDirectories(const std::string& path, unsigned mode);

}  // namespace platform
