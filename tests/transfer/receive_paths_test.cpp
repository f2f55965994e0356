#include "transfer/receive_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"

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
    std::string directory, file;
    bool cut;
    std::string expected;  // relative to the store; empty: refused
  };
  const Row rows[] = {
      {"file chosen by itself", "/", "a.txt", false, "a.txt"},
      {"backslash alone", "\\", "a.txt", false, "a.txt"},
      {"no directory", "", "a.txt", false, "a.txt"},
      {"nested levels", "Photos\\2010\\", "a.jpg", false, "Photos/2010/a.jpg"},
      {"levels without a trailing separator", "Photos\\2010", "a.jpg", false,
       "Photos/2010/a.jpg"},
      {"mixed separators", "a/b\\c/", "x", false, "a/b/c/x"},
      {"absolute directory", "\\etc\\", "passwd", false, "etc/passwd"},
      {"absolute name", "/", "/etc/passwd", false, "etc/passwd"},
      {"doubled separators", "a//\\b\\", "x", false, "a/b/x"},
      {"parent level in the name", "/", "..\\x", false, ""},
      {"parent level in the directory", "../", "x", false, ""},
      {"name that is a parent level", "/", "..", false, ""},
      {"name of separators only", "a\\", "\\/", false, ""},
      {"empty name", "a\\", "", false, ""},
      {"name ending in a slash", "/", "d/", false, ""},
      {"name ending in a backslash", "a\\", "d\\", false, ""},
      {"deeper name ending in a separator", "/", "d/e/", false, ""},
      {"separator inside the name is a level", "/", "d/e", false, "d/e"},
      {"value cut by the reader", "/", "long", true, ""},
      {"NUL in the name", "/", std::string("a\0b", 3), false, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ReceivedFilePath(row.directory, row.file, row.cut), row.expected) << row.name;
}

TEST(ReceivePaths, APathLongerThanTheSystemTakesIsRefused) {
  const std::string folder(platform::MaxNativePath() - 10, 'r');
  EXPECT_EQ(ReceivedFilePath(folder, "short", false), folder + "/short");
  EXPECT_EQ(ReceivedFilePath(folder, "much-too-long", false), "");
  EXPECT_EQ(ReceivedDirectoryLevels(folder + "/a/much-too-long/", false),
            (std::vector<std::string>{folder, folder + "/a"}));
}

TEST(ReceivePaths, DirectoryLevelsOutermostFirst) {
  struct Row {
    const char* name;
    std::string directory;
    bool cut;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"two levels", "Photos/2010/", false, {"Photos", "Photos/2010"}},
      {"one level without a separator", "Photos", false, {"Photos"}},
      {"leading and doubled separators make nothing extra", "//a//b/", false, {"a", "a/b"}},
      {"backslashes separate levels too", "a\\b/c", false, {"a", "a/b", "a/b/c"}},
      {"empty", "", false, {}},
      {"separators only", "/\\/", false, {}},
      {"parent level", "a/../../b/", false, {}},
      {"cut by the reader", "a/b/", true, {}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ReceivedDirectoryLevels(row.directory, row.cut), row.expected) << row.name;
}

}  // namespace
