#include "transfer/receive_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/store_files.h"

using transfer::HasParentLevel;
using transfer::ReceivedDirectoryLevels;
using transfer::ReceivedFilePath;

namespace {

TEST(ReceivePaths, ParentLevelsBetweenEitherSeparatorOrAtEitherEnd) {
  struct Row {
    const char* text;
    bool parent;
  };
  const Row rows[] = {
      {"..", true},         {"..\\x", true},      {"../", true},       {"a\\..", true},
      {"a/../b", true},     {"a\\../b", true},    {"/..", true},       {"\\..\\", true},
      {"...", false},       {"..a", false},       {"a..", false},      {". .", false},
      {"", false},          {"/", false},         {"a\\b/c", false},   {".", false},
      {"a.\\.b", false},    {"x/.. /y", false},
  };
  for (const Row& row : rows) EXPECT_EQ(HasParentLevel(row.text), row.parent) << row.text;
}

TEST(ReceivePaths, FilePathsStayBelowTheStore) {
  struct Row {
    const char* name;
    std::string root, directory, file;
    bool cut;
    std::string expected;  // empty: refused
  };
  const Row rows[] = {
      {"file chosen by itself", "/s", "/", "a.txt", false, "/s/a.txt"},
      {"backslash alone", "/s", "\\", "a.txt", false, "/s/a.txt"},
      {"no directory", "/s", "", "a.txt", false, "/s/a.txt"},
      {"root with a trailing separator", "/s/", "/", "a.txt", false, "/s/a.txt"},
      {"nested levels", "/s", "Photos\\2010\\", "a.jpg", false, "/s/Photos/2010/a.jpg"},
      {"levels without a trailing separator", "/s", "Photos\\2010", "a.jpg", false,
       "/s/Photos/2010/a.jpg"},
      {"mixed separators", "/s", "a/b\\c/", "x", false, "/s/a/b/c/x"},
      {"absolute directory", "/s", "\\etc\\", "passwd", false, "/s//etc/passwd"},
      {"absolute name", "/s", "/", "/etc/passwd", false, "/s//etc/passwd"},
      {"a backslash in the root is part of a name there", "/s\\t", "/", "x", false,
       "/s\\t/x"},
      {"parent level in the name", "/s", "/", "..\\x", false, ""},
      {"parent level in the directory", "/s", "../", "x", false, ""},
      {"name that is a parent level", "/s", "/", "..", false, ""},
      {"value cut by the reader", "/s", "/", "long", true, ""},
      {"NUL in the name", "/s", "/", std::string("a\0b", 3), false, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ReceivedFilePath(row.root, row.directory, row.file, row.cut), row.expected)
        << row.name;
}

TEST(ReceivePaths, APathLongerThanTheSystemTakesIsRefused) {
  const std::string root = "/" + std::string(platform::MaxNativePath() - 10, 'r');
  EXPECT_EQ(ReceivedFilePath(root, "/", "short", false), root + "/short");
  EXPECT_EQ(ReceivedFilePath(root, "/", "much-too-long", false), "");
  EXPECT_EQ(ReceivedDirectoryLevels(root, "a/much-too-long/", false),
            (std::vector<std::string>{root + "/a"}));
}

TEST(ReceivePaths, DirectoryLevelsOutermostFirst) {
  struct Row {
    const char* name;
    std::string directory;
    bool cut;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"two levels", "Photos/2010/", false, {"/s/Photos", "/s/Photos/2010"}},
      {"one level without a separator", "Photos", false, {"/s/Photos"}},
      {"leading and doubled separators make nothing extra", "//a//b/", false,
       {"/s///a", "/s///a//b"}},
      {"backslashes separate levels too", "a\\b/c", false, {"/s/a", "/s/a/b", "/s/a/b/c"}},
      {"empty", "", false, {}},
      {"separators only", "/\\/", false, {}},
      {"parent level", "a/../../b/", false, {}},
      {"cut by the reader", "a/b/", true, {}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ReceivedDirectoryLevels("/s", row.directory, row.cut), row.expected) << row.name;
}

}  // namespace
