// Streams written by the message writer and read back by the message reader.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/locale_guard.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receive_all.h"
#include "transfer/message_writer.h"

using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::ScriptedSource;

namespace {

// Builds complete streams in memory with the message writer's functions, lets hptest::ReceiveAll
// read them back, and compares what it reports with what was put in. For transfers, WriteTransfer
// joins the pieces and ExpectTransferReadBack reads the result once for each plan in kChunkPlans,
// so the outcome must not depend on how the bytes are split. The locale and announcement tests
// build their streams and call the reader themselves.
struct FileToSend {
  std::string name, directory, content;
};

// The fixed seed gives the same sequence on every run, so a failure can be repeated. The cast
// keeps the low eight bits, and the result may hold zeros and line feeds like any binary file.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The total counts file contents alone, not headers, and goes out before the first file. No
// separator is added here: each directory message and file header brings the line feeds that end
// what precedes it.
std::string WriteTransfer(const std::vector<std::string>& directories,
                          const std::vector<FileToSend>& files) {
  int64_t total = 0;
  for (const FileToSend& file : files) total += static_cast<int64_t>(file.content.size());
  std::string stream = OpeningHeaderText(total);
  for (const std::string& directory : directories) stream += DirectoryMessageText(directory);
  for (const FileToSend& file : files) {
    stream += FileHeaderText(static_cast<int64_t>(file.content.size()), file.name, file.directory);
    stream += file.content;
  }
  return stream;
}

// Failure texts show just a plan's first number, or "all" for the empty one, so a new plan should
// start with a number not used yet.
const std::vector<std::vector<size_t>> kChunkPlans = {{}, {1}, {3, 7, 1, 20480}, {1000}};

void ExpectTransferReadBack(const std::vector<std::string>& directories,
                            const std::vector<FileToSend>& files, const char* what) {
  const std::string bytes = WriteTransfer(directories, files);
  std::vector<std::string> wireDirectories;
  // Taken by value, so the slashes change in a copy. A directory message for "Photos\2010\"
  // returns as "Photos/2010/", while a file's own directory is expected back with its backslashes.
  for (std::string directory : directories) {
    for (char& c : directory) {
      if (c == '\\') c = '/';
    }
    wireDirectories.push_back(directory);
  }
  int64_t total = 0;
  std::vector<hptest::ReceivedFile> expectedFiles;
  for (const FileToSend& file : files) {
    const auto size = static_cast<int64_t>(file.content.size());
    total += size;
    expectedFiles.push_back({file.name, file.directory, size, file.content});
  }
  for (const auto& plan : kChunkPlans) {
    ScriptedSource source(bytes, plan);
    const hptest::ReceivedStream received = hptest::ReceiveAll(source);
    const std::string where =
        std::string(what) + " (chunks " + (plan.empty() ? "all" : std::to_string(plan[0])) + ")";
    EXPECT_TRUE(received.accepted) << where;
    EXPECT_EQ(received.opening.total, total) << where;
    EXPECT_EQ(received.directories, wireDirectories) << where;
    // Wrapped in EXPECT_TRUE, a mismatch prints the label and not tens of kilobytes of random
    // content.
    EXPECT_TRUE(received.files == expectedFiles) << where;
    EXPECT_TRUE(received.addresses.empty()) << where;
    EXPECT_FALSE(received.failed) << where;
  }
}

TEST(MessageRoundTrip, TransferWithDirectoriesAndFiles) {
  ExpectTransferReadBack(
      {"Photos\\", "Photos\\2010\\", "Docs\\", "Docs\\empty folder\\"},
      {
          {"alone.txt", "/", "hello"},
          {"big.bin", "Photos\\2010\\", RandomBytes(3 * 20480 + 17, 1)},
          {"empty", "Docs\\", ""},
          {"a:b", "Docs\\", "colon in the name"},
          {"lines.txt", "Docs\\", "\n\nType:file\nSize:99\n\n"},  // content that looks like a header
          {"exact.bin", "Photos\\", RandomBytes(20480, 2)},
          {"Gr\xC3\xBC\xC3\x9F" "e.txt", "Photos\\", "utf-8 name"},
      },
      "several directories and files");
}

TEST(MessageRoundTrip, TransferWithoutFiles) {
  ExpectTransferReadBack({}, {}, "nothing at all");
}

TEST(MessageRoundTrip, TransferOfEmptyFoldersEndsInACutDirectoryMessage) {
  const std::vector<std::string> folders = {"A\\", "A\\B\\", "C\\"};
  // The close of the connection is all that ends the last directory message.
  const std::string bytes = WriteTransfer(folders, {});
  EXPECT_TRUE(bytes.ends_with("\nDirectory:C/"));
  // The helper also expects failed to be false: the last folder must be reported although no line
  // feed closed its value.
  ExpectTransferReadBack(folders, {}, "empty folders only");
}

// With no content, the header of "two" directly follows the blank line of "one", and the stream
// ends right after that last header.
TEST(MessageRoundTrip, TransferOfEmptyFilesOnly) {
  ExpectTransferReadBack({"E\\"}, {{"one", "E\\", ""}, {"two", "/", ""}}, "empty files");
}

TEST(MessageRoundTrip, NamesConvertedInAnEightBitLocale) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  if (!hptest::BuildLatin1Locale(dir.path())) GTEST_SKIP() << "localedef cannot build a locale";
  hptest::ScopedCtypeLocale guard(hptest::kLatin1Locale, dir.path().string());
  if (!guard.ok()) GTEST_SKIP() << "the built locale cannot be selected";
  // The literal is split because e is a hex digit: joined, it would become part of the \xDF
  // escape.
  const std::string latin1Name = "Gr\xFC\xDF" "e.txt";
  const std::string latin1Folder = "M\xFCsik\\";
  const std::string bytes = WriteTransfer({latin1Folder}, {{latin1Name, latin1Folder, "x"}});
  // The round trip alone would not show the conversion, since a writer and a reader that both
  // skipped it would still agree. FC must have become C3 BC, and DF must have become C3 9F.
  EXPECT_NE(bytes.find("Name:Gr\xC3\xBC\xC3\x9F" "e.txt\n"), std::string::npos);
  EXPECT_NE(bytes.find("Directory:M\xC3\xBCsik/"), std::string::npos);
  ScriptedSource source(bytes);
  const hptest::ReceivedStream received = hptest::ReceiveAll(source);
  ASSERT_EQ(received.files.size(), 1u);
  EXPECT_EQ(received.files[0].name, latin1Name);
  EXPECT_EQ(received.files[0].directory, latin1Folder);
  EXPECT_EQ(received.directories, std::vector<std::string>{"M\xFCsik/"});
}

TEST(MessageRoundTrip, Announcements) {
  struct Row {
    const char* name;
    std::string address;
    bool replace;
    std::vector<std::string> addresses;
  };
  const Row rows[] = {
      {"address kept", "10.0.0.7", false, {"10.0.0.7"}},
      {"address that replaces", "192.168.100.200", true, {"192.168.100.200"}},
      {"empty address: no body is read", "", false, {}},
  };
  for (const Row& row : rows) {
    const std::string stream = AddressAnnouncementText(row.address, row.replace);
    for (const auto& plan : kChunkPlans) {
      ScriptedSource source(stream, plan);
      const hptest::ReceivedStream received = hptest::ReceiveAll(source);
      EXPECT_TRUE(received.accepted) << row.name;
      EXPECT_EQ(received.addresses, row.addresses) << row.name;
      EXPECT_EQ(received.lastFlags, row.replace ? 1 : 0) << row.name;
      EXPECT_TRUE(received.files.empty()) << row.name;
      EXPECT_TRUE(received.directories.empty()) << row.name;
    }
  }
}

}  // namespace
