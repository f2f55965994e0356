/*
 * Builds a file, a folder and a symbolic link in a temporary directory, then checks what
 * ReadFileAttributes reports for paths in device form. Each row of the table pairs a path with the
 * expected result, and the paths that name nothing must make the call return false.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/paths.h"
#include "tests/temp_dir.h"

namespace {

TEST(Files, AttributesOfWhatAPathNames) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::ofstream(dir.path() / "file", std::ios::binary) << "12345";
  std::filesystem::create_directory(dir.path() / "folder");
  std::filesystem::create_symlink(dir.path() / "file", dir.path() / "link");
  const auto device = [&](const char* name) {
    return platform::NativeToDevicePath((dir.path() / name).string());
  };
  struct Row {
    const char* name;
    std::string path;
    bool exists, directory, regularFile;
    int64_t size;
  };
  // The row with the NUL starts with the path of a file that does exist, so a lookup that stopped
  // at the NUL would wrongly succeed.
  const Row rows[] = {
      {"regular file", device("file"), true, false, true, 5},
      {"directory", device("folder"), true, true, false, 0},
      {"link followed", device("link"), true, false, true, 5},
      {"missing", device("missing"), false, false, false, 0},
      {"empty path", "", false, false, false, 0},
      {"NUL inside the path", device("file") + std::string(1, '\0') + "x", false, false, false, 0},
  };
  for (const Row& row : rows) {
    platform::FileAttributes attributes;
    EXPECT_EQ(platform::ReadFileAttributes(row.path, attributes), row.exists) << row.name;
    if (!row.exists) continue;
    EXPECT_EQ(attributes.directory, row.directory) << row.name;
    EXPECT_EQ(attributes.regularFile, row.regularFile) << row.name;
    // Size is compared for regular files only; the 0 in the directory row is a filler.
    if (row.regularFile) {
      EXPECT_EQ(attributes.size, row.size) << row.name;
    }
  }
}

}  // namespace
