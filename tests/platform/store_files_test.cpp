#include "platform/store_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/paths.h"
#include "tests/temp_dir.h"

namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StoreFiles, AFileIsCreatedOrItsOldContentReplaced) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string path = (dir.path() / "f").string();
  for (const std::string content : {"a longer first content", "short"}) {
    auto file = platform::CreateOutputFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Write(content.data(), content.size()), content.size());
    EXPECT_TRUE(file->Close());
    EXPECT_EQ(Contents(path), content);
  }
}

TEST(StoreFiles, OnlyRegularFilesAreOpened) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::filesystem::create_directory(dir.path() / "folder");
  ASSERT_EQ(mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(platform::CreateOutputFile((dir.path() / "folder").string()));
  // A FIFO without a reader would block the receiver for good.
  EXPECT_FALSE(platform::CreateOutputFile((dir.path() / "fifo").string()));
  EXPECT_FALSE(platform::CreateOutputFile((dir.path() / "missing" / "f").string()));
}

TEST(StoreFiles, DirectoriesAndChildPaths) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string root = dir.path().string();
  const std::string child = platform::NativeChild(root, "a\\b");
  EXPECT_EQ(child, root + "/a/b");
  EXPECT_EQ(platform::NativeChild(root + "/", "x"), root + "/x");
  EXPECT_FALSE(platform::MakeDirectory(child));  // its parent is missing
  EXPECT_TRUE(platform::MakeDirectory(platform::NativeChild(root, "a")));
  EXPECT_TRUE(platform::MakeDirectory(child));
  EXPECT_FALSE(platform::MakeDirectory(child));  // exists already
  EXPECT_TRUE(std::filesystem::is_directory(child));
}

}  // namespace
