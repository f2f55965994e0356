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
  if (!ok) std::fprintf(stderr, "fuzz_seeds: cannot write below %s\n", argv[1]);
  return ok ? 0 : 1;
}
