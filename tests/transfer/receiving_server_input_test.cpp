// Bad input against a live receiving server: whatever bytes peers send, nothing lands outside
// the store and the next good transfer still arrives.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/transfer/receiving_server_fixture.h"

using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;

namespace {

using hptest::Pattern;
using hptest::ReadFile;
using hptest::Tree;

std::string GoodStream() {
  return OpeningHeaderText(5 + 20480) + DirectoryMessageText("A\\") +
         DirectoryMessageText("A\\B\\") + FileHeaderText(5, "f.txt", "A\\B\\") + "hello" +
         FileHeaderText(20480, "g.bin", "/") + Pattern(20480) +
         "\n\nType:ip\nSize:8\nFlags:0\n\n10.0.0.7\n\n";
}

// Pieces that steer a mutated stream towards the receiver's edges.
const std::vector<std::string>& Tokens() {
  static const std::vector<std::string> tokens = {
      "\n\n", "\n", ":", "..", "../", "..\\", "/", "\\", "Type:file\n", "Type:directory\n",
      "Type:ip\n", "Size:", "Size:-1\n", "Size:99999999999999999999\n", "Flags:1\n",
      "Name:", "Directory:", "Version:3.0\n", "Total:", std::string(1, '\0'), "\xff\xfe",
      std::string(300, 'n')};
  return tokens;
}

std::string Mutated(std::mt19937& random, std::string stream) {
  const int edits = std::uniform_int_distribution<int>(1, 8)(random);
  for (int i = 0; i < edits && !stream.empty(); ++i) {
    const size_t at = std::uniform_int_distribution<size_t>(0, stream.size() - 1)(random);
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0:
        stream[at] = static_cast<char>(random());
        break;
      case 1:
        stream.erase(at, std::uniform_int_distribution<size_t>(1, 64)(random));
        break;
      case 2: {
        const auto& t = Tokens();
        stream.insert(at, t[std::uniform_int_distribution<size_t>(0, t.size() - 1)(random)]);
        break;
      }
      default:
        stream.resize(at);  // the peer goes away here
        break;
    }
  }
  return stream;
}

std::string RandomBytes(std::mt19937& random) {
  std::string bytes(std::uniform_int_distribution<size_t>(0, 4000)(random), '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  // Now and then a valid opening, so that random messages are read as well.
  if (random() % 2) bytes = "Version:3.0\nTotal:" + std::to_string(random() % 100000) + "\n\n" + bytes;
  return bytes;
}

TEST_F(ReceivingServerTest, NoByteSequenceStopsTheServerOrWritesOutsideTheStore) {
  std::mt19937 random(20100);
  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    const std::string stream = round % 3 == 0 ? RandomBytes(random) : Mutated(random, GoodStream());
    Deliver(stream);
    ASSERT_FALSE(HasFailure()) << "round " << round;
    ASSERT_FALSE(receiver_->Receiving()) << "round " << round;
    ASSERT_TRUE(Idle()) << "round " << round;
  }
  for (const std::string& entry : Tree(temp_.path()))
    EXPECT_EQ(entry.rfind("store/", 0), 0u) << entry;

  std::filesystem::remove_all(store_);
  std::filesystem::create_directory(store_);
  events_.Clear();
  Deliver(GoodStream());
  EXPECT_EQ(ReadFile(store_ / "A" / "B" / "f.txt"), "hello");
  EXPECT_EQ(ReadFile(store_ / "g.bin"), Pattern(20480));
  EXPECT_EQ(Tree(store_), (std::set<std::string>{"A/", "A/B/", "A/B/f.txt", "g.bin"}));
  // The ip message at its end is taken, and the folders and files before it still make the
  // connection a transfer, judged as one.
  EXPECT_EQ(Status(), "Receiving complete.");
  ASSERT_EQ(events_.offers().size(), 1u);
  EXPECT_EQ(events_.offers()[0].address, "10.0.0.7");
  EXPECT_EQ(LastOutcome(), (transfer::TransferOutcome{transfer::TransferEnd::kComplete,
                                                      transfer::TransferReason::kNone}));
}

}  // namespace
