/*
 * Checks how NumberedName puts a number into a file name: before the extension, with a tar
 * archive's double extension kept whole, and at the end when there is no extension. Results must
 * fit in 255 bytes, so a long stem is shortened, and an extension too long for that gives an empty
 * result.
 */
#include "platform/numbered_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberedName, TheNumberGoesBeforeTheExtensionAsBrowsersPutIt) {
  struct Row {
    const char* name;
    std::string leaf;
    int number;
    std::string expected;
  };
  const std::string e = "\xc3\xa9";  // é, two bytes
  // The limit counts bytes. A stem of 251 plus ".txt" already makes 255, so adding the 4 bytes of
  // " (1)" cuts the stem to 247. In the last row the extension takes 253 bytes, and 253 + 4 is
  // over the limit even with no stem.
  const Row rows[] = {
      {"plain extension", "report.pdf", 1, "report (1).pdf"},
      {"second number", "report.pdf", 2, "report (2).pdf"},
      {"several dots: the last one", "v1.2.notes.txt", 1, "v1.2.notes (1).txt"},
      {"compressed tar archive", "backup.tar.gz", 1, "backup (1).tar.gz"},
      {"tar in another case", "Backup.TAR.XZ", 3, "Backup (3).TAR.XZ"},
      {"a plain tar", "backup.tar", 1, "backup (1).tar"},
      {"no extension", "README", 1, "README (1)"},
      {"hidden file without extension", ".bashrc", 1, ".bashrc (1)"},
      {"hidden file with extension", ".config.json", 1, ".config (1).json"},
      {"hidden tar archive", ".tar.gz", 1, ".tar (1).gz"},
      {"dot at the end", "name.", 1, "name. (1)"},
      {"blank after the last dot: no extension", "Version 2.0 final", 1,
       "Version 2.0 final (1)"},
      {"already numbered", "report (1).pdf", 1, "report (1) (1).pdf"},
      {"a partial file's name", "film.bin.part", 1, "film.bin (1).part"},
      {"multibyte name", e + "t" + e + ".txt", 12, e + "t" + e + " (12).txt"},
      {"longest name: the stem is cut", std::string(251, 'a') + ".txt", 1,
       std::string(247, 'a') + " (1).txt"},
      {"cut at a character boundary", "a" + [&] {
         std::string s;
         for (int i = 0; i < 125; ++i) s += e;
         return s;
       }() + ".txt",
       1,
       "a" + [&] {
         std::string s;
         // One byte for "a" and 123 two-byte characters make 247, so the shortened stem ends on a
         // whole character.
         for (int i = 0; i < 123; ++i) s += e;
         return s;
       }() + " (1).txt"},
      {"an extension that leaves no room", "a." + std::string(252, 'x'), 1, ""},
  };
  for (const Row& row : rows) {
    const std::string got = platform::NumberedName(row.leaf, row.number);
    EXPECT_EQ(got, row.expected) << row.name;
    EXPECT_LE(got.size(), 255u) << row.name;
  }
}

}  // namespace
