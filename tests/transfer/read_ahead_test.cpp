// The read-ahead threads open, measure and read the files of a send list while the sending
// thread takes them: whatever order the readers finish in, it must get each file in the list's
// order, as it would have found it itself.
#include "transfer/read_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/paths.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/message_writer.h"

namespace {

namespace fs = std::filesystem;
using hptest::Pattern;

TEST(ReadAheadTest, FilesComeInTheListsOrderAsTheSendingThreadWouldFindThem) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  // Folders of files of every size around the one read ahead, more than the window holds, with
  // a file gone and one that is a folder now.
  transfer::SendList list;
  std::vector<std::string> contents;
  for (int f = 0; f < 6; ++f) {
    const fs::path folder = temp.path() / ("F" + std::to_string(f));
    fs::create_directory(folder);
    const auto id = list.AddFolder(platform::NativeToDevicePath(folder.string()) + "\\",
                                   "F" + std::to_string(f) + "\\");
    for (int i = 0; i < 60; ++i) {
      const std::size_t size =
          i % 7 == 0 ? transfer::ReadAhead::kSmallBytes + static_cast<std::size_t>(i % 3) - 1
                     : static_cast<std::size_t>(i * 37 * (f + 1));
      const std::string name = "f" + std::to_string(i);
      contents.push_back(Pattern(size, static_cast<unsigned>(f * 100 + i)));
      if (i == 13) {
        contents.back() = "gone";
      } else if (i == 14) {
        fs::create_directory(folder / name);
        contents.back() = "folder";
      } else {
        std::ofstream(folder / name, std::ios::binary) << contents.back();
      }
      list.Add(id, name);
    }
  }
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    transfer::ReadAhead ahead(list, threads);
    for (std::size_t i = 0; i < list.size(); ++i) {
      SCOPED_TRACE(i);
      const auto file = ahead.Take(i);
      ASSERT_TRUE(file);
      EXPECT_EQ(file->path, list[i].path);
      if (contents[i] == "gone" || contents[i] == "folder") {
        EXPECT_EQ(file->size, -1);
        continue;
      }
      ASSERT_EQ(file->size, static_cast<std::int64_t>(contents[i].size()));
      EXPECT_EQ(file->header,
                transfer::FileHeaderText(file->size, list[i].name, list[i].directory));
      const bool small = file->size <= transfer::ReadAhead::kSmallBytes;
      EXPECT_EQ(file->read, small);
      if (small) {
        // The whole content and no byte past it: the probe found the end.
        EXPECT_EQ(file->have, contents[i].size());
        EXPECT_EQ(std::string(file->data.data(), file->have), contents[i]);
      } else {
        EXPECT_GE(file->reader.fd(), 0);  // left open for the sending thread
      }
    }
  }
}

TEST(ReadAheadTest, EndsWhileFilesAreStillAheadOfTheSendingThread) {
  hptest::TempDir temp;
  ASSERT_TRUE(temp.ok());
  transfer::SendList list;
  const auto id = list.AddFolder(platform::NativeToDevicePath(temp.path().string()) + "\\", "/");
  std::ofstream(temp.path() / "a") << "a";
  for (int i = 0; i < 1000; ++i) list.Add(id, "a");
  // A send that stops after its first file: the readers, some waiting for room, end and join.
  transfer::ReadAhead ahead(list, 3);
  EXPECT_EQ(ahead.Take(0)->size, 1);
}

}  // namespace
