#include "platform/store_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "platform/paths.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Every entry below `root`, symbolic links not followed.
std::set<std::string> Entries(const fs::path& root) {
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    entries.insert(fs::relative(entry.path(), root).string());
  return entries;
}

// The same cases run with openat2 and with the walk that stands in for it on older kernels.
struct Opener {
  const char* name;
  std::unique_ptr<platform::StoreDirectory> (*open)(const std::string&);
};
const Opener kOpeners[] = {{"openat2", &platform::StoreDirectory::Open},
                           {"level by level", &platform::StoreDirectory::OpenWithoutOpenat2}};

// A file made under a temporary name, and one made without a name (for bodies written in one
// go): both leave the store the same.
struct Maker {
  const char* name;
  std::unique_ptr<platform::OutputFile> (platform::StoreDirectory::*create)(const std::string&);
};
const Maker kMakers[] = {{"named", &platform::StoreDirectory::CreateFile},
                         {"unnamed", &platform::StoreDirectory::CreateUnnamedFile}};
// The maker the cases below use; each case that runs with both sets it.
const Maker* maker = &kMakers[0];

std::unique_ptr<platform::OutputFile> Create(platform::StoreDirectory& store,
                                             const std::string& relative) {
  return (store.*(maker->create))(relative);
}

std::string Store(platform::StoreDirectory& store, const std::string& relative,
                  const std::string& content, bool whole = true, bool* stored = nullptr) {
  auto file = Create(store, relative);
  if (!file) return "not created";
  const bool written = file->Write(content.data(), content.size()) == content.size();
  const bool put = file->Close(whole);
  if (stored) *stored = put;
  return written ? "" : "short write";
}

TEST(StoreFiles, AWholeFileReplacesAnOldOneAndACutOneIsKeptAsPart) {
  for (const Maker& made : kMakers)
  for (const Opener& opener : kOpeners) {
    maker = &made;
    SCOPED_TRACE(made.name);
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    auto store = opener.open(dir.path().string());
    ASSERT_TRUE(store) << opener.name;
    for (const std::string content : {"a longer first content", "short"}) {
      bool stored = false;
      EXPECT_EQ(Store(*store, "f", content, true, &stored), "") << opener.name;
      EXPECT_TRUE(stored) << opener.name;
      EXPECT_EQ(Contents(dir.path() / "f"), content) << opener.name;
    }
    bool stored = true;
    EXPECT_EQ(Store(*store, "f", "broken o", false, &stored), "") << opener.name;
    EXPECT_FALSE(stored) << opener.name;
    EXPECT_EQ(Contents(dir.path() / "f"), "short") << opener.name;
    EXPECT_EQ(Contents(dir.path() / "f.part"), "broken o") << opener.name;
    // A file dropped without its close is kept the same way; no temporary is left behind.
    {
      auto file = Create(*store, "g");
      ASSERT_TRUE(file) << opener.name;
      file->Write("xy", 2);
    }
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"f", "f.part", "g.part"})) << opener.name;
  }
}

// Room set aside for a large file leaves its size to what was written; kept as NAME.part, it
// gives back the room it did not use.
TEST(StoreFiles, RoomSetAsideShowsInNoSizeAndAnInterruptedFileGivesItBack) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  auto store = platform::StoreDirectory::Open(dir.path().string());
  ASSERT_TRUE(store);
  const std::string some(100000, 'r');
  constexpr std::int64_t kAnnounced = 16 * 1024 * 1024;
  struct stat seen {};
  for (const bool whole : {true, false}) {
    auto file = store->CreateFile("big");
    ASSERT_TRUE(file);
    file->Reserve(kAnnounced);
    ASSERT_EQ(file->Write(some.data(), some.size()), some.size());
    if (whole) {
      // While it arrives its size is what came, whatever room was set aside.
      ASSERT_EQ(fstat(file->Descriptor(), &seen), 0);
      EXPECT_EQ(seen.st_size, static_cast<off_t>(some.size()));
    }
    file->Close(whole);
    const fs::path kept = dir.path() / (whole ? "big" : "big.part");
    EXPECT_EQ(Contents(kept), some) << whole;
    ASSERT_EQ(stat(kept.c_str(), &seen), 0);
    if (!whole) {
      EXPECT_LT(seen.st_blocks * 512, kAnnounced / 2);
    }
  }
}

TEST(StoreFiles, WhileAFileArrivesItsNameStillHoldsTheOldOne) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  Put(dir.path() / "f", "old");
  auto store = platform::StoreDirectory::Open(dir.path().string());
  ASSERT_TRUE(store);
  auto file = store->CreateFile("f");
  ASSERT_TRUE(file);
  file->Write("new content", 11);
  EXPECT_EQ(Contents(dir.path() / "f"), "old");
  const std::set<std::string> during = Entries(dir.path());
  ASSERT_EQ(during.size(), 2u);
  const std::string temporary = *during.rbegin() == "f" ? *during.begin() : *during.rbegin();
  EXPECT_EQ(temporary.rfind(".f.hp-", 0), 0u) << temporary;
  EXPECT_TRUE(file->Close(true));
  EXPECT_EQ(Contents(dir.path() / "f"), "new content");
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"f"}));
}

// Made without a name, a file shows in its folder only once it is whole, and then under its
// name; one that stops short shows only as NAME.part; a name that is a link is not taken.
TEST(StoreFiles, AnUnnamedFileShowsOnlyOnceClosed) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  {
    // Without them the store makes named files, which the other cases cover.
    const int probe = open(dir.path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe < 0) GTEST_SKIP() << "no files without a name here: " << std::strerror(errno);
    const std::string proc = "/proc/self/fd/" + std::to_string(probe);
    const bool named = linkat(probe, "", AT_FDCWD, (dir.path() / "probe").c_str(),
                              AT_EMPTY_PATH) == 0 ||
                       linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, (dir.path() / "probe").c_str(),
                              AT_SYMLINK_FOLLOW) == 0;
    close(probe);
    if (!named) GTEST_SKIP() << "a file without a name cannot be named here";
    fs::remove(dir.path() / "probe");
  }
  Put(dir.path() / "f", "old");
  fs::create_symlink(dir.path() / "nowhere", dir.path() / "l");
  auto store = platform::StoreDirectory::Open(dir.path().string());
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->CreateUnnamedFile("l"));
  for (const bool whole : {true, false}) {
    for (const char* name : {"f", "new"}) {
      SCOPED_TRACE(std::string(name) + (whole ? " whole" : " cut"));
      const std::set<std::string> before = Entries(dir.path());
      auto file = store->CreateUnnamedFile(name);
      ASSERT_TRUE(file);
      ASSERT_EQ(file->Write("content", 7), 7u);
      EXPECT_EQ(Entries(dir.path()), before);
      EXPECT_EQ(file->Close(whole), whole);
      const std::string kept = whole ? name : std::string(name) + ".part";
      EXPECT_EQ(Contents(dir.path() / kept), "content");
      std::set<std::string> after = before;
      after.insert(kept);
      EXPECT_EQ(Entries(dir.path()), after);
    }
  }
  EXPECT_TRUE(fs::is_symlink(dir.path() / "l"));
}

TEST(StoreFiles, ANameTakenByAFolderOrInAMissingFolderIsNotStored) {
  for (const Opener& opener : kOpeners) {
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    fs::create_directory(dir.path() / "folder");
    ASSERT_EQ(mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    auto store = opener.open(dir.path().string());
    ASSERT_TRUE(store);
    bool stored = true;
    EXPECT_EQ(Store(*store, "folder", "clash", true, &stored), "") << opener.name;
    EXPECT_FALSE(stored) << opener.name;
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder")) << opener.name;
    EXPECT_EQ(Contents(dir.path() / "folder.part"), "clash") << opener.name;
    // A FIFO of that name is an entry like any other: replaced, never opened (which would wait
    // for a reader).
    EXPECT_EQ(Store(*store, "fifo", "data", true, &stored), "") << opener.name;
    EXPECT_TRUE(stored) << opener.name;
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "fifo")) << opener.name;
    EXPECT_EQ(Store(*store, "missing/f", "x"), "not created") << opener.name;
    EXPECT_EQ(Store(*store, "", "x"), "not created") << opener.name;
  }
}

TEST(StoreFiles, DirectoriesAreMadeOneLevelAtATime) {
  for (const Opener& opener : kOpeners) {
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    auto store = opener.open(dir.path().string());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->MakeDirectory("a/b")) << opener.name;  // its parent is missing
    EXPECT_TRUE(store->MakeDirectory("a")) << opener.name;
    EXPECT_TRUE(store->MakeDirectory("a/b")) << opener.name;
    EXPECT_FALSE(store->MakeDirectory("a/b")) << opener.name;  // exists already
    EXPECT_TRUE(fs::is_directory(dir.path() / "a" / "b")) << opener.name;
    EXPECT_EQ(Store(*store, "a/b/c.txt", "deep"), "") << opener.name;
    EXPECT_EQ(Contents(dir.path() / "a/b/c.txt"), "deep") << opener.name;
  }
  EXPECT_FALSE(platform::StoreDirectory::Open("/nonexistent/store"));
}

TEST(StoreFiles, LinksInTheStoreNeverLeadOutOfIt) {
  for (const Opener& opener : kOpeners) {
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    const fs::path store = dir.path() / "store";
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directories(store / "real");
    fs::create_directories(elsewhere / "sub");
    Put(elsewhere / "victim", "untouched");
    Put(elsewhere / "linked", "untouched too");
    fs::create_directory_symlink(elsewhere, store / "dirlink");
    fs::create_directory_symlink(elsewhere, store / "real" / "inner");
    fs::create_symlink(elsewhere / "victim", store / "flink");
    fs::create_hard_link(elsewhere / "linked", store / "hard");
    const std::set<std::string> outside = Entries(elsewhere);

    auto sealed = opener.open(store.string());
    ASSERT_TRUE(sealed);
    EXPECT_FALSE(sealed->MakeDirectory("dirlink/made")) << opener.name;
    EXPECT_FALSE(sealed->MakeDirectory("real/inner/made")) << opener.name;
    EXPECT_FALSE(sealed->MakeDirectory("dirlink")) << opener.name;
    EXPECT_EQ(Store(*sealed, "dirlink/x", "x"), "not created") << opener.name;
    EXPECT_EQ(Store(*sealed, "dirlink/sub/x", "x"), "not created") << opener.name;
    EXPECT_EQ(Store(*sealed, "real/inner/x", "x"), "not created") << opener.name;
    // A name that is a symbolic link is refused, dangling or not, and the link stays; a hard
    // link is an entry of the store like any file and is replaced, what it shared untouched.
    fs::create_symlink(dir.path() / "nowhere", store / "dangling");
    fs::create_directory_symlink(elsewhere / "sub", store / "folderlink");
    for (const char* link : {"flink", "dangling", "folderlink"}) {
      EXPECT_EQ(Store(*sealed, link, "refused"), "not created") << opener.name << " " << link;
      EXPECT_TRUE(fs::is_symlink(store / link)) << opener.name << " " << link;
    }
    EXPECT_EQ(Store(*sealed, "hard", "replaced too"), "") << opener.name;
    EXPECT_EQ(Contents(store / "hard"), "replaced too") << opener.name;
    // A link put in the file's place while it arrives stays too; the file is kept beside it.
    auto late = sealed->CreateFile("late");
    ASSERT_TRUE(late) << opener.name;
    late->Write("late", 4);
    fs::create_symlink(elsewhere / "victim", store / "late");
    EXPECT_FALSE(late->Close(true)) << opener.name;
    EXPECT_TRUE(fs::is_symlink(store / "late")) << opener.name;
    EXPECT_EQ(Contents(store / "late.part"), "late") << opener.name;
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere")) << opener.name;

    EXPECT_EQ(Entries(elsewhere), outside) << opener.name;
    EXPECT_EQ(Contents(elsewhere / "victim"), "untouched") << opener.name;
    EXPECT_EQ(Contents(elsewhere / "linked"), "untouched too") << opener.name;
  }
}

TEST(StoreFiles, AVeryLongNameGetsAShortenedTemporaryAndIsStillStored) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  auto store = platform::StoreDirectory::Open(dir.path().string());
  ASSERT_TRUE(store);
  std::string name;
  while (name.size() < 250) name += "\xc3\xa9";  // é: a cut must not split it
  bool stored = false;
  EXPECT_EQ(Store(*store, name, "long", true, &stored), "");
  EXPECT_TRUE(stored);
  EXPECT_EQ(Contents(dir.path() / name), "long");
  EXPECT_EQ(Store(*store, name + "xxxxxx", "too long"), "not created");
}

// The folder of the last file is kept open for the next ones: files of folders in any order,
// and a file still open while others arrive elsewhere, each land in their own folder.
TEST(StoreFiles, FilesOfFoldersInAnyOrderLandInTheirOwn) {
  for (const Opener& opener : kOpeners) {
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    for (const char* folder : {"a", "a/b", "c"}) fs::create_directory(dir.path() / folder);
    auto store = opener.open(dir.path().string());
    ASSERT_TRUE(store) << opener.name;
    auto open = store->CreateFile("a/open");
    ASSERT_TRUE(open) << opener.name;
    for (const char* relative : {"a/1", "a/2", "c/3", "a/b/4", "a/5", "6", "a/b/7"})
      EXPECT_EQ(Store(*store, relative, relative), "") << opener.name << " " << relative;
    open->Write("late", 4);
    EXPECT_TRUE(open->Close(true)) << opener.name;
    open.reset();
    EXPECT_EQ(Entries(dir.path()),
              (std::set<std::string>{"a", "a/1", "a/2", "a/5", "a/b", "a/b/4", "a/b/7", "a/open",
                                     "c", "c/3", "6"}))
        << opener.name;
    EXPECT_EQ(Contents(dir.path() / "a/b/7"), "a/b/7") << opener.name;
    EXPECT_EQ(Contents(dir.path() / "a/open"), "late") << opener.name;
  }
}

// What an interrupted file keeps goes under a name nothing holds: an earlier NAME.part, a link
// of that name and whatever NAME.part.1, ... stand already all stay as they were.
TEST(StoreFiles, AKeptPartialTakesAFreeNameAndReplacesNothing) {
  for (const Maker& made : kMakers)
  for (const Opener& opener : kOpeners) {
    maker = &made;
    SCOPED_TRACE(made.name);
    hptest::TempDir dir;
    ASSERT_TRUE(dir.ok());
    Put(dir.path() / "doc.part", "an earlier partial");
    Put(dir.path() / "doc.part.2", "someone's own file");
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "l.part");
    auto store = opener.open(dir.path().string());
    ASSERT_TRUE(store) << opener.name;
    for (const char* cut : {"first cut", "second cut"})
      EXPECT_EQ(Store(*store, "doc", cut, false), "") << opener.name;
    {
      auto dropped = Create(*store, "doc");  // dropped without its close
      ASSERT_TRUE(dropped) << opener.name;
      dropped->Write("dropped", 7);
    }
    EXPECT_EQ(Store(*store, "l", "beside the link", false), "") << opener.name;
    EXPECT_EQ(Contents(dir.path() / "doc.part"), "an earlier partial") << opener.name;
    EXPECT_EQ(Contents(dir.path() / "doc.part.1"), "first cut") << opener.name;
    EXPECT_EQ(Contents(dir.path() / "doc.part.2"), "someone's own file") << opener.name;
    EXPECT_EQ(Contents(dir.path() / "doc.part.3"), "second cut") << opener.name;
    EXPECT_EQ(Contents(dir.path() / "doc.part.4"), "dropped") << opener.name;
    EXPECT_TRUE(fs::is_symlink(dir.path() / "l.part")) << opener.name;
    EXPECT_EQ(Contents(dir.path() / "l.part.1"), "beside the link") << opener.name;
    EXPECT_EQ(Entries(dir.path()),
              (std::set<std::string>{"doc.part", "doc.part.1", "doc.part.2", "doc.part.3",
                                     "doc.part.4", "l.part", "l.part.1"}))
        << opener.name;
  }
}

// A local process moves a folder of the store away (or puts a link in its place) while its files
// arrive, the folder still open in the store: a file is then put into whatever folder stands at
// its path below the store when it is whole, and deleted when none does. Nothing stays in the
// folder that was moved out.
TEST(StoreFiles, AFolderMovedOutOfTheStoreWhileItsFilesArriveGetsNoneOfThem) {
  enum class Then { kNothing, kNewFolder, kLink };
  struct Row {
    const char* name;
    Then then;
    bool openBeforeTheMove;  // the file was created before the move, else after it (the
                             // folder kept open from an earlier file)
    bool stored;
  };
  const Row rows[] = {
      {"moved away, file open", Then::kNothing, true, false},
      {"moved away, folder kept open", Then::kNothing, false, false},
      {"new folder in its place, file open", Then::kNewFolder, true, true},
      {"new folder in its place, folder kept open", Then::kNewFolder, false, true},
      {"link in its place, file open", Then::kLink, true, false},
      {"link in its place, folder kept open", Then::kLink, false, false},
  };
  for (const Maker& made : kMakers)
  for (const Opener& opener : kOpeners) {
    maker = &made;
    for (const Row& row : rows) {
      const std::string where =
          std::string(made.name) + ", " + opener.name + ": " + row.name;
      hptest::TempDir dir;
      ASSERT_TRUE(dir.ok());
      const fs::path root = dir.path() / "store";
      const fs::path outside = dir.path() / "outside";
      fs::create_directories(root / "a" / "sub");
      fs::create_directory(outside);
      auto store = opener.open(root.string());
      ASSERT_TRUE(store) << where;
      // The folder is open in the store from this file on.
      EXPECT_EQ(Store(*store, "a/sub/first", "first"), "") << where;
      std::unique_ptr<platform::OutputFile> file;
      if (row.openBeforeTheMove) file = Create(*store, "a/sub/f");
      fs::rename(root / "a" / "sub", outside / "sub");
      if (row.then == Then::kNewFolder) fs::create_directory(root / "a" / "sub");
      if (row.then == Then::kLink) fs::create_directory_symlink(outside / "sub", root / "a" / "sub");
      if (!row.openBeforeTheMove) file = Create(*store, "a/sub/f");
      if (file) {
        file->Write("content", 7);
        EXPECT_EQ(file->Close(true), row.stored) << where;
        file.reset();
      } else {
        // Refused at once is as good: the folder was found moved before anything was written.
        EXPECT_FALSE(row.stored) << where;
      }
      EXPECT_EQ(Entries(outside), (std::set<std::string>{"sub", "sub/first"})) << where;
      if (row.stored) {
        EXPECT_EQ(Contents(root / "a" / "sub" / "f"), "content") << where;
      }
      // The next file of that folder goes where the folder now stands, or nowhere.
      EXPECT_EQ(Store(*store, "a/sub/next", "next"), row.stored ? "" : "not created") << where;
      EXPECT_EQ(Entries(outside), (std::set<std::string>{"sub", "sub/first"})) << where;
      if (row.then == Then::kLink) {
        EXPECT_TRUE(fs::is_symlink(root / "a" / "sub")) << where;
      } else {
        std::set<std::string> inside{"a"};
        if (row.stored) inside.insert({"a/sub", "a/sub/f", "a/sub/next"});
        EXPECT_EQ(Entries(root), inside) << where;
      }
    }
  }
}

}  // namespace

namespace leftovers {

// A file's last change set to `seconds` from now, as an earlier run (or this one) left it.
void Age(const fs::path& path, long seconds) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const timespec times[2] = {{now.tv_sec + seconds, 0}, {now.tv_sec + seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(StoreFiles, TemporaryFilesOfAnEarlierRunAreKeptAsPartOrRemovedAndNothingElseIsTouched) {
  hptest::TempDir store, outside;
  ASSERT_TRUE(store.ok() && outside.ok());
  const fs::path& root = store.path();
  fs::create_directories(root / "sub" / "deeper");
  struct Case {
    const char* path;
    const char* content;
    long age;  // seconds from now of its last change
  };
  const Case kCases[] = {
      {".film.mkv.hp-0123abcd", "half a film", -3600},       // kept as film.mkv.part
      {".empty.txt.hp-00000000", "", -3600},                  // removed
      {"sub/deeper/.notes.hp-deadbeef", "notes", -3600},      // kept in its folder
      {".taken.hp-12345678", "new bytes", -3600},             // taken.part stands: .part.1
      {"taken.part", "older part", -3600},                    // not a temporary name
      {".now.bin.hp-89abcdef", "still arriving", 3600},       // changed after the start: stays
      {".short.hp-1234567", "x", -3600},                      // 7 digits
      {".upper.hp-ABCDEF12", "x", -3600},                     // not as the receiver writes them
      {"plain.hp-12345678", "x", -3600},                      // not hidden
      {".tail.hp-12345678.x", "x", -3600},                    // something after the digits
      {"..hp-12345678", "x", -3600},                          // no name
  };
  for (const Case& c : kCases) {
    Put(root / c.path, c.content);
    Age(root / c.path, c.age);
  }
  // A link to a folder outside and a link under a temporary name: neither is followed.
  Put(outside.path() / ".far.hp-12345678", "outside");
  Age(outside.path() / ".far.hp-12345678", -3600);
  fs::create_directory_symlink(outside.path(), root / "link");
  fs::create_symlink(outside.path() / ".far.hp-12345678", root / ".linked.hp-12345678");

  timespec start{};
  clock_gettime(CLOCK_REALTIME, &start);
  const std::vector<platform::Leftover> done = platform::KeepLeftovers(root.string(), start);

  std::set<std::pair<std::string, std::string>> told;
  for (const platform::Leftover& leftover : done) told.insert({leftover.relative, leftover.keptAs});
  const std::set<std::pair<std::string, std::string>> expected = {
      {".film.mkv.hp-0123abcd", "film.mkv.part"},
      {".empty.txt.hp-00000000", ""},
      {"sub/deeper/.notes.hp-deadbeef", "sub/deeper/notes.part"},
      {".taken.hp-12345678", "taken.part.1"}};
  EXPECT_EQ(told, expected);
  EXPECT_EQ(Contents(root / "film.mkv.part"), "half a film");
  EXPECT_EQ(Contents(root / "sub/deeper/notes.part"), "notes");
  EXPECT_EQ(Contents(root / "taken.part"), "older part");
  EXPECT_EQ(Contents(root / "taken.part.1"), "new bytes");
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    entries.insert(entry.path().lexically_relative(root).string());
  EXPECT_EQ(entries,
            (std::set<std::string>{"film.mkv.part", "sub", "sub/deeper", "sub/deeper/notes.part",
                                   "taken.part", "taken.part.1", ".now.bin.hp-89abcdef",
                                   ".short.hp-1234567", ".upper.hp-ABCDEF12", "plain.hp-12345678",
                                   ".tail.hp-12345678.x", "..hp-12345678", "link",
                                   ".linked.hp-12345678"}));
  EXPECT_EQ(Contents(outside.path() / ".far.hp-12345678"), "outside");
  EXPECT_TRUE(fs::is_symlink(root / ".linked.hp-12345678"));
}

TEST(StoreFiles, TheTemporaryNamesOfTheStoreAreKnownForWhatTheyAre) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  auto store = platform::StoreDirectory::Open(dir.path().string());
  ASSERT_TRUE(store);
  for (const std::string& leaf : {std::string("report.pdf"), std::string(".hidden"),
                                  std::string(250, 'l')}) {
    auto file = store->CreateFile(leaf);
    ASSERT_TRUE(file) << leaf;
    std::string made;
    for (const auto& entry : fs::directory_iterator(dir.path())) made = entry.path().filename();
    std::string name;
    EXPECT_TRUE(platform::IsTemporaryName(made, &name)) << made;
    EXPECT_EQ(leaf.compare(0, name.size(), name), 0) << made;
    file.reset();
    fs::remove_all(dir.path());
    fs::create_directory(dir.path());
    store = platform::StoreDirectory::Open(dir.path().string());
  }
}

}  // namespace leftovers
