// Malformed streams: mutations of well-formed ones, read to their end. The reader must always
// come to the end of the stream, keep every value within its limit and never touch memory it
// does not own (the sanitizer builds check the last part).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/transfer/receive_all.h"
#include "transfer/message_writer.h"

using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::ScriptedSource;
using transfer::kMessageValueLimit;
using transfer::kOpeningValueLimit;

namespace {

std::vector<std::string> BaseStreams() {
  std::vector<std::string> streams;
  streams.push_back(OpeningHeaderText(30) + DirectoryMessageText("A\\") +
                    DirectoryMessageText("A\\B\\") + FileHeaderText(10, "one", "A\\") +
                    "0123456789" + FileHeaderText(0, "empty", "/") +
                    FileHeaderText(20, "two", "A\\B\\") + "abcdefghij\n\nType:ip\n");
  streams.push_back(AddressAnnouncementText("10.0.0.7", true));
  streams.push_back("Version:3.0\n\nType:file\nSize:9223372036854775807\nName:x\nDirectory:/\n\nab");
  streams.push_back("Version:3.0\n\nType:ip\nSize:4000000000\nFlags:-1\n\n10.0.0.7\n\n");
  return streams;
}

const char* const kInsertions[] = {
    "\n",   "\n\n", ":",          "\0",           "Type:file\n", "Type:ip\n", "Type:directory\n",
    "Size:-1\n",  "Size:99999999999999999999\n", "Name:..\n", "Directory:\n", "Flags:1\n",
};

std::string Mutate(std::string bytes, std::mt19937& random) {
  const auto pick = [&](size_t n) { return n == 0 ? size_t{0} : random() % n; };
  // Keep the opening header intact half of the time, so that messages get parsed too.
  const size_t keep = random() % 2 == 0 ? std::min<size_t>(12, bytes.size()) : 0;
  const int operations = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < operations; ++i) {
    const size_t at = keep + pick(bytes.size() - keep + 1);
    switch (random() % 7) {
      case 0:
        if (at < bytes.size()) bytes[at] = static_cast<char>(random());
        break;
      case 1:
        if (at < bytes.size()) bytes[at] = "\n:\0a9-"[pick(6)];
        break;
      case 2:
        if (at < bytes.size()) bytes.erase(at, 1 + pick(4));
        break;
      case 3:
        bytes.resize(at);
        break;
      case 4: {
        const char* insertion = kInsertions[pick(std::size(kInsertions))];
        bytes.insert(at, insertion, std::max<size_t>(1, std::char_traits<char>::length(insertion)));
        break;
      }
      case 5:
        // A long run, sometimes past the header limit.
        if (random() % 4 == 0) bytes.insert(at, 1 + pick(25000), "ax:\n"[pick(4)]);
        break;
      default:
        bytes.insert(at, 1, static_cast<char>(random()));
        break;
    }
  }
  return bytes;
}

TEST(MessageFuzz, MalformedStreamsAreReadToTheirEnd) {
  std::mt19937 random(20240229);
  const std::vector<std::string> bases = BaseStreams();
  for (int iteration = 0; iteration < 2000; ++iteration) {
    const std::string bytes = Mutate(bases[random() % bases.size()], random);
    std::vector<size_t> plan;
    if (random() % 2 == 0) {
      for (size_t n = 1 + random() % 4; n > 0; --n) plan.push_back(1 + random() % 30000);
    }
    ScriptedSource source(bytes, plan);
    if (random() % 3 == 0) source.EndWithError();
    const hptest::ReceivedStream received = hptest::ReceiveAll(source);

    const std::string where = "iteration " + std::to_string(iteration);
    EXPECT_LE(received.opening.version.size(), kOpeningValueLimit) << where;
    if (!received.accepted) continue;
    EXPECT_EQ(source.delivered(), bytes.size()) << where;
    // Every message header consumes at least one byte, except the one that meets the end.
    EXPECT_LE(received.messages, bytes.size() + 1) << where;
    size_t content = 0;
    for (const hptest::ReceivedFile& file : received.files) {
      EXPECT_LE(file.name.size(), kMessageValueLimit) << where;
      EXPECT_LE(file.directory.size(), kMessageValueLimit) << where;
      content += file.content.size();
    }
    for (const std::string& directory : received.directories) {
      EXPECT_LE(directory.size(), kMessageValueLimit) << where;
    }
    for (const std::string& address : received.addresses) {
      EXPECT_LE(address.size(), hptest::kAddressKeep) << where;
    }
    EXPECT_LE(content, bytes.size()) << where;
  }
}

}  // namespace
