// The secure sender's read-ahead on real files: every offered file comes in list order, whole
// and hashed, or left out as unreadable when it is not what was offered.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/content_hash.h"
#include "tests/temp_dir.h"
#include "transfer/secure/link_read_ahead.h"
#include "transfer/send_list.h"

namespace {

namespace fs = std::filesystem;
using transfer::secure::FileToRead;
using transfer::secure::ReadAhead;
using transfer::secure::ReadPiece;

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string Hash(const std::string& content) {
  platform::ContentHash hash;
  hash.Update(content.data(), content.size());
  return hash.Digest();
}

// What came of one file: its body, or why none came.
struct Read {
  std::uint32_t index = 0;
  ReadPiece::Kind kind = ReadPiece::Kind::kUnreadable;
  std::string body;
  std::string hash;
  bool operator==(const Read&) const = default;
};

std::vector<Read> ReadAll(ReadAhead& reading) {
  std::vector<Read> reads;
  ReadPiece piece;
  while (reading.Next(piece)) {
    if (piece.kind != ReadPiece::Kind::kBody || piece.first)
      reads.push_back(Read{piece.index, piece.kind, {}, {}});
    reads.back().body.append(piece.bytes.data(), piece.bytes.size());
    if (piece.last) reads.back().hash = piece.hash;
    reading.GiveBack(std::move(piece.bytes));
  }
  return reads;
}

class SecureReadAheadTest : public testing::TestWithParam<unsigned> {};

TEST_P(SecureReadAheadTest, EachOfferedFileComesInOrderWholeOrLeftOut) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string large(ReadAhead::kPieceBytes + 1000, 'L');
  const std::string piece(ReadAhead::kPieceBytes, 'P');
  struct Case {
    const char* name;
    std::string content;  // on disk; a folder when "/"
    std::int64_t offered; // negative: not offered
    bool arrives;
  };
  std::vector<Case> cases = {
      {"exact", "12345", 5, true},
      {"empty", "", 0, true},
      {"grew", "123456", 5, false},
      {"shrank", "1234", 5, false},
      {"folder", "/", 0, false},
      {"gone", "-", 3, false},
      {"skipped", "abc", -1, false},
      {"large", large, static_cast<std::int64_t>(large.size()), true},
      {"piece", piece, static_cast<std::int64_t>(piece.size()), true},
      {"after", "last one", 8, true},
  };
  // Enough small files behind them for several threads' runs of files, every one of them
  // different, and one left out among them.
  for (int i = 0; i < 3 * static_cast<int>(ReadAhead::kBatchFiles) + 5; ++i) {
    const std::string content = "small " + std::to_string(i);
    cases.push_back({nullptr, content, static_cast<std::int64_t>(content.size()) + (i == 100),
                     i != 100});
  }
  std::vector<std::string> names;
  for (std::size_t i = 0; i < cases.size(); ++i)
    names.push_back(cases[i].name ? cases[i].name : "small" + std::to_string(i));
  transfer::SendList list;
  const transfer::SendList::Folder folder = list.AddFolder(dir.path().string() + "/", "");
  std::vector<FileToRead> files;
  std::vector<Read> expected;
  for (std::uint32_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    if (c.content == "/") fs::create_directory(dir.path() / names[i]);
    else if (c.content != "-") WriteFile(dir.path() / names[i], c.content);
    list.Add(folder, names[i], c.offered);
    files.push_back(FileToRead{c.offered, std::nullopt});
    if (c.offered < 0) continue;
    expected.push_back(c.arrives ? Read{i, ReadPiece::Kind::kBody, c.content, Hash(c.content)}
                                 : Read{i, ReadPiece::Kind::kUnreadable, {}, {}});
  }
  std::stop_source stop;
  ReadAhead reading(list, std::move(files), stop.get_token(), GetParam());
  const std::vector<Read> reads = ReadAll(reading);
  ASSERT_EQ(reads.size(), expected.size());
  for (std::size_t i = 0; i < reads.size(); ++i)
    EXPECT_TRUE(reads[i] == expected[i]) << names[expected[i].index];
}

// One reading thread, and several, which must keep the order all the same.
INSTANTIATE_TEST_SUITE_P(Threads, SecureReadAheadTest, testing::Values(1u, 3u));

TEST(SecureReadAheadStopTest, AStopEndsTheReadingWithFilesStillToCome) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  transfer::SendList list;
  const transfer::SendList::Folder folder = list.AddFolder(dir.path().string() + "/", "");
  std::vector<FileToRead> files;
  for (int i = 0; i < 2000; ++i) {
    WriteFile(dir.path() / std::to_string(i), "x");
    list.Add(folder, std::to_string(i), 1);
    files.push_back(FileToRead{1, std::nullopt});
  }
  std::stop_source stop;
  ReadAhead reading(list, std::move(files), stop.get_token(), 3);
  ReadPiece piece;
  ASSERT_TRUE(reading.Next(piece));
  EXPECT_EQ(piece.index, 0u);
  stop.request_stop();
  // Whatever was read already may still come, in order; then the reading ends short.
  std::uint32_t next = 1;
  while (reading.Next(piece)) EXPECT_EQ(piece.index, next++);
  EXPECT_LE(next, 2000u);
}

}  // namespace
