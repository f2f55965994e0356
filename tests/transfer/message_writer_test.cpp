/*
 * Checks the message writer's functions as plain string builders, with no reader or socket: exact
 * bytes for each kind of piece, an empty string when a value holds a line break, and a whole
 * stream made by joining pieces. Directory messages and file headers begin with two line feeds, so
 * they can be appended straight to an opening header or to file content.
 */
#include "transfer/message_writer.h"

#include <gtest/gtest.h>

#include <string>

using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::HeaderCarries;
using transfer::OpeningHeaderText;

namespace {

TEST(MessageWriter, PiecesAreTheBytesOfTheFormat) {
  struct Row {
    const char* name;
    std::string written, expected;
  };
  const Row rows[] = {
      {"opening header", OpeningHeaderText(1234), "Version:3.0\nTotal:1234"},
      {"opening header counting an unreadable file", OpeningHeaderText(-1),
       "Version:3.0\nTotal:-1"},
      {"largest total", OpeningHeaderText(INT64_MAX), "Version:3.0\nTotal:9223372036854775807"},
      {"directory message", DirectoryMessageText("Photos\\2010\\"),
       "\n\nType:directory\nDirectory:Photos/2010/"},
      {"file chosen by itself", FileHeaderText(5, "a.txt", "/"),
       "\n\nType:file\nSize:5\nName:a.txt\nDirectory:/\n\n"},
      {"file in a folder keeps its backslashes", FileHeaderText(0, "b", "Photos\\2010\\"),
       "\n\nType:file\nSize:0\nName:b\nDirectory:Photos\\2010\\\n\n"},
      {"announcement", AddressAnnouncementText("10.0.0.7", false),
       "Version:3.0\n\nType:ip\nSize:8\nFlags:0\n\n10.0.0.7\n\n"},
      {"announcement that replaces", AddressAnnouncementText("192.168.100.200", true),
       "Version:3.0\n\nType:ip\nSize:15\nFlags:1\n\n192.168.100.200\n\n"},
      {"announcement without an address", AddressAnnouncementText("", false),
       "Version:3.0\n\nType:ip\nSize:0\nFlags:0\n\n\n\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.written, row.expected) << row.name;
}

TEST(MessageWriter, AValueWithALineBreakIsNeverWritten) {
  struct Row {
    const char* name;
    std::string written;
  };
  // A line feed inside a value would end its line, and the rest would read as further header lines
  // or content. The whole piece is refused, not just the value, so the result is empty.
  const Row rows[] = {
      {"line feed in a name", FileHeaderText(5, "r\n\nType:file\nName:planted.sh", "/")},
      {"carriage return in a name", FileHeaderText(5, "a\rb", "/")},
      {"line feed in a file's directory", FileHeaderText(5, "a", "Box\n\\")},
      {"line feed in a directory message", DirectoryMessageText("Box\n\nType:file\\")},
      {"carriage return in a directory message", DirectoryMessageText("Box\r\\")},
  };
  for (const Row& row : rows) EXPECT_EQ(row.written, "") << row.name;
  EXPECT_TRUE(HeaderCarries("a:b c\\d"));
  EXPECT_FALSE(HeaderCarries("a\nb"));
}

TEST(MessageWriter, TransferStreamIsThePiecesInOrder) {
  const std::string stream = OpeningHeaderText(7) + DirectoryMessageText("Photos\\") +
                             DirectoryMessageText("Photos\\2010\\") +
                             FileHeaderText(4, "x.jpg", "Photos\\2010\\") + "JPEG" +
                             FileHeaderText(3, "n.txt", "/") + "abc";
  // Written out from literals and not with the writer's functions, so a mistake there cannot
  // appear on both sides. The total 7 is the 4 bytes of "JPEG" plus the 3 of "abc".
  const std::string expected = std::string("Version:") + "3.0" + "\nTotal:" + "7" +
                               "\n\nType:directory\nDirectory:" + "Photos/" +
                               "\n\nType:directory\nDirectory:" + "Photos/2010/" +
                               "\n\nType:file\nSize:" + "4" + "\nName:" + "x.jpg" +
                               "\nDirectory:" + "Photos\\2010\\" + "\n\n" + "JPEG" +
                               "\n\nType:file\nSize:" + "3" + "\nName:" + "n.txt" +
                               "\nDirectory:" + "/" + "\n\n" + "abc";
  EXPECT_EQ(stream, expected);
}

}  // namespace
