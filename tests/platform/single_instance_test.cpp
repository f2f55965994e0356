/*
 * Checks that of several SingleInstance objects on one folder one gets the claim and the others
 * can reach it. The copies live in one process: the first claims and hands a callback to Serve,
 * then a second calls AskToRaise, or the test writes raw bytes to the first's socket. The callback
 * runs on the serving thread, so it records into an atomic or the locked ServedRequests, and the
 * test waits for the count instead of reading it at once. The later cases give TryClaim folders of
 * differing mode, owner and kind.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/scoped_variable.h"
#include "tests/temp_dir.h"
#include "tests/wait.h"

namespace {

using platform::SingleInstance;
using Claim = SingleInstance::Claim;
using namespace std::chrono_literals;

// The paths of each request the first copy served, kept as the serving thread hands them over.
class ServedRequests {
 public:
  void Add(std::vector<std::string> paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(std::move(paths));
  }
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
  }
  // Returns a copy, so the test can index and walk it without the lock while the serving thread
  // may still add.
  std::vector<std::vector<std::string>> All() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::vector<std::string>> requests_;
};

class SingleInstanceTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps gtest from running the test body, so no case claims in a folder
  // that was not made.
  void SetUp() override { ASSERT_TRUE(dir_.ok()); }
  std::string Dir() const { return dir_.path().string(); }

  // Outlives the SingleInstance objects, which are locals of the test bodies and gone before the
  // fixture is.
  hptest::TempDir dir_;
};

TEST_F(SingleInstanceTest, SecondClaimFindsTheFirstAndRaisesIt) {
  SingleInstance first(Dir());
  ASSERT_EQ(first.TryClaim(), Claim::kFirst);
  std::atomic<int> raised{0};
  first.Serve([&] { ++raised; });

  SingleInstance second(Dir());
  EXPECT_EQ(second.TryClaim(), Claim::kAnotherRuns);
  EXPECT_TRUE(second.AskToRaise(3s));
  EXPECT_TRUE(WaitFor([&] { return raised.load() == 1; }));
  EXPECT_TRUE(second.AskToRaise(3s));
  EXPECT_TRUE(WaitFor([&] { return raised.load() == 2; }));
}

TEST_F(SingleInstanceTest, RequestsBeforeServingAreAnsweredOnceServingStarts) {
  SingleInstance first(Dir());
  ASSERT_EQ(first.TryClaim(), Claim::kFirst);
  SingleInstance second(Dir());
  ASSERT_EQ(second.TryClaim(), Claim::kAnotherRuns);
  // True means the request was handed over, not that it was acted on: nobody has called Serve yet.
  EXPECT_TRUE(second.AskToRaise(3s));  // the first copy is still starting up
  std::atomic<int> raised{0};
  first.Serve([&] { ++raised; });
  EXPECT_TRUE(WaitFor([&] { return raised.load() == 1; }));
}

TEST_F(SingleInstanceTest, TheLockGoesWithTheFirstCopyAndItsSocketFileIsTakenOver) {
  {
    // The scope ends the first copy before the rest runs; if it still lived, the claim of `next`
    // below would give kAnotherRuns.
    SingleInstance first(Dir());
    ASSERT_EQ(first.TryClaim(), Claim::kFirst);
  }
  // A copy that died leaves its socket file behind: a bound socket nobody listens on.
  const std::string path = SingleInstance(Dir()).SocketPath();
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copies at most one byte less than the array holds, so the zero from the initialiser stays as
  // terminator. The path has to fit, or the bind would make a file of another name.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // bind makes the file and fails when the path exists, so this also requires that the first copy
  // left no socket file when it went.
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(stale);
  ASSERT_TRUE(std::filesystem::exists(path));

  SingleInstance next(Dir());
  // The claim succeeds although the socket file stands there, so the file's presence alone does
  // not count as a running copy.
  ASSERT_EQ(next.TryClaim(), Claim::kFirst);
  std::atomic<int> raised{0};
  next.Serve([&] { ++raised; });
  SingleInstance second(Dir());
  ASSERT_EQ(second.TryClaim(), Claim::kAnotherRuns);
  // Reaches `next` only if it put its own socket in place of the stale one, which refuses
  // connections.
  EXPECT_TRUE(second.AskToRaise(3s));
  EXPECT_TRUE(WaitFor([&] { return raised.load() == 1; }));
}

TEST_F(SingleInstanceTest, OtherTalkOnTheSocketRaisesNothingAndHoldsUpNobody) {
  SingleInstance first(Dir());
  ASSERT_EQ(first.TryClaim(), Claim::kFirst);
  std::atomic<int> raised{0};
  first.Serve([&] { ++raised; });

  // Gives back an open descriptor that the caller closes. The connect is checked with EXPECT
  // because ASSERT returns without a value and cannot stand in a lambda that returns an int.
  auto connectTo = [&] {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, first.SocketPath().c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
  };
  const int wrong = connectTo();
  ASSERT_EQ(::send(wrong, "hello\n", 6, 0), 6);
  ::close(wrong);
  // Stays open across the next request: a server that waited for its words without limit would not
  // get to the second copy, and `raised` would stay 0.
  const int silent = connectTo();  // says nothing and stays connected

  SingleInstance second(Dir());
  ASSERT_EQ(second.TryClaim(), Claim::kAnotherRuns);
  EXPECT_TRUE(second.AskToRaise(3s));
  EXPECT_TRUE(WaitFor([&] { return raised.load() == 1; }));
  ::close(silent);
  // The wait ends as soon as the count is 1, so it is read once more: a raise counted for "hello"
  // or for the silent connection would make it 2.
  EXPECT_EQ(raised.load(), 1);
}

TEST_F(SingleInstanceTest, TheSecondStartsPathsArriveWholeWhateverBytesTheyHold) {
  SingleInstance first(Dir());
  ASSERT_EQ(first.TryClaim(), Claim::kFirst);
  ServedRequests requests;
  first.Serve([&](std::vector<std::string> paths) { requests.Add(std::move(paths)); });
  // Names that would break a format split at newlines: "/home/u/12\n34" has a line of digits that
  // could pass for a length. The accented name has more bytes than characters, and the last is
  // 4001 bytes long, just under the 4096 Linux allows for a path.
  const std::vector<std::string> paths = {
      "/home/u/report.txt", "/home/u/two\nlines", "/home/u/12\n34", "/home/u/Été 2010/",
      "/" + std::string(4000, 'x')};
  SingleInstance second(Dir());
  ASSERT_EQ(second.TryClaim(), Claim::kAnotherRuns);
  EXPECT_TRUE(second.AskToRaise(3s, paths));
  EXPECT_TRUE(second.AskToRaise(3s));
  // Has to be fatal, since the lines below index two entries. The request with paths was sent
  // first and is expected first; the one without gives an empty list.
  ASSERT_TRUE(WaitFor([&] { return requests.Count() == 2; }));
  EXPECT_EQ(requests.All()[0], paths);
  EXPECT_TRUE(requests.All()[1].empty());
}

TEST_F(SingleInstanceTest, RecordsThatAreNotWholeRaiseTheWindowWithoutFiles) {
  SingleInstance first(Dir());
  ASSERT_EQ(first.TryClaim(), Claim::kFirst);
  ServedRequests requests;
  first.Serve([&](std::vector<std::string> paths) { requests.Add(std::move(paths)); });
  // A sound record is "raise", a line with the byte count, then that many bytes. The first row
  // announces 5 but "/a/b" has 4. The last needs its length spelled out, 6 + 2 + 4 = 12, because a
  // string built from the literal alone would end at the NUL.
  const std::string rows[] = {
      "raise\n5\n/a/b",         // shorter than its count
      "raise\n/a/b",             // no count
      "raise\n0\n",             // an empty path
      "raise\n99999\n/a",       // longer than any path
      std::string("raise\n4\n/a\0b", 12),  // a NUL inside
  };
  // One connection for each row, closed after sending: the end of the stream tells the server that
  // a short record will not be completed.
  for (const std::string& row : rows) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, first.SocketPath().c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::send(fd, row.data(), row.size(), 0), static_cast<ssize_t>(row.size()));
    ::close(fd);
  }
  // A bad record still counts as a request, so five rows must give five calls; a row dropped in
  // silence would let the wait run out.
  ASSERT_TRUE(WaitFor([&] { return requests.Count() == std::size(rows); }));
  for (const std::vector<std::string>& paths : requests.All()) EXPECT_TRUE(paths.empty());
}

TEST_F(SingleInstanceTest, NoCopyToReachIsReportedAfterTheTimeout) {
  // Nothing has claimed this folder, so there is no socket to connect to.
  SingleInstance alone(Dir());
  EXPECT_FALSE(alone.AskToRaise(50ms));
}

TEST_F(SingleInstanceTest, ADirectoryOthersCanWriteIntoIsRefused) {
  const std::filesystem::path shared = dir_.path() / "shared";
  ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
  // mkdir takes the umask off the mode it is given, 0777 becoming 0755 under 022; chmod sets the
  // bits exactly.
  ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
  SingleInstance instance(shared.string());
  EXPECT_EQ(instance.TryClaim(), Claim::kUnavailable);
}

TEST_F(SingleInstanceTest, AMissingDirectoryIsMadePrivate) {
  const std::filesystem::path made = dir_.path() / "made";
  SingleInstance instance(made.string());
  EXPECT_EQ(instance.TryClaim(), Claim::kFirst);
  struct stat st {};
  ASSERT_EQ(::stat(made.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}


// Without a runtime folder the instance folder is the user's own, below the cache home, never a
// name in /tmp that another user could make first: two starts of one user meet there, and it is
// made private with its missing parents.
TEST_F(SingleInstanceTest, DirectoryComesFromTheRuntimeDirectoryOrIsPrivateBelowTheCacheHome) {
  {
    const hptest::ScopedVariable runtime("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(platform::InstanceDirectory(), "/run/user/4242");
  }
  const std::string cache = Dir() + "/cache";
  const hptest::ScopedVariable runtime("XDG_RUNTIME_DIR", nullptr);
  const hptest::ScopedVariable cacheHome("XDG_CACHE_HOME", cache.c_str());
  const std::string directory = platform::InstanceDirectory();
  EXPECT_EQ(directory.rfind(cache + "/Halcyonparcels/instance-", 0), 0u) << directory;
  // 16 is the slash, the 14 letters of the folder name and the next slash, so the search starts at
  // "instance-" and shows that the rest is a single path level.
  EXPECT_EQ(directory.find('/', cache.size() + 16), std::string::npos) << directory;
  EXPECT_EQ(platform::InstanceDirectory(), directory);

  SingleInstance first(directory);
  ASSERT_EQ(first.TryClaim(), Claim::kFirst);
  std::atomic<int> raised{0};
  first.Serve([&] { ++raised; });
  SingleInstance second(platform::InstanceDirectory());
  EXPECT_EQ(second.TryClaim(), Claim::kAnotherRuns);
  EXPECT_TRUE(second.AskToRaise(3s));
  EXPECT_TRUE(WaitFor([&] { return raised.load() == 1; }));
  struct stat st {};
  // lstat does not follow a link, so a link to some private folder would not pass for the folder
  // itself.
  ASSERT_EQ(::lstat(directory.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A folder where another user could put, move or replace the lock is refused: one that others
// may write into, a link, or one below a folder others may write into that is not sticky. Below
// a sticky folder such as /tmp, where only an entry's owner may move it, a private folder holds.
TEST_F(SingleInstanceTest, AFolderAnotherUserCouldTakeOverIsRefused) {
  const std::filesystem::path root = dir_.path();
  const std::filesystem::path privateOne = root / "private";
  ASSERT_EQ(::mkdir(privateOne.c_str(), 0700), 0);
  // An empty `parent` means no parent is prepared, and `link` puts a symbolic link where the
  // folder would be.
  const struct {
    const char* name;
    std::filesystem::path folder;
    mode_t folderMode;  // 0: the folder is not made beforehand
    std::filesystem::path parent;
    mode_t parentMode;
    bool link;
    Claim expected;
  } rows[] = {
      {"writable by others", root / "a", 0777, {}, 0, false, Claim::kUnavailable},
      {"writable by the group", root / "b", 0770, {}, 0, false, Claim::kUnavailable},
      {"below a folder others may write into", root / "open" / "c", 0, root / "open", 0777,
       false, Claim::kUnavailable},
      {"a link to a private folder", root / "d", 0, {}, 0, true, Claim::kUnavailable},
      {"below a sticky shared folder", root / "sticky" / "e", 0, root / "sticky", 01777, false,
       Claim::kFirst},
      {"missing with its parents", root / "x" / "y" / "f", 0, {}, 0, false, Claim::kFirst},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (!row.parent.empty()) {
      ASSERT_EQ(::mkdir(row.parent.c_str(), 0700), 0);
      ASSERT_EQ(::chmod(row.parent.c_str(), row.parentMode), 0);
    }
    if (row.folderMode != 0) {
      ASSERT_EQ(::mkdir(row.folder.c_str(), 0700), 0);
      ASSERT_EQ(::chmod(row.folder.c_str(), row.folderMode), 0);
    }
    // The target is the user's own 0700 folder, so being a link is the one thing left to refuse.
    if (row.link) std::filesystem::create_directory_symlink(privateOne, row.folder);
    SingleInstance instance(row.folder.string());
    EXPECT_EQ(instance.TryClaim(), row.expected);
    SingleInstance again(row.folder.string());
    // `instance` still lives, so a granted folder now reports another copy. A refused one must be
    // refused again: the first try may not have changed it into one that passes.
    EXPECT_EQ(again.TryClaim(),
              row.expected == Claim::kFirst ? Claim::kAnotherRuns : Claim::kUnavailable);
  }
}

// A folder that another user owns is refused even when nobody else may write into it: its owner
// could still change that. Making one takes root.
TEST_F(SingleInstanceTest, AFolderAnotherUserOwnsIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user takes root";
  const std::filesystem::path theirs = dir_.path() / "theirs";
  // Mode 0700 leaves the owner as the reason to refuse. Root can normally open such a folder
  // anyway, so the refusal does not come from a denied access.
  ASSERT_EQ(::mkdir(theirs.c_str(), 0700), 0);
  ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  SingleInstance instance(theirs.string());
  EXPECT_EQ(instance.TryClaim(), Claim::kUnavailable);
}

}  // namespace
