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

TEST(SecureReadAheadTest, EachOfferedFileComesInOrderWholeOrLeftOut) {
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
  const std::vector<Case> cases = {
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
  transfer::SendList list;
  const transfer::SendList::Folder folder = list.AddFolder(dir.path().string() + "/", "");
  std::vector<FileToRead> files;
  std::vector<Read> expected;
  for (std::uint32_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    if (c.content == "/") fs::create_directory(dir.path() / c.name);
    else if (c.content != "-") WriteFile(dir.path() / c.name, c.content);
    list.Add(folder, c.name, c.offered);
    files.push_back(FileToRead{c.offered, std::nullopt});
    if (c.offered < 0) continue;
    expected.push_back(c.arrives ? Read{i, ReadPiece::Kind::kBody, c.content, Hash(c.content)}
                                 : Read{i, ReadPiece::Kind::kUnreadable, {}, {}});
  }
  std::stop_source stop;
  ReadAhead reading(list, std::move(files), stop.get_token());
  const std::vector<Read> reads = ReadAll(reading);
  ASSERT_EQ(reads.size(), expected.size());
  for (std::size_t i = 0; i < reads.size(); ++i)
    EXPECT_TRUE(reads[i] == expected[i]) << cases[expected[i].index].name;
}

}  // namespace
