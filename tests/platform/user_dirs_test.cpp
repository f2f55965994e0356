/*
 * Runs DefaultStoreDirectory over a table of user-dirs.dirs contents, with HOME and
 * XDG_CONFIG_HOME replaced for each row so that the settings of whoever runs the tests play no
 * part. The expected path is the download directory named in the file plus Halcyonparcels; where
 * no usable entry exists, Downloads under the home takes its place. Variables and file have to be
 * in place before the call.
 */
#include "platform/user_dirs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/scoped_variable.h"
#include "tests/temp_dir.h"

namespace {

using hptest::ScopedVariable;

TEST(DefaultStoreDirectoryTest, FollowsTheDownloadEntryOfUserDirs) {
  struct Row {
    const char* name;
    const char* home;                 // $HOME
    // nullopt leaves the configuration directory empty, while "" creates a file with no entries;
    // both end in the fallback.
    std::optional<std::string> file;  // user-dirs.dirs; none: no such file
    std::string expected;
  };
  // A value counts when it is quoted and either absolute or $HOME alone or followed by a slash. So
  // "$HOME/dl//" with home "/home/u/" gives /home/u/dl, while "$HOMEWORK" falls back. For "/" the
  // result keeps exactly one leading slash.
  const Row rows[] = {
      {"no file", "/home/u", std::nullopt, "/home/u/Downloads/Halcyonparcels"},
      {"empty file", "/home/u", "", "/home/u/Downloads/Halcyonparcels"},
      {"as xdg-user-dirs writes it", "/home/u",
       "# This file is written by xdg-user-dirs-update\n"
       "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n"
       "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
       "/home/u/Téléchargements/Halcyonparcels"},
      {"absolute path", "/home/u", "XDG_DOWNLOAD_DIR=\"/srv/incoming\"\n",
       "/srv/incoming/Halcyonparcels"},
      {"trailing slashes dropped", "/home/u/", "XDG_DOWNLOAD_DIR=\"$HOME/dl//\"\n",
       "/home/u/dl/Halcyonparcels"},
      {"the home itself", "/home/u", "XDG_DOWNLOAD_DIR=\"$HOME\"\n", "/home/u/Halcyonparcels"},
      {"spaces around the sign", "/home/u", "  XDG_DOWNLOAD_DIR = \"$HOME/In Box\"\n",
       "/home/u/In Box/Halcyonparcels"},
      {"escaped quote", "/home/u", "XDG_DOWNLOAD_DIR=\"$HOME/say \\\"hi\\\"\"\n",
       "/home/u/say \"hi\"/Halcyonparcels"},
      {"the last entry holds", "/home/u",
       "XDG_DOWNLOAD_DIR=\"$HOME/first\"\nXDG_DOWNLOAD_DIR=\"$HOME/second\"\n",
       "/home/u/second/Halcyonparcels"},
      {"commented out", "/home/u", "#XDG_DOWNLOAD_DIR=\"/srv/x\"\n",
       "/home/u/Downloads/Halcyonparcels"},
      {"relative value ignored", "/home/u", "XDG_DOWNLOAD_DIR=\"dl\"\n",
       "/home/u/Downloads/Halcyonparcels"},
      {"$HOME only as a prefix", "/home/u", "XDG_DOWNLOAD_DIR=\"$HOMEWORK\"\n",
       "/home/u/Downloads/Halcyonparcels"},
      {"unquoted value ignored", "/home/u", "XDG_DOWNLOAD_DIR=$HOME/dl\n",
       "/home/u/Downloads/Halcyonparcels"},
      {"unclosed quote ignored", "/home/u", "XDG_DOWNLOAD_DIR=\"$HOME/dl\n",
       "/home/u/Downloads/Halcyonparcels"},
      {"another key with the same start", "/home/u", "XDG_DOWNLOAD_DIRS=\"/srv/x\"\n",
       "/home/u/Downloads/Halcyonparcels"},
      {"root as download directory", "/home/u", "XDG_DOWNLOAD_DIR=\"/\"\n", "/Halcyonparcels"},
  };
  for (const Row& row : rows) {
    // A new directory for each row, so that no file from an earlier row is found by the "no file"
    // case.
    hptest::TempDir config;
    ASSERT_TRUE(config.ok());
    const ScopedVariable configHome("XDG_CONFIG_HOME", config.path().string());
    const ScopedVariable home("HOME", row.home);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next line reads it.
    if (row.file) std::ofstream(config.path() / "user-dirs.dirs") << *row.file;
    EXPECT_EQ(platform::DefaultStoreDirectory(), row.expected) << row.name;
  }
}

}  // namespace
