/*
 * Feeds scripted byte streams to the message reader and checks the headers, body bytes and end
 * state that come out. The table of streams goes through ReceiveAll, which sums up a whole stream
 * in one trace string, while the later tests call MessageReader directly to look at header text,
 * cut marks, buffered bytes and receive counts. Order matters in those direct calls: a header read
 * begins where the last read stopped, so a body must be used up exactly before the next header is
 * asked for. The last two tests check the body rule and the number parsing without a stream.
 */
#include "transfer/message_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/transfer/receive_all.h"
#include "transfer/header_parse.h"
#include "transfer/text.h"

using transfer::BodyAfter;
using transfer::MessageBody;
using transfer::MessageHeader;
using transfer::MessageReader;
using transfer::ParseDecimal32;
using transfer::ParseDecimal64;
using transfer::ScriptedSource;
using transfer::kHeaderLimit;
using transfer::kMessageValueLimit;

namespace {

using namespace std::string_literals;

// Chunk plans that every stream is read with: all at once, byte by byte, and odd splits that
// cut headers, values and bodies at many places.
const std::vector<std::vector<size_t>> kChunkPlans = {
    {}, {1}, {2, 3, 5, 7, 11}, {20479, 1, 20480}, {4096}, {13, 1, 1, 64}};

// A message header of exactly kHeaderLimit bytes: `start`, filler in an "X:" line, then `end`.
std::string HeaderOfLimit(const std::string& start, const std::string& end) {
  const std::string head = start + "X:";
  // The filler takes what the fixed parts leave: "Type:directory\n" with "X:" is 17 bytes and
  // "\nDirectory:cut/" is 15, so that header gets kHeaderLimit - 32 letters. The subtraction is
  // unsigned, so `start`, "X:" and `end` together must not exceed the limit, or the count wraps to
  // a huge one.
  return head + std::string(kHeaderLimit - head.size() - end.size(), 'a') + end;
}

struct StreamRow {
  const char* name;
  // A std::string rather than a C string, so that the row with a NUL byte keeps what follows it.
  std::string bytes;
  // V:version|total comes first, then one entry per header read: F:name|directory|size|content,
  // D:directory, I:size|flags|address, O: with an unknown type, and "-" for a header without a
  // type. "!" means the opening header was refused.
  std::string trace;
};

std::vector<StreamRow> StreamRows() {
  // Whether a trace ends in "-" depends on where the stream stops. After the complete body "xyz"
  // the reader has not met the end yet, so one more header read comes back empty and adds "-".
  // With "Directory:only/" as the last bytes, the read that takes this line also meets the end,
  // and no "-" follows. The "\n\n" behind a body likewise counts as an empty header of its own.
  return {
      {"value holding colons",
       "Version:3.0\nTotal:3\n\nType:file\nSize:3\nName:a:b:c\nDirectory:/\n\nxyz",
       "V:3.0|3 F:a:b:c|/|3|xyz -"},
      {"lower-case type line is no type",
       "Version:3.0\nTotal:3\n\ntype:file\nSize:3\nName:n\nDirectory:/\n\nxyz", "V:3.0|3 - -"},
      {"size 0 has no body",
       "Version:3.0\nTotal:0\n\nType:file\nSize:0\nName:e\nDirectory:/\n\n\n\nType:directory\n"
       "Directory:d/",
       "V:3.0|0 F:e|/|0| - D:d/"},
      {"negative size has no body",
       "Version:3.0\nTotal:0\n\nType:file\nSize:-5\nName:e\nDirectory:/\n\n\n\nType:directory\n"
       "Directory:d/",
       "V:3.0|0 F:e|/|-5| - D:d/"},
      {"size kept from the header before",
       "Version:3.0\n\nType:file\nSize:2\nName:a\nDirectory:/\n\nAB\n\nType:file\nName:b\n"
       "Directory:/\n\nCD",
       "V:3.0|0 F:a|/|2|AB - F:b|/|2|CD -"},
      {"flags kept from the header before",
       "Version:3.0\n\nType:ip\nSize:8\nFlags:1\n\n10.0.0.7\n\nType:ip\nSize:8\n\n10.0.0.9\n\n",
       "V:3.0|0 I:8|1|10.0.0.7 - I:8|1|10.0.0.9 - -"},
      {"header over the limit: cut, the byte at the limit lost, the rest the next header",
       "Version:3.0\n\n" + HeaderOfLimit("Type:directory\nDirectory:first/\n", "") + "Q" +
           "Type:directory\nDirectory:second/",
       "V:3.0|0 D:first/ D:second/"},
      {"a line cut at the limit is not taken",
       "Version:3.0\n\n" + HeaderOfLimit("Type:directory\n", "\nDirectory:cut/") + "Q" +
           "rest\n\nType:directory\nDirectory:after/",
       "V:3.0|0 D: - D:after/"},
      {"version 3.00 refused", "Version:3.00\n\nType:directory\nDirectory:d/", "V:3.00|0 !"},
      {"version 3 refused", "Version:3\n\nType:directory\nDirectory:d/", "V:3|0 !"},
      {"version with a blank refused", "Version: 3.0\n\n", "V: 3.0|0 !"},
      {"version key in lower case refused", "version:3.0\n\n", "V:|0 !"},
      {"missing version refused", "Total:5\n\nType:directory\nDirectory:d/", "V:|5 !"},
      {"nothing sent refused", "", "V:|0 !"},
      {"over-long version refused", "Version:3.0" + std::string(40, '0') + "\n\n",
       "V:3.0" + std::string(26, '0') + "|0 !"},
      {"later version line wins", "Version:2\nVersion:3.0\nTotal:1", "V:3.0|1"},
      {"empty key ends the parse of that header",
       "Version:3.0\n\nType:directory\n:oops\nDirectory:d/\n\nType:directory\nDirectory:e/",
       "V:3.0|0 D: D:e/"},
      {"empty key in the opening header", "Version:3.0\n:x\nTotal:5", "V:3.0|0"},
      {"Total in a message and Type in the opening header are ignored",
       "Version:3.0\nType:file\nTotal:7\n\nType:directory\nTotal:9\nDirectory:d/",
       "V:3.0|7 D:d/"},
      {"end inside a header takes its last line",
       "Version:3.0\nTotal:0\n\nType:directory\nDirectory:only/", "V:3.0|0 D:only/"},
      {"end inside the opening header takes its last line", "Version:3.0", "V:3.0|0"},
      {"end inside a key", "Version:3.0\n\nType:directory\nDirec", "V:3.0|0 D:"},
      {"end inside a body keeps what arrived",
       "Version:3.0\nTotal:10\n\nType:file\nSize:10\nName:n\nDirectory:/\n\nabc",
       "V:3.0|10 F:n|/|10|abc"},
      {"ip with size 0 passes the empty address over as empty headers",
       "Version:3.0\n\nType:ip\nSize:0\nFlags:0\n\n\n\n", "V:3.0|0 I:0|0| - -"},
      {"ip with size below 7 leaves the text as a header without lines",
       "Version:3.0\n\nType:ip\nSize:5\nFlags:1\n\n1.2.3\n\n", "V:3.0|0 I:5|1| - -"},
      {"ip with an address", "Version:3.0\n\nType:ip\nSize:8\nFlags:0\n\n10.0.0.7\n\n",
       "V:3.0|0 I:8|0|10.0.0.7 - -"},
      {"line without colon skipped, later key overwrites",
       "Version:3.0\n\nType:directory\nno colon\nDirectory:a/\nDirectory:b/", "V:3.0|0 D:b/"},
      {"unknown keys ignored",
       "Version:3.0\nColour:blue\n\nType:directory\nSomething:x\nDirectory:d/", "V:3.0|0 D:d/"},
      {"over-long type is an unknown type",
       "Version:3.0\n\nType:directory" + std::string(6, 'y') + "\nDirectory:d/",
       "V:3.0|0 O:directory" + std::string(5, 'y')},
      {"type of 14 characters is kept whole",
       "Version:3.0\n\nType:directory" + std::string(5, 'y') + "\nDirectory:d/",
       "V:3.0|0 O:directory" + std::string(5, 'y')},
      {"unknown type passed over", "Version:3.0\n\nType:chat\nSize:3\n\nType:directory\nDirectory:d/",
       "V:3.0|0 O:chat D:d/"},
      {"empty value", "Version:3.0\n\nType:file\nSize:0\nName:\nDirectory:", "V:3.0|0 F:||0|"},
      {"a NUL byte ends the header text",
       "Version:3.0\n\nType:directory\nDirectory:a\0b/\n\nType:directory\nDirectory:c/"s,
       "V:3.0|0 D: D:c/"},
  };
}

TEST(MessageReader, StreamsGiveTheirMessagesHoweverTheyArrive) {
  // Six chunk plans times two kinds of ending make twelve runs of a row, all held to the same
  // trace: neither the places where the bytes are split nor an error at the end may change what is
  // parsed.
  for (const StreamRow& row : StreamRows()) {
    for (const auto& plan : kChunkPlans) {
      for (const bool withError : {false, true}) {
        ScriptedSource source(row.bytes, plan);
        if (withError) source.EndWithError();
        const hptest::ReceivedStream received = hptest::ReceiveAll(source);
        const std::string where = std::string(row.name) + " (chunks " +
                                  (plan.empty() ? "all" : std::to_string(plan[0]) + "...") +
                                  (withError ? ", error at the end)" : ")");
        EXPECT_EQ(received.trace, row.trace) << where;
        // A refused stream is given up after its opening header, so how it ends and how much of it
        // was delivered are checked for accepted streams alone.
        if (received.accepted) {
          EXPECT_EQ(received.failed, withError) << where;
          EXPECT_EQ(source.delivered(), row.bytes.size()) << where;
        }
      }
    }
  }
}

TEST(MessageReader, HeaderStopsAtTheLimitAndDropsTheNextByte) {
  // "Q" stands at the byte just past the limit. Were it not dropped, the next key would read
  // "QName" and the name below would stay unset.
  const std::string bytes =
      HeaderOfLimit("Type:directory\nDirectory:first/\n", "") + "QName:rest\n\n";
  ScriptedSource source(bytes);
  MessageReader reader(source);
  reader.ReadMessageHeader();
  // The header ends here by its length, with no blank line seen.
  EXPECT_EQ(reader.headerText().size(), kHeaderLimit);
  EXPECT_EQ(reader.message().directory, "first/");
  reader.ReadMessageHeader();
  // The text keeps the line feed that ends its last line, but not the second one that makes the
  // blank line.
  EXPECT_EQ(reader.headerText(), "Name:rest\n");
  EXPECT_EQ(reader.message().name, "rest");
  // The type does not carry over from the header before, unlike Size and Flags in the stream
  // table.
  EXPECT_EQ(reader.message().type, "");
}

TEST(MessageReader, OverLongNameAndDirectoryAreCutAndMarked) {
  const std::string longName(300, 'n');
  ScriptedSource source("Type:file\nSize:0\nName:" + longName + "\nDirectory:/\n\n" +
                        "Type:file\nSize:0\nName:short\nDirectory:" + std::string(261, 'd') +
                        "\n\nType:file\nName:fine\nDirectory:" + std::string(260, 'd') + "\n\n");
  MessageReader reader(source);
  // ReadMessageHeader hands out a reference, so each header is checked before the next one is
  // read.
  const MessageHeader& first = reader.ReadMessageHeader();
  EXPECT_EQ(first.name, std::string(kMessageValueLimit, 'n'));
  EXPECT_TRUE(first.valueCut);
  const MessageHeader& second = reader.ReadMessageHeader();
  EXPECT_EQ(second.directory.size(), kMessageValueLimit);
  // A cut in either value sets the mark: here the name "short" is whole and the directory is one
  // character too long, 261 against 260.
  EXPECT_TRUE(second.valueCut);
  const MessageHeader& third = reader.ReadMessageHeader();
  EXPECT_EQ(third.directory.size(), kMessageValueLimit);
  // Exactly 260 characters still fit, and the mark left by the header before is cleared.
  EXPECT_FALSE(third.valueCut);
}

// A NUL ends the header text, so whatever stood from it on (the rest of a Directory, a later
// Name) is lost: the header's Name and Directory are not to be trusted, wherever it falls.
TEST(MessageReader, ANulAnywhereInAHeaderMarksItsNameAndDirectoryCut) {
  struct Row {
    const char* name;
    std::string header;
    bool cut;
  };
  // The s suffix keeps the bytes behind a NUL; a plain literal turned into a std::string would end
  // there. In "after every line" all values arrived whole, yet the header is still marked, since
  // the NUL may have hidden a later line.
  const Row rows[] = {
      {"inside the directory", "Type:file\nSize:1\nName:x\nDirectory:sub\0dir\n\n"s, true},
      {"inside the name", "Type:file\nSize:1\nDirectory:/\nName:a\0b\n\n"s, true},
      {"before the name line", "Type:file\nSize:1\0\nName:x\nDirectory:/\n\n"s, true},
      {"after every line", "Type:file\nSize:1\nName:x\nDirectory:/\n\0\n\n"s, true},
      {"in a directory message", "Type:directory\nDirectory:a\0b/\n\n"s, true},
      {"none", "Type:file\nSize:1\nName:x\nDirectory:sub\n\n"s, false},
  };
  for (const Row& row : rows) {
    ScriptedSource source(row.header);
    MessageReader reader(source);
    EXPECT_EQ(reader.ReadMessageHeader().valueCut, row.cut) << row.name;
  }
}

TEST(MessageReader, BytesBehindAHeaderAreServedAsBody) {
  // One receive brings the header and the body; the body must come out of the reader's buffer.
  ScriptedSource source("Type:file\nSize:10\n\n0123456789\n\nType:directory\nDirectory:d/");
  MessageReader reader(source);
  EXPECT_EQ(reader.ReadMessageHeader().size, 10);
  char body[4];
  EXPECT_EQ(reader.ReadBody(body, sizeof body), 4);
  EXPECT_EQ(std::string(body, 4), "0123");
  // Skips "456". The three calls take 4 + 3 + 3 bytes, which is the Size of 10, so the next header
  // read starts right at the separator.
  EXPECT_EQ(reader.SkipBody(3), 3);
  char rest[16];
  // Asks for 3 although the buffer holds 16: a larger count would reach into the bytes of the next
  // message.
  EXPECT_EQ(reader.ReadBodyFully(rest, 3), 3u);
  EXPECT_EQ(std::string(rest, 3), "789");
  EXPECT_EQ(reader.ReadMessageHeader().type, "");  // the "\n\n" after the body
  EXPECT_EQ(reader.ReadMessageHeader().directory, "d/");
  EXPECT_TRUE(reader.Ended());
  EXPECT_FALSE(reader.Failed());
  // An orderly end reads as 0; after a receive error the same call gives a negative result.
  EXPECT_EQ(reader.ReadBody(rest, sizeof rest), 0);
}

TEST(MessageReader, BufferedBodyBytesAreHandedOutInPlaceAndNoSourceButASocketSplices) {
  ScriptedSource source("Type:file\nSize:10\n\n0123456789\n\nType:directory\nDirectory:d/");
  MessageReader reader(source);
  // With no chunk plan the whole stream arrives in one receive, so the body is already buffered
  // when the header is done.
  EXPECT_EQ(reader.ReadMessageHeader().size, 10);
  platform::SplicePipe pipe;
  // Bytes still buffered come first: no splice while there are any.
  EXPECT_EQ(reader.SpliceBody(pipe, 10), platform::SplicePipe::kUnsupported);
  EXPECT_EQ(reader.TakeBuffered(4), "0123");
  EXPECT_EQ(reader.TakeBuffered(6), "456789");
  EXPECT_EQ(reader.ReadMessageHeader().type, "");
  EXPECT_EQ(reader.ReadMessageHeader().directory, "d/");
  EXPECT_EQ(reader.TakeBuffered(8), "");
  // Counted before the calls below, to show that a reader at its end answers from its own state.
  const size_t calls = source.receiveCalls();
  EXPECT_TRUE(reader.Ended());
  EXPECT_EQ(reader.SpliceBody(pipe, 8), 0);  // ended: nothing is asked of the source
  EXPECT_EQ(source.receiveCalls(), calls);

  // Bytes in memory cannot be spliced; the connection goes on through the buffer.
  ScriptedSource rest("Type:file\nSize:20\n\n", {});
  // The blank line completes this header just as the bytes run out, so the buffer is empty but the
  // end has not been met. That lets the splice get as far as the source.
  MessageReader second(rest);
  second.ReadMessageHeader();
  EXPECT_EQ(second.SpliceBody(pipe, 20), platform::SplicePipe::kUnsupported);
  // A refused splice must not look like the end of the stream, or a caller would drop the 20 bytes
  // still due instead of reading them the ordinary way.
  EXPECT_FALSE(second.Ended());
  EXPECT_EQ(pipe.held(), 0u);
}

TEST(MessageReader, ReadsInBlocksNotBytes) {
  std::string bytes = "Version:3.0\nTotal:300";
  // Each round adds 42 bytes to the 21 of the opening header, 4221 in all, so a reader that
  // received byte by byte would need thousands of calls.
  for (int i = 0; i < 100; ++i) bytes += "\n\nType:file\nSize:3\nName:f\nDirectory:/\n\nabc";
  ScriptedSource source(bytes);
  const hptest::ReceivedStream received = hptest::ReceiveAll(source);
  EXPECT_EQ(received.files.size(), 100u);
  EXPECT_LE(source.receiveCalls(), 3u);  // the stream fits one block, then the end
}

TEST(MessageReader, ReceiveErrorEndsTheReadAndIsRemembered) {
  ScriptedSource source("Type:file\nSize:100\n\nabc");
  source.EndWithError();
  MessageReader reader(source);
  reader.ReadMessageHeader();
  // Bytes that came before the error still count, so the result is 3 and not a failure.
  EXPECT_EQ(reader.SkipBody(100), 3);
  EXPECT_TRUE(reader.Ended());
  EXPECT_TRUE(reader.Failed());
  const size_t calls = source.receiveCalls();
  char buffer[8];
  EXPECT_LT(reader.ReadBody(buffer, sizeof buffer), 0);
  reader.ReadMessageHeader();
  EXPECT_EQ(source.receiveCalls(), calls);  // nothing more is received once it has ended
}

TEST(MessageBody, FollowsTypeAndSize) {
  struct Row {
    const char* name;
    std::string type;
    int64_t size;
    MessageBody body;
  };
  // The address rows sit on both sides of the threshold: 7 characters is the length of the
  // shortest dotted address, such as 1.1.1.1. For a file, a size of 1 is enough.
  const Row rows[] = {
      {"file with data", "file", 1, MessageBody::kFileData},
      {"empty file", "file", 0, MessageBody::kNone},
      {"negative size", "file", -1, MessageBody::kNone},
      {"ip with an address", "ip", 7, MessageBody::kAddress},
      {"ip below 7", "ip", 6, MessageBody::kNone},
      {"directory", "directory", 50, MessageBody::kNone},
      {"unknown type", "chat", 50, MessageBody::kNone},
      {"no type", "", 50, MessageBody::kNone},
  };
  for (const Row& row : rows) {
    MessageHeader header;
    header.type = row.type;
    header.size = row.size;
    EXPECT_EQ(BodyAfter(header), row.body) << row.name;
  }
}

TEST(HeaderNumbers, ReadLikeTheStandardConversion) {
  // Taken from numeric_limits because the digits of the lowest value, without their sign, do not
  // fit an int64_t literal.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Row {
    const char* text;
    int64_t value64;
    int32_t value32;
  };
  // Leading white space and one sign are accepted, and reading stops at the first character that
  // is no digit, so "12abc" gives 12 and "- 5" gives 0. Text without a number also gives 0 and
  // cannot be told from a real zero. Values out of range stop at the nearest limit rather than
  // wrap: 2147483648 becomes 2147483647 in 32 bits, not a negative number.
  const Row rows[] = {
      {"42", 42, 42},
      {"-7", -7, -7},
      {"+5", 5, 5},
      {"  12", 12, 12},
      {"\t\v\f\r 9", 9, 9},
      {"12abc", 12, 12},
      {"1 2", 1, 1},
      {"0009", 9, 9},
      {"abc", 0, 0},
      {"", 0, 0},
      {"-", 0, 0},
      {"+-1", 0, 0},
      {"- 5", 0, 0},
      {"2147483647", 2147483647, 2147483647},
      {"2147483648", 2147483648, 2147483647},
      {"-2147483649", -2147483649, -2147483647 - 1},
      {"9223372036854775807", kMax, 2147483647},
      {"9223372036854775808", kMax, 2147483647},
      {"99999999999999999999999", kMax, 2147483647},
      {"-9223372036854775808", kMin, -2147483647 - 1},
      {"-9223372036854775809", kMin, -2147483647 - 1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ParseDecimal64(row.text), row.value64) << '"' << row.text << '"';
    EXPECT_EQ(ParseDecimal32(row.text), row.value32) << '"' << row.text << '"';
  }
}

}  // namespace
