// The receiving server end to end: real loopback connections, real files in a store directory,
// and what the user is told as the receiver's events.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/store_files.h"
#include "platform/user_dirs.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/receiver.h"

using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::FileNamePart;
using transfer::OpeningHeaderText;
using transfer::Receiver;
using transfer::ReceiverOptions;
using transfer::ReplaceAll;
using transfer::SendBytes;
using transfer::ServerStart;
using transfer::ServerStartStep;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

using namespace std::string_literals;
using hptest::Pattern;
using hptest::ReadFile;
using hptest::Tree;

// One file of a made-up transfer. `directory` uses backslashes and a trailing one, as in
// "Photos\\", and "/" stands for the store root itself.
struct SentFile {
  std::string name, directory, content;
};

// A transfer as the sending engine writes it.
std::string TransferStream(const std::vector<std::string>& directories,
                           const std::vector<SentFile>& files) {
  // Only file contents count towards the total. Headers and directory messages are left out, so a
  // transfer of folders and empty files announces 0.
  int64_t total = 0;
  for (const SentFile& f : files) total += static_cast<int64_t>(f.content.size());
  std::string stream = OpeningHeaderText(total);
  for (const std::string& d : directories) stream += DirectoryMessageText(d);
  // Nothing marks the end of a file's content: the size in its header alone tells where the next
  // message starts, so it has to be the byte count, which for accented text is larger than the
  // number of letters.
  for (const SentFile& f : files)
    stream += FileHeaderText(static_cast<int64_t>(f.content.size()), f.name, f.directory) +
              f.content;
  return stream;
}

// Runs the same transfer into two store folders, one given with a trailing "/" and one without,
// and expects the same tree from both. The names cover nested folders, an empty folder, non-ASCII
// text, an empty file and a file that replaces an older one.
TEST_F(ReceivingServerTest, ATransferArrivesByteForByteWhateverTheStorePathEndsWith) {
  const std::vector<std::string> directories = {
      "Photos\\", "Photos\\2010\\", "Empty\\", "Été\\", "Été\\Noël 2010\\"};
  // The 61440 bytes of block.bin are three times 20480, and Pattern makes a lost or swapped block
  // show up in the comparison.
  const std::vector<SentFile> files = {
      {"block.bin", "Photos\\2010\\", Pattern(3 * 20480)},
      {"empty.txt", "Photos\\", ""},
      {"naïve résumé.txt", "Été\\Noël 2010\\", "bonjour, ça va"},
      {"alone.txt", "/", "chosen by itself"},
      {"replaced.txt", "/", "new"},
  };
  const std::set<std::string> expected = {
      "Photos/",     "Photos/2010/", "Photos/2010/block.bin", "Photos/empty.txt",
      "Empty/",      "Été/",         "Été/Noël 2010/",        "Été/Noël 2010/naïve résumé.txt",
      "alone.txt",   "replaced.txt"};
  // `name` is also the name of the row's own store folder, so the rows cannot see each other's
  // files and a name must be usable as a single path component.
  struct Row {
    const char* name;
    std::string ending;
  };
  const Row rows[] = {{"store path without a trailing separator", ""},
                      {"store path with a trailing separator", "/"}};
  for (const Row& row : rows) {
    const std::filesystem::path store = store_ / row.name;
    std::filesystem::create_directory(store);
    // The old content is 27 bytes and the new one 3, so writing over the old file without cutting
    // it would leave a tail that the comparison below catches.
    std::ofstream(store / "replaced.txt", std::ios::binary) << "an older and longer content";
    events_.SetStoreRoot(store.string() + row.ending);
    // Forgets what earlier rows recorded; otherwise the first progress value and the busy list
    // below would mix two deliveries.
    events_.Clear();

    Deliver(TransferStream(directories, files));

    EXPECT_EQ(Status(), "Receiving complete.") << row.name;
    EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone})) << row.name;
    // The bar starts at 0 with the connection and ends at 100.
    ASSERT_FALSE(events_.progress().empty()) << row.name;
    EXPECT_EQ(events_.progress().front(), 0) << row.name;
    EXPECT_EQ(Progress(), 100) << row.name;
    // Exactly one switch to busy and one back: a repeated or missing notification fails here too.
    EXPECT_EQ(events_.busy(), (std::vector<bool>{true, false})) << row.name;
    EXPECT_FALSE(receiver_->Receiving()) << row.name;
    EXPECT_EQ(Tree(store), expected) << row.name;
    for (const SentFile& f : files) {
      // "/" has to become an empty prefix: `store / "/alone.txt"` would be an absolute path and
      // drop the store altogether. Other directories keep their trailing separator, so
      // "Photos\\2010\\" plus the name gives "Photos/2010/block.bin".
      const std::string dir = f.directory == "/" ? "" : ReplaceAll("\\", "/", f.directory);
      EXPECT_EQ(ReadFile(store / (dir + f.name)), f.content) << row.name << ": " << f.name;
    }
  }
  EXPECT_TRUE(Errors().empty());
}

// The announced total is 0 here, so no share of received bytes can move the bar, and it still has
// to finish at 100.
TEST_F(ReceivingServerTest, ATransferOfNothingButEmptyFoldersAndFilesEndsAtOneHundred) {
  // The last directory message is cut off by the close: its level is still created.
  Deliver(TransferStream({"Only\\", "Only\\Empty\\"}, {{"zero", "Only\\", ""}}) +
          DirectoryMessageText("Last\\"));
  EXPECT_EQ(Status(), "Receiving complete.");
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));
  // The whole list is compared, so no step between 0 and 100 may be reported, nor 100 twice.
  EXPECT_EQ(events_.progress(), (std::vector<int>{0, 100}));
  EXPECT_EQ(Tree(store_), (std::set<std::string>{"Only/", "Only/Empty/", "Only/zero", "Last/"}));
}

// One transfer is held open in its middle while a second peer connects. The second must be turned
// away without disturbing the first, which is then finished and checked byte for byte.
TEST_F(ReceivingServerTest, ASecondConnectionIsClosedUnreadWhileTheFirstCompletes) {
  // Large enough to be stored as it arrives (a small file is written only once it is whole).
  const std::string content = Pattern(200000);
  const std::string whole = TransferStream({}, {{"first.bin", "/", content}});
  // Despite its name this is everything but the last 25000 bytes. The stream ends with the
  // content, so the headers and 175000 content bytes go out first.
  const size_t half = whole.size() - 25000;
  const int first = Connect();
  ASSERT_GE(first, 0);
  ASSERT_TRUE(SendBytes(first, whole.data(), half));
  // Waiting for exactly 175000 stored bytes proves that the first transfer is under way before the
  // second peer connects. Without it the two connections could be taken in either state.
  ASSERT_TRUE(Until([&] {
    return hptest::ArrivingSize(store_, "first.bin") ==
           static_cast<std::intmax_t>(content.size() - 25000);
  }));

  const int second = Connect();
  ASSERT_GE(second, 0);
  const std::string other = TransferStream({"Other\\"}, {{"second.txt", "/", "unread"}});
  // The result is ignored on purpose: the receiver may close the connection before these bytes are
  // sent, and then the send may fail.
  SendBytes(second, other.data(), other.size());
  EXPECT_TRUE(ClosedByReceiver(second));
  close(second);
  // A refused connection counts as finished as well, so the count reaches 1 while the first
  // transfer is still open.
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 1; }));
  EXPECT_TRUE(receiver_->Receiving());
  // The refused connection told nothing but its end: the first one still holds the view.
  EXPECT_EQ(Status(), "Receiving");
  EXPECT_EQ(events_.busy(), (std::vector<bool>{true}));

  ASSERT_TRUE(SendBytes(first, whole.data() + half, whole.size() - half));
  close(first);
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 2; }));
  EXPECT_EQ(Status(), "Receiving complete.");
  EXPECT_EQ(ReadFile(store_ / "first.bin"), content);
  EXPECT_EQ(Tree(store_), (std::set<std::string>{"first.bin"}));
  // Outcomes are listed in the order the connections finished, not the order they were made, so
  // the refused second one comes first.
  EXPECT_EQ(Outcomes(), (std::vector<TransferOutcome>{TransferOutcome{TransferEnd::kFailed, TransferReason::kBusy}, TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}}));
}

TEST_F(ReceivingServerTest, WithoutAStorePathTheErrorBoxShowsAndNothingIsWritten) {
  events_.SetStoreRoot("");
  // The connection is handled by hand instead of with Deliver, which closes its end itself; here
  // the socket has to stay open to show that the receiver closes it.
  const int s = Connect();
  ASSERT_GE(s, 0);
  const std::string stream = TransferStream({"Made\\"}, {{"a.txt", "/", "text"}});
  SendBytes(s, stream.data(), stream.size());
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 1; }));
  EXPECT_TRUE(ClosedByReceiver(s));
  close(s);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"You must set store path first."}));
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kFailed, TransferReason::kNoStorePath}));
  // The status never moved on to "Receiving" and no busy change was recorded: the refusal comes
  // before the view is told of a transfer.
  EXPECT_EQ(Status(), "Server running");
  EXPECT_TRUE(events_.busy().empty());
  EXPECT_TRUE(Tree(store_).empty());
  EXPECT_FALSE(receiver_->Receiving());
}

// Points HOME at a directory of its own for as long as it lives.
class ScopedHome {
 public:
  explicit ScopedHome(const std::filesystem::path& home) {
    // The value is copied into a string before setenv runs, because the pointer from getenv may no
    // longer be valid once the variable changes.
    if (const char* old = std::getenv("HOME")) saved_ = old;
    setenv("HOME", home.c_str(), 1);
  }
  // A HOME that was unset before is removed again rather than set to an empty value; the optional
  // keeps the two cases apart.
  ~ScopedHome() {
    if (saved_)
      setenv("HOME", saved_->c_str(), 1);
    else
      unsetenv("HOME");
  }
  // A copy would put the old value back a second time, possibly while another object still relies
  // on its own HOME.
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The default store folder that the main window shows while nobody chose one is made, private
// to its owner, when the first folder or file arrives; an address announcement makes nothing,
// and a folder the user chose is never made: its files fail instead.
TEST_F(ReceivingServerTest, TheDefaultStoreFolderIsMadeWhenTheFirstFileArrives) {
  // Has to come before DefaultStoreDirectory is called, since the folder expected below lies under
  // the new HOME. It also keeps the test away from the real home directory.
  const ScopedHome home(temp_.path() / "home");
  const std::filesystem::path folder = platform::DefaultStoreDirectory();
  ASSERT_EQ(folder, temp_.path() / "home" / "Downloads" / "Halcyonparcels");
  const std::string files = TransferStream({}, {{"a.txt", "/", "text"}});
  const std::string tree = TransferStream({"Made\\"}, {});
  // `made` tells whether the store folder exists afterwards, and `stored` is compared only when it
  // does. The last row differs from the first only in the folder it uses, yet its file is passed
  // over.
  const struct {
    const char* name;
    bool byDefault;
    std::string stream;
    bool made;
    std::set<std::string> stored;
    TransferOutcome outcome;
  } rows[] = {
      {"a file into the default folder", true, files, true, {"a.txt"},
       {TransferEnd::kComplete, TransferReason::kNone}},
      {"a folder into the default folder", true, tree, true, {"Made/"},
       {TransferEnd::kComplete, TransferReason::kNone}},
      {"an address announcement", true, AddressAnnouncementText("10.0.0.5", false), false, {},
       {TransferEnd::kAddress, TransferReason::kNone}},
      {"a chosen folder that is gone", false, files, false, {},
       {TransferEnd::kPartial, TransferReason::kFilePassedOver}},
  };
  const std::filesystem::path chosen = temp_.path() / "home" / "Chosen";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Both candidate folders lie under "home", so removing it makes each row start with neither of
    // them. The default folder's parents are gone as well and have to be made along with it.
    std::filesystem::remove_all(temp_.path() / "home");
    const std::filesystem::path store = row.byDefault ? folder : chosen;
    events_.SetStoreRoot(store.string());
    Deliver(row.stream);
    EXPECT_EQ(LastOutcome(), row.outcome);
    // Even the chosen folder that is gone raises no error box; the loss shows only in the outcome.
    EXPECT_TRUE(Errors().empty());
    ASSERT_EQ(std::filesystem::is_directory(store), row.made);
    if (!row.made) continue;
    EXPECT_EQ(Tree(store), row.stored);
    struct stat info{};
    ASSERT_EQ(::stat(store.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds, leaving the permissions: full
    // access for the owner and none for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
}

// Each opening is followed by a folder and a file that would be valid by themselves, so an empty
// store at the end shows that nothing after a refused opening is acted on.
TEST_F(ReceivingServerTest, AnyVersionButThreePointZeroShowsTheOldVersionBox) {
  struct Row {
    const char* name;
    std::string opening;
  };
  // The version is matched as exact text: "3.00" and "3" are equal to 3.0 as numbers and are
  // refused all the same, as are a blank before the value and a key in lower case.
  const Row rows[] = {
      {"3.00", "Version:3.00\nTotal:4"},
      {"3", "Version:3\nTotal:4"},
      {"2.0", "Version:2.0\nTotal:4"},
      {"leading blank", "Version: 3.0\nTotal:4"},
      {"lower-case key", "version:3.0\nTotal:4"},
      {"no version line", "Total:4"},
      {"a connection that sends nothing", ""},
  };
  for (const Row& row : rows) {
    events_.Clear();
    // The last row must send no byte at all, so the messages are left off along with the opening.
    const std::string stream = row.opening.empty()
                                   ? std::string()
                                   : row.opening + DirectoryMessageText("Made\\") +
                                         FileHeaderText(4, "a.txt", "/") + "text";
    Deliver(stream);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Sender using old version of program. It must be updated."}))
        << row.name;
    // The status line is emptied under the error.
    EXPECT_EQ(events_.statuses(), (std::vector<std::string>{"Receiving", ""})) << row.name;
    EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kFailed, TransferReason::kOldVersion})) << row.name;
    EXPECT_TRUE(Idle()) << row.name;
    EXPECT_TRUE(Tree(store_).empty()) << row.name;
  }
}

TEST_F(ReceivingServerTest, NamesThatLeadOutOfTheStoreWriteNothingThereAndTheTransferGoesOn) {
  // Lies beside the store inside the temporary directory, so a write that got there would appear
  // in the tree checked below.
  const std::string outside = (temp_.path() / "escaped").string();
  // "sub\\..\\" would lead back to the store itself, but it is refused whole and does not even
  // leave "sub". "\\abs\\" is taken as a folder inside the store, and "/" and "\\" both separate
  // levels.
  const std::vector<std::string> directories = {
      "..\\",           "..\\outside\\", "a\\..\\..\\out\\", "..",
      "\\abs\\",        "mixed/sub\\deeper\\", "\\\\",         "sub\\..\\"};
  // Three files are expected to arrive and eight to be refused. Each refused content has to be
  // read past exactly, or good.txt, the last one, would not be found.
  const std::vector<SentFile> files = {
      {"..\\x1", "/", "1"},
      {"x2", "../", "22"},
      {"x3", "..\\", "333"},
      {"..", "/", "4444"},
      {"x5", "a\\..\\..\\", "55555"},
      {"../x6", "/", "666666"},
      {outside, "/", "absolute name"},
      {"x7", outside + "\\", "absolute directory"},
      {"in-abs.txt", "\\abs\\", "inside after all"},
      {"in-mixed.txt", "mixed\\sub/deeper\\", "mixed separators"},
      {"good.txt", "/", "the transfer went on"},
  };
  Deliver(TransferStream(directories, files));

  // Looks at the parent of the store, because a file that climbed one level up would not show in
  // Tree(store_).
  EXPECT_EQ(Tree(temp_.path()),
            (std::set<std::string>{"store/", "store/abs/", "store/abs/in-abs.txt", "store/mixed/",
                                   "store/mixed/sub/", "store/mixed/sub/deeper/",
                                   "store/mixed/sub/deeper/in-mixed.txt", "store/good.txt"}));
  EXPECT_EQ(ReadFile(store_ / "abs" / "in-abs.txt"), "inside after all");
  EXPECT_EQ(ReadFile(store_ / "mixed/sub/deeper/in-mixed.txt"), "mixed separators");
  EXPECT_EQ(ReadFile(store_ / "good.txt"), "the transfer went on");
  // The one target outside the temporary directory, which the tree above cannot cover.
  EXPECT_FALSE(std::filesystem::exists("/abs"));
  // The refused files' data were not counted.
  EXPECT_EQ(Status(), "Some files may not received.");
  // The 11 files hold 104 bytes, of which the refused ones make up 52, so half of the announced
  // total is missing at the end.
  EXPECT_EQ(events_.failures(), (std::vector<std::string>{"Some files may not received."}));
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kPartial, TransferReason::kFilePassedOver}));
}

// Everything below `root` as Tree gives it, links marked with "@" and never followed.
std::set<std::string> TreeWithLinks(const std::filesystem::path& root) {
  std::set<std::string> entries;
  // The iterator does not enter linked folders by default, so what a link points to is never
  // listed as part of the store.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Purely textual, unlike std::filesystem::relative, which resolves links first: "fl" would
    // come out as the folder it points to instead of under its own name.
    std::string relative = entry.path().lexically_relative(root).string();
    // The link test has to come first, because is_directory follows links and would mark a link to
    // a folder with "/".
    if (entry.is_symlink()) relative += '@';
    else if (entry.is_directory()) relative += '/';
    entries.insert(relative);
  }
  return entries;
}

// A file whose name or folder did not arrive whole, or names no file, or names a link of the
// store, is refused and leaves nothing; a cut file leaves its partial under a name nothing holds.
TEST_F(ReceivingServerTest, NamesThatAreCutNameNoFileOrAreLinksLeaveNothingAndReplaceNothing) {
  namespace fs = std::filesystem;
  const std::string big = Pattern(100000);
  // A small valid file put after a refused one. It arrives only if the reader stayed in step and
  // the transfer went on.
  const auto good = [] { return FileHeaderText(4, "good", "/") + "good"; };
  const auto opening = [](std::int64_t total) { return OpeningHeaderText(total); };
  struct Row {
    const char* name;
    // Prepares the row's store before the delivery; it may be empty, which is why the loop tests
    // it before the call.
    std::function<void(const fs::path&)> before;
    std::string stream;
    std::set<std::string> tree;
    TransferOutcome outcome;
  };
  const auto partial = [](TransferReason reason) {
    return TransferOutcome{TransferEnd::kPartial, reason};
  };
  // Target of the folder link. It lies outside all the stores, so a file written through the link
  // would land here.
  const fs::path emptyOutside = temp_.path() / "empty outside";
  fs::create_directory(emptyOutside);
  // Totals count the refused bytes too: 9 is 5 for "hello" and 4 for "good". The streams with a
  // NUL need the `s` suffix, since a plain literal would end at the NUL when added to a string.
  const Row rows[] = {
      {"the close inside a Name value", {},
       opening(5) + "\n\nType:file\nSize:5\nName:cut-na", {}, partial(TransferReason::kConnectionLost)},
      {"the close inside a Directory value",
       [](const fs::path& store) { fs::create_directory(store / "sub"); },
       opening(5) + "\n\nType:file\nSize:5\nName:n\nDirectory:su", {"sub/"},
       partial(TransferReason::kConnectionLost)},
      {"a NUL inside a Directory value",
       [](const fs::path& store) { fs::create_directory(store / "sub"); },
       opening(9) + "\n\nType:file\nSize:5\nName:x\nDirectory:sub\0dir\n\nhello"s + good(),
       {"sub/", "good"}, partial(TransferReason::kFilePassedOver)},
      {"a NUL inside a directory message", {},
       // A folder not made is no failure of the transfer, as for any refused folder.
       opening(4) + "\n\nType:directory\nDirectory:made\0/"s + good(), {"good"},
       {TransferEnd::kComplete, TransferReason::kNone}},
      {"a name ending in a slash", {}, opening(9) + FileHeaderText(5, "d/", "/") + "hello" + good(),
       {"good"}, partial(TransferReason::kFilePassedOver)},
      {"a name that is a dangling link",
       [](const fs::path& store) { fs::create_symlink(store / "nowhere", store / "dl"); },
       opening(9) + FileHeaderText(5, "dl", "/") + "hello" + good(), {"dl@", "good"},
       partial(TransferReason::kFilePassedOver)},
      {"a name that is a link to a folder",
       [&](const fs::path& store) { fs::create_directory_symlink(emptyOutside, store / "fl"); },
       opening(9) + FileHeaderText(5, "fl", "/") + "hello" + good(), {"fl@", "good"},
       partial(TransferReason::kFilePassedOver)},
      {"a cut small file beside an earlier partial",
       [](const fs::path& store) { std::ofstream(store / "doc.part") << "earlier"; },
       opening(10) + FileHeaderText(10, "doc", "/") + "cut", {"doc.part", "doc.part.1"},
       partial(TransferReason::kConnectionLost)},
      {"a cut large file beside an earlier partial",
       [](const fs::path& store) { std::ofstream(store / "big.part") << "earlier"; },
       opening(static_cast<std::int64_t>(big.size())) +
           FileHeaderText(static_cast<std::int64_t>(big.size()), "big", "/") + big.substr(0, 70000),
       {"big.part", "big.part.1"}, partial(TransferReason::kConnectionLost)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Row names become folder names, so they must differ from each other and contain no "/".
    const fs::path store = store_ / row.name;
    fs::create_directory(store);
    if (row.before) row.before(store);
    events_.SetStoreRoot(store.string());
    Deliver(row.stream);
    EXPECT_EQ(TreeWithLinks(store), row.tree);
    EXPECT_EQ(LastOutcome(), row.outcome);
    EXPECT_TRUE(fs::is_empty(emptyOutside));
    if (row.tree.count("good")) {
      EXPECT_EQ(ReadFile(store / "good"), "good");
    }
    // Only two rows start with an earlier partial. For those it must be unchanged: the new partial
    // has to take the next name, "doc.part.1", not the one in use.
    for (const char* earlier : {"doc.part", "big.part"}) {
      if (row.tree.count(earlier)) {
        EXPECT_EQ(ReadFile(store / earlier), "earlier");
      }
    }
  }
  // Each row had a folder of its own, so these partials are still there after the loop. They hold
  // just what arrived: 3 of 10 bytes for the small file and 70000 of 100000 for the large one.
  EXPECT_EQ(ReadFile(store_ / "a cut small file beside an earlier partial" / "doc.part.1"), "cut");
  EXPECT_EQ(ReadFile(store_ / "a cut large file beside an earlier partial" / "big.part.1"),
            big.substr(0, 70000));
}

// A cut transfer must not cost the user the copy already there: the name is taken over only by a
// file that arrived whole.
TEST_F(ReceivingServerTest, ASenderThatClosesInTheMiddleOfAFileLeavesThePartialFileBesideTheGoodOne) {
  const std::string content = Pattern(50000);
  std::ofstream(store_ / "cut.bin", std::ios::binary) << "the earlier complete copy";
  const std::string stream = TransferStream({}, {{"cut.bin", "/", content}});
  // The stream ends with the file's content, so cutting 20000 bytes leaves the headers whole and
  // 30000 of the 50000 content bytes.
  Deliver(stream.substr(0, stream.size() - 20000));
  EXPECT_EQ(ReadFile(store_ / "cut.bin"), "the earlier complete copy");
  EXPECT_EQ(ReadFile(store_ / "cut.bin.part"), content.substr(0, 30000));
  EXPECT_EQ(Tree(store_), (std::set<std::string>{"cut.bin", "cut.bin.part"}));
  EXPECT_EQ(Status(), "Some files may not received.");
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kPartial, TransferReason::kConnectionLost}));
  // 30000 of 50000 bytes is 60 percent; the bar stays where the data ended and is not pushed to
  // 100.
  EXPECT_EQ(Progress(), 60);
  EXPECT_TRUE(Idle());
}

TEST_F(ReceivingServerTest, StopEndsAReceiveAtOnceAndTheServerTakesTheNextTransfer) {
  const int s = Connect();
  ASSERT_GE(s, 0);
  // Announces 10000000 bytes but sends 20480, so the receiver goes on waiting for data and cannot
  // finish by itself.
  const std::string start = OpeningHeaderText(10000000) +
                            FileHeaderText(10000000, "stopped.bin", "/") + Pattern(20480);
  ASSERT_TRUE(SendBytes(s, start.data(), start.size()));
  // Stopping only after all 20480 bytes are stored makes the size of the partial file below
  // predictable.
  ASSERT_TRUE(Until([&] { return hptest::ArrivingSize(store_, "stopped.bin") == 20480; }));
  EXPECT_FALSE(Idle());
  EXPECT_TRUE(receiver_->Receiving());

  receiver_->StopTransfer();
  // The sender still holds its connection open: only Stop ends the receive.
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 1; }));
  // The view says "Canceled." itself; the receiver adds no end of its own.
  EXPECT_EQ(hptest::Steps(events_), (std::vector<std::string>{"Server starting", "Server running",
                                                       "Receiving"}));
  EXPECT_TRUE(events_.failures().empty());
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(receiver_->Receiving());
  // Stopping with nothing received any more changes nothing.
  receiver_->StopTransfer();
  // With no transfer running a wait of zero is enough, so this must report success at once.
  EXPECT_TRUE(receiver_->StopReceiving(std::chrono::milliseconds(0)));
  // What arrived is kept beside the name, which it never took.
  EXPECT_EQ(ReadFile(store_ / "stopped.bin.part"), Pattern(20480));
  EXPECT_FALSE(std::filesystem::exists(store_ / "stopped.bin"));
  // Closed only after the checks, so that the end of the receive cannot have come from the sender.
  close(s);

  Deliver(TransferStream({}, {{"next.txt", "/", "after the stop"}}));
  EXPECT_EQ(Status(), "Receiving complete.");
  EXPECT_EQ(ReadFile(store_ / "next.txt"), "after the stop");
  EXPECT_EQ(Tree(store_), (std::set<std::string>{"stopped.bin.part", "next.txt"}));
  EXPECT_EQ(Outcomes(), (std::vector<TransferOutcome>{TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped}, TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}}));
}

// A connection stopped before its opening header is whole is a stopped one: no word of another
// version of the protocol.
TEST_F(ReceivingServerTest, StopBeforeTheOpeningHeaderEndsTheConnectionAsStopped) {
  const int s = Connect();
  ASSERT_GE(s, 0);
  // Breaks off inside the key "Total", so the version has arrived but the header is not complete.
  const std::string start = "Version:3.0\nTo";
  ASSERT_TRUE(SendBytes(s, start.data(), start.size()));
  // The connection counts as receiving before its header is whole. Without this wait the stop
  // could come before there is anything to stop.
  ASSERT_TRUE(Until([&] { return receiver_->Receiving(); }));
  receiver_->StopTransfer();
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 1; }));
  close(s);
  EXPECT_EQ(Outcomes(),
            (std::vector<TransferOutcome>{{TransferEnd::kCancelled, TransferReason::kStopped}}));
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Idle());
}

TEST_F(ReceivingServerTest, AnnouncementsOfferTheirAddressAsTheRecipient) {
  // The view fills an empty recipient field with an offer, and replaces a filled one only when
  // the offer asks to (Flags:1).
  struct Row {
    const char* name;
    bool replace;
    std::string address;
    bool offered;
  };
  const Row rows[] = {
      {"Flags:0 offers to fill", false, "10.0.0.7", true},
      {"Flags:1 offers to replace", true, "192.168.100.200", true},
      {"an empty address offers nothing", true, "", false},
      {"six characters are no address", false, "1.2.34", false},
      {"seven are", false, "1.2.3.4", true},
  };
  std::vector<std::string> announced;
  for (const Row& row : rows) {
    events_.Clear();
    Deliver(AddressAnnouncementText(row.address, row.replace));
    const std::vector<hptest::RecordingEvents::Offer> offers = events_.offers();
    // An ASSERT, because the checks below index the first offer.
    ASSERT_EQ(offers.size(), row.offered ? 1u : 0u) << row.name;
    if (row.offered) {
      EXPECT_EQ(offers[0].address, row.address) << row.name;
      EXPECT_EQ(offers[0].replace, row.replace) << row.name;
      announced.push_back(row.address);
    }
    // Every address announced joins the peers heard, also one the view does not take.
    EXPECT_EQ(events_.announced(),
              row.offered ? std::vector<std::string>{row.address} : std::vector<std::string>{})
        << row.name;
    // No completion text follows an announcement; like every connection it set the bar to 0.
    EXPECT_EQ(Status(), "Recepient IP received") << row.name;
    EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kAddress, TransferReason::kNone})) << row.name;
    EXPECT_EQ(events_.progress(), (std::vector<int>{0})) << row.name;
    EXPECT_TRUE(Idle()) << row.name;
  }
  EXPECT_TRUE(Errors().empty());
  // Rows one, two and five offer their address. The count makes sure that the checks inside the
  // condition really ran.
  EXPECT_EQ(announced.size(), 3u);
}

// An ip body far longer than an address must still be consumed to its last byte, or the reader
// would look for the next message among the x's and miss after.txt.
TEST_F(ReceivingServerTest, AnIpMessageOfAnySizeKeepsTheReaderInStep) {
  // 8 characters of address and 99992 of filling make the 100000 bytes that the Size line
  // announces. The total of 4 covers only "data", not this body.
  const std::string body = "10.1.2.3" + std::string(99992, 'x');
  Deliver("Version:3.0\nTotal:4\n\nType:ip\nSize:100000\nFlags:1\n\n" + body +
          FileHeaderText(4, "after.txt", "/") + "data");
  ASSERT_EQ(events_.offers().size(), 1u);
  // The view keeps what the recipient field holds of it.
  EXPECT_EQ(events_.offers()[0].address.substr(0, 15), "10.1.2.3xxxxxxx");
  EXPECT_TRUE(events_.offers()[0].replace);
  EXPECT_EQ(ReadFile(store_ / "after.txt"), "data");
  EXPECT_EQ(Status(), "Receiving complete.");

  // A body that the close cuts short is no address.
  events_.Clear();
  // The 8 bytes that arrive would pass as an address by themselves, but the announced size, too
  // large for 32 bits, says that the body is incomplete. Nothing may be offered or announced from
  // it.
  Deliver("Version:3.0\n\nType:ip\nSize:99999999999\nFlags:1\n\n10.0.0.1");
  EXPECT_TRUE(events_.offers().empty());
  EXPECT_TRUE(events_.announced().empty());
}

// A disk that is full: every write to the file named "full.bin" fails, as writes to /dev/full do.
class ReceivingOnAFullDiskTest : public ReceivingServerTest {
 protected:
  // Stands in for a store file and sends its writes to the /dev/full device, which refuses them
  // with a "no space" error.
  class DevFull : public platform::OutputFile {
   public:
    DevFull() : fd_(open("/dev/full", O_WRONLY | O_CLOEXEC)) {}
    ~DevFull() override { Close(false); }
    // Failure is reported as 0 bytes written. The -1 from write must not reach the cast, where it
    // would turn into a huge size; a device that could not be opened ends up as 0 too.
    size_t Write(const char* data, size_t size) override {
      const ssize_t written = fd_ >= 0 ? write(fd_, data, size) : -1;
      return written > 0 ? static_cast<size_t>(written) : 0;
    }
    bool Close(bool whole) override {
      // Resetting the descriptor lets Close be called again, as the destructor does, without
      // closing a number that may by then belong to another file.
      if (fd_ >= 0) close(fd_);
      fd_ = -1;
      return whole;
    }

   private:
    int fd_;
  };

  void ConfigureOptions(ReceiverOptions& options) override {
    // Only full.bin is replaced. Other files still go through the store, so ok.txt is really
    // written and can be read back.
    options.openFile = [](platform::StoreDirectory& store,
                        const std::string& path) -> std::unique_ptr<platform::OutputFile> {
      if (FileNamePart(platform::NativeToDevicePath(path)) == "full.bin")
        return std::make_unique<DevFull>();
      return store.CreateFile(path);
    };
  }
};

// The 50000 bytes that cannot be stored still have to be read off the connection, because the
// header of ok.txt comes right after them.
TEST_F(ReceivingOnAFullDiskTest, AFailedWriteIsNotCountedAsReceived) {
  Deliver(TransferStream({}, {{"full.bin", "/", Pattern(50000)}, {"ok.txt", "/", "fine"}}));
  EXPECT_EQ(Status(), "Some files may not received.");
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kPartial, TransferReason::kFilePassedOver}));
  // The failed file's data were still read: the next file arrived whole.
  EXPECT_EQ(ReadFile(store_ / "ok.txt"), "fine");
}

}  // namespace

// A file whose first write waits until the test lets it go, so that a test can act while the
// receiver is busy and the rest of the data wait in the connection.
class ReceivingWithAHeldWriteTest : public ReceivingServerTest {
 protected:
  // Shared by the receiver's thread, which blocks in Write, and the test's thread, which polls and
  // opens it. The mutex guards all the other fields.
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    bool open = false;
    int writes = 0;
  };

  class GatedFile : public platform::OutputFile {
   public:
    explicit GatedFile(Gate& gate) : gate_(gate) {}
    // Records the call and then blocks until Release. It reports the full size as written although
    // nothing is stored, so the receiver sees a success and has no reason of its own to end the
    // transfer.
    size_t Write(const char*, size_t size) override {
      std::unique_lock<std::mutex> lock(gate_.mutex);
      ++gate_.writes;
      gate_.reached = true;
      gate_.changed.notify_all();
      // The wait gives up the mutex while it sleeps; otherwise Reached and Release could never get
      // in. The condition also covers a gate opened before the wait starts.
      gate_.changed.wait(lock, [&] { return gate_.open; });
      return size;
    }
    bool Close(bool whole) override { return whole; }

   private:
    // Not owned: the gate belongs to the fixture and has to outlive each file made from it.
    Gate& gate_;
  };

  void ConfigureOptions(ReceiverOptions& options) override {
    options.openFile = [this](platform::StoreDirectory&,
                            const std::string&) -> std::unique_ptr<platform::OutputFile> {
      return std::make_unique<GatedFile>(gate_);
    };
  }

  bool Reached() {
    std::lock_guard<std::mutex> lock(gate_.mutex);
    return gate_.reached;
  }
  // The gate stays open from here on, so later writes would pass without waiting and still be
  // counted. That is what lets the test notice a write after the stop.
  void Release() {
    std::lock_guard<std::mutex> lock(gate_.mutex);
    gate_.open = true;
    gate_.changed.notify_all();
  }
  int Writes() {
    std::lock_guard<std::mutex> lock(gate_.mutex);
    return gate_.writes;
  }

  Gate gate_;
};

TEST_F(ReceivingWithAHeldWriteTest, NothingIsReadAfterStopEvenWhatTheConnectionStillHolds) {
  const int s = Connect();
  ASSERT_GE(s, 0);
  const std::string start =
      OpeningHeaderText(10000000) + FileHeaderText(10000000, "held.bin", "/") + Pattern(100000);
  // The send has to finish while the first write is held, so the part that the receiver has not
  // read must fit into the socket buffers. A much larger piece could block here.
  ASSERT_TRUE(SendBytes(s, start.data(), start.size()));
  ASSERT_TRUE(Until([&] { return Reached(); }));

  // Stop has to come before Release. The other way round the receiver could go on reading and
  // write again before it learned of the stop.
  receiver_->StopTransfer();
  Release();
  ASSERT_TRUE(Until([&] { return receiver_->finished() == 1; }));
  // The one write is the one that was held. The rest of the 100000 bytes was already within reach
  // and must not lead to a second.
  EXPECT_EQ(Writes(), 1);
  EXPECT_EQ(LastOutcome(), (TransferOutcome{TransferEnd::kCancelled, TransferReason::kStopped}));
  EXPECT_TRUE(Idle());
  close(s);
}

TEST_F(ReceivingServerTest, EachConnectionsPeerAddressComesWithItsOutcome) {
  Deliver(TransferStream({}, {{"a.txt", "/", "abc"}}));
  Deliver(OpeningHeaderText(10) + FileHeaderText(10, "cut.txt", "/") + "12345");
  Deliver(AddressAnnouncementText("10.0.0.7", false));
  const std::vector<std::pair<std::string, TransferOutcome>> expected = {
      {"127.0.0.1", {TransferEnd::kComplete, TransferReason::kNone}},
      {"127.0.0.1", {TransferEnd::kPartial, TransferReason::kConnectionLost}},
      {"127.0.0.1", {TransferEnd::kAddress, TransferReason::kNone}},
  };
  std::vector<std::pair<std::string, TransferOutcome>> ends;
  for (const hptest::RecordingEvents::End& end : events_.ends()) {
    // Checked apart from the pairs, which carry only the peer and the outcome.
    EXPECT_EQ(end.side, transfer::Side::kReceive);
    ends.emplace_back(end.peer, end.outcome);
  }
  EXPECT_EQ(ends, expected);
}

TEST_F(ReceivingServerTest, AServerThatCannotBindSaysSoAndReportsNotListening) {
  // The second receiver reports to a recorder of its own, so its failure cannot mix with the
  // events of the fixture's server.
  hptest::RecordingEvents events;
  ReceiverOptions options;
  // The fixture's receiver is already listening on this port, which makes the bind fail for
  // certain.
  options.port = receiver_->port();
  Receiver second(events, options);
  const ServerStart start = second.Start();
  EXPECT_FALSE(start.listening);
  EXPECT_EQ(start.failed, ServerStartStep::kBind);
  EXPECT_EQ(start.error, EADDRINUSE);
  // A receiver that failed to start has no port to show, not even the one it was asked to use.
  EXPECT_EQ(second.port(), 0);
  EXPECT_EQ(events.statuses(), (std::vector<std::string>{"Server starting", "Cannot start server"}));
  EXPECT_EQ(events.failures(), (std::vector<std::string>{"Cannot start server"}));
  EXPECT_EQ(events.errors(), (std::vector<std::string>{"Error bind " + std::to_string(EADDRINUSE) +
                                                       " (Address already in use)\n"}));
  // A receiver that never listened closes as well; the first one goes on taking transfers.
  second.Close();
  // Goes to the fixture's server: neither the failed bind nor closing the second receiver may
  // disturb the one that holds the port.
  Deliver(TransferStream({}, {{"still.txt", "/", "served"}}));
  EXPECT_EQ(ReadFile(store_ / "still.txt"), "served");
}
