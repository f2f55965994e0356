/*
 * Checks that a send list returns what was put in: path, name and directory of entries added
 * through a folder handle or as a whole chosen path. One test compares a small mixed list field by
 * field, by iteration and by index, then clears it; the other adds 20000 names and reads each back
 * by index.
 */
#include "transfer/send_list.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using transfer::SendEntry;
using transfer::SendList;

using Entry = std::tuple<std::string, std::string, std::string>;

// Copies each entry into a tuple of strings, in the order path, name, directory, so two whole
// lists compare with ==.
std::vector<Entry> Entries(const SendList& list) {
  std::vector<Entry> entries;
  for (const SendEntry& e : list) entries.emplace_back(e.path, e.name, e.directory);
  return entries;
}

TEST(SendList, GivesBackEveryEntryAsItWasAddedInOrder) {
  SendList list;
  const SendList::Folder photos = list.AddFolder("\\My Documents\\Photos\\", "Photos\\");
  list.Add(photos, "a.jpg");
  const SendList::Folder year = list.AddFolder("\\My Documents\\Photos\\2010\\", "Photos\\2010\\");
  list.Add(year, "b.jpg");
  list.Add(photos, "c.jpg");  // a folder's files need not come together
  list.AddChosen("\\My Documents\\x.txt");
  list.AddChosen("\\My Documents\\y.txt");
  list.AddChosen("\\root.txt");
  list.AddChosen("\\gone\\");  // a chosen path that names nothing keeps its exact text
  // 300 characters exceed what a one-byte length could hold (255).
  list.Add(year, std::string(300, 'n'));
  const std::vector<Entry> expected = {
      {"\\My Documents\\Photos\\a.jpg", "a.jpg", "Photos\\"},
      {"\\My Documents\\Photos\\2010\\b.jpg", "b.jpg", "Photos\\2010\\"},
      {"\\My Documents\\Photos\\c.jpg", "c.jpg", "Photos\\"},
      {"\\My Documents\\x.txt", "x.txt", "/"},
      {"\\My Documents\\y.txt", "y.txt", "/"},
      {"\\root.txt", "root.txt", "/"},
      {"\\gone\\", "", "/"},
      {"\\My Documents\\Photos\\2010\\" + std::string(300, 'n'), std::string(300, 'n'),
       "Photos\\2010\\"},
  };
  EXPECT_EQ(Entries(list), expected);
  // Must hold before the indexed reads below, which go up to entry 3.
  ASSERT_EQ(list.size(), expected.size());
  EXPECT_EQ(list[1].path, std::get<0>(expected[1]));
  // Entry 3 was a chosen path, split after its last backslash, so prefix plus name gives the path
  // again.
  EXPECT_EQ(list.name(3), "x.txt");
  EXPECT_EQ(list.prefix(3), "\\My Documents\\");
  EXPECT_EQ(list.directory(0), "Photos\\");
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(Entries(list).empty());
}

TEST(SendList, ManyNamesSpanningSeveralBlocksStayIntact) {
  SendList list;
  const SendList::Folder folder = list.AddFolder("\\d\\", "d\\");
  const int count = 20000;  // about 300 KiB of names
  for (int i = 0; i < count; ++i) list.Add(folder, "file-" + std::to_string(i) + ".bin");
  ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
  // Mismatches are counted so that a broken list reports one failure, not thousands.
  int wrong = 0;
  for (int i = 0; i < count; ++i)
    if (list.name(static_cast<std::size_t>(i)) != "file-" + std::to_string(i) + ".bin") ++wrong;
  EXPECT_EQ(wrong, 0);
}

}  // namespace
