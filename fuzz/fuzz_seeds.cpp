// Writes the seed corpus of the fuzz targets: the streams the writer produces for typical
// transfers and announcements, into DIR/receive/ as they go on the wire and into
// DIR/message_reader/ behind that target's prefix (message_reader_fuzz.cpp), once as one piece
// and once split into small receives.
//
//   fuzz_seeds DIR      (scripts/fuzz seeds writes fuzz/corpus/ with it)
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/stream_expansion.h"
#include "transfer/message_writer.h"

namespace {

using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;

struct Seed {
  const char* name;
  std::string stream;
};

std::string File(const std::string& name, const std::string& directory, const std::string& body) {
  return FileHeaderText(static_cast<std::int64_t>(body.size()), name, directory) + body;
}

std::vector<Seed> Seeds() {
  const std::string hello = "hello";
  const std::string lines = "first line\nsecond line\n\nafter an empty line\n";
  std::vector<Seed> seeds;
  seeds.push_back({"empty_transfer", OpeningHeaderText(0)});
  seeds.push_back({"one_file", OpeningHeaderText(5) + File("a.txt", "/", hello)});
  seeds.push_back({"empty_file", OpeningHeaderText(0) + File("empty", "/", "")});
  seeds.push_back({"folder_tree",
                   OpeningHeaderText(static_cast<std::int64_t>(hello.size() + lines.size())) +
                       DirectoryMessageText("Photos\\") + DirectoryMessageText("Photos\\2010\\") +
                       File("notes.txt", "Photos\\2010\\", lines) +
                       File("empty.txt", "Photos\\", "") + File("top.txt", "/", hello)});
  seeds.push_back({"empty_folder", OpeningHeaderText(0) + DirectoryMessageText("Empty\\")});
  seeds.push_back({"non_ascii_names",
                   OpeningHeaderText(5) + DirectoryMessageText("F\xC3\xB6rder\\") +
                       File("na\xC3\xAFve \xE2\x82\xAC.txt", "F\xC3\xB6rder\\", hello)});
  seeds.push_back({"unreadable_file_counted", OpeningHeaderText(-1)});
  seeds.push_back({"address", AddressAnnouncementText("192.168.1.20", false)});
  seeds.push_back({"address_replace", AddressAnnouncementText("10.0.0.7", true)});
  seeds.push_back({"address_empty", AddressAnnouncementText("", false)});
  return seeds;
}

// A file message whose body is `size` bytes of `pattern`, written as a directive
// (fuzz/stream_expansion.h); `sent` bytes of it arrive, fewer for a file cut short.
std::string LongFile(const std::string& name, const std::string& directory, std::uint32_t size,
                     const std::string& pattern, std::uint32_t sent) {
  return FileHeaderText(size, name, directory) + hpfuzz::Fill(sent, pattern);
}

std::string LongFile(const std::string& name, const std::string& directory, std::uint32_t size) {
  return LongFile(name, directory, size, "x", size);
}

// Only for the whole-receive target: streams far longer than its inputs, described by the
// directives of fuzz/stream_expansion.h, so that bodies are spliced, files reserved, and
// thousands of small files pass through the writers.
std::vector<Seed> LongSeeds() {
  constexpr std::uint32_t kMiB = 1024 * 1024;
  const std::string hello = "hello";
  std::vector<Seed> seeds;
  seeds.push_back({"long_file", OpeningHeaderText(4 * kMiB) + LongFile("big.bin", "/", 4 * kMiB)});
  seeds.push_back({"long_file_cut", OpeningHeaderText(4 * kMiB) +
                                        LongFile("big.bin", "/", 4 * kMiB, "x", 3 * kMiB / 2)});
  seeds.push_back({"long_files_around_a_small_one",
                   OpeningHeaderText(2 * kMiB + 300 * 1024 + 5) + DirectoryMessageText("Big\\") +
                       LongFile("one.bin", "Big\\", 2 * kMiB, "ab", 2 * kMiB) +
                       File("small.txt", "Big\\", hello) +
                       LongFile("two.bin", "/", 300 * 1024, std::string(1, '\0'), 300 * 1024)});
  seeds.push_back({"long_file_through_the_buffer",
                   hpfuzz::Options(hpfuzz::kPlainBodies) + OpeningHeaderText(3 * kMiB) +
                       LongFile("big.bin", "/", 3 * kMiB) + File("after.txt", "/", hello)});
  seeds.push_back({"long_file_into_a_cramped_file",
                   hpfuzz::Options(hpfuzz::kCrampedFiles) + OpeningHeaderText(2 * kMiB + 5) +
                       LongFile("big.bin", "/", 2 * kMiB) + File("after.txt", "/", hello)});
  // Small files and then a large one in the same folder: the reading thread waits for the
  // writers to be done with that folder first.
  seeds.push_back({"small_files_then_a_long_one_beside_them",
                   OpeningHeaderText(10 + kMiB) + File("a.txt", "/", hello) +
                       File("b.txt", "/", hello) + LongFile("c.bin", "/", kMiB)});
  // Two files and a folder message, over and over: more pending jobs than the writers take.
  const std::string few = DirectoryMessageText("D\\") + File("a", "D\\", "hi") + File("b", "/", "");
  seeds.push_back({"many_small_files",
                   OpeningHeaderText(0) +
                       hpfuzz::Fill(static_cast<std::uint32_t>(few.size() * 2200), few)});
  // Files of the largest size the writers take, nested: a pattern holding a fill.
  const std::string fullHeader = FileHeaderText(64 * 1024, "full.bin", "/");
  const std::string full = fullHeader + hpfuzz::Fill(64 * 1024, "y");
  const std::size_t fullExpanded = fullHeader.size() + 64 * 1024;
  seeds.push_back({"many_files_the_writers_take_whole",
                   OpeningHeaderText(0) +
                       hpfuzz::Fill(static_cast<std::uint32_t>(fullExpanded * 250), full)});
  const std::string kilo = File("k.txt", "/", std::string(1000, 'k'));
  seeds.push_back({"many_small_files_by_the_reading_thread",
                   hpfuzz::Options(hpfuzz::kNoWriterThreads) + OpeningHeaderText(500 * 1000) +
                       hpfuzz::Fill(static_cast<std::uint32_t>(kilo.size() * 500), kilo)});
  // A header value far longer than any name, and than the reader's buffer.
  std::string longName = FileHeaderText(1, "NAME", "/") + "x";
  longName.replace(longName.find("NAME"), 4, hpfuzz::Fill(300 * 1024, "n"));
  seeds.push_back({"long_header_value", OpeningHeaderText(1) + longName});
  return seeds;
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  // Names go out as UTF-8 from the local encoding; the plain locale takes its bytes as UTF-8.
  std::setlocale(LC_ALL, "C");
  const std::filesystem::path root = argv[1];
  std::filesystem::create_directories(root / "receive");
  std::filesystem::create_directories(root / "message_reader");
  // message_reader_fuzz's prefix: none, that is receives as large as asked for; and three
  // receive sizes, 1, 7 and 3 bytes, so headers and bodies arrive in pieces.
  const std::string whole(1, '\0');
  const std::string pieces("\x03\x00\x00\x06\x00\x02\x00", 7);
  bool ok = true;
  for (const Seed& seed : Seeds()) {
    ok = Write(root / "receive" / seed.name, seed.stream) && ok;
    ok = Write(root / "message_reader" / seed.name, whole + seed.stream) && ok;
    ok = Write(root / "message_reader" / (std::string(seed.name) + "_in_pieces"),
               pieces + seed.stream) && ok;
  }
  for (const Seed& seed : LongSeeds()) ok = Write(root / "receive" / seed.name, seed.stream) && ok;
  if (!ok) std::fprintf(stderr, "fuzz_seeds: cannot write below %s\n", argv[1]);
  return ok ? 0 : 1;
}
