// A received file whose name the store already holds: replaced (the protocol's way), or, with
// Keep both, stored beside it under the first free "NAME (n).EXT", whoever holds the name (a
// file, a folder, a link, or a file of the same transfer), with both ways of storing small files.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receive_over_pair.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/message_writer.h"

namespace {

namespace fs = std::filesystem;
using hptest::ReadFile;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::NameTaken;
using transfer::OpeningHeaderText;
using transfer::TransferEnd;
using transfer::TransferReason;

// Sends transfers to a receiver whose store may already hold the names that arrive, then checks
// the outcome, the names in the store and the contents of files. A test prepares the store with
// Write, builds the bytes, usually with Stream, and passes them to the fixture's Receive along
// with the choice for taken names. Names and ReadFile then show what is on disk. The suite runs
// with writerThreads 0 and 2, and both must leave the same tree.
struct Sent {
  std::string name, directory, content;
};

// The total is the sum of the contents as given, so this builds only whole transfers; the test of
// a cut file joins its own header and content.
std::string Stream(const std::vector<std::string>& folders, const std::vector<Sent>& files) {
  std::int64_t total = 0;
  for (const Sent& f : files) total += static_cast<std::int64_t>(f.content.size());
  std::string stream = OpeningHeaderText(total);
  for (const std::string& folder : folders) stream += DirectoryMessageText(folder);
  for (const Sent& f : files)
    stream += FileHeaderText(static_cast<std::int64_t>(f.content.size()), f.name, f.directory) +
              f.content;
  return stream;
}

// Everything below `root`, relative, with "/" after each folder; a symbolic link by its own name.
std::set<std::string> Names(const fs::path& root) {
  // A set, so the order in which the iterator meets the entries does not matter when two trees are
  // compared.
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = entry.path().lexically_relative(root).string();
    // symlink_status looks at the link itself: a link to a folder gets no "/", and the iterator by
    // default does not enter it.
    if (fs::is_directory(entry.symlink_status())) name += '/';
    names.insert(name);
  }
  return names;
}

void Write(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  // The temporary stream is closed at the end of the statement, so the content is in the file
  // before the transfer starts.
  std::ofstream(path, std::ios::binary) << content;
}

class NameTakenTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    // One level below the temporary folder, which leaves room for files that lie outside the
    // store, as the link case needs.
    store_ = temp_.path() / "store";
    fs::create_directories(store_);
    events_.SetStoreRoot(store_.string());
  }
  transfer::TransferOutcome Receive(const std::string& stream, NameTaken choice) {
    // Must come before the transfer: the choice is taken when the connection starts.
    events_.SetWhenNameTaken(choice);
    transfer::ReceiverOptions options;
    // Small files stored by the reading thread alone, or handed to writer threads.
    options.writerThreads = GetParam();
    return hptest::ReceiveOverPair(stream, 4096, events_, options);
  }

  hptest::TempDir temp_;
  fs::path store_;
  hptest::RecordingEvents events_;
};

// Any value but 0 is called Writers, so a second non-zero value needs a name of its own, as gtest
// rejects duplicate test names.
INSTANTIATE_TEST_SUITE_P(ReadingThreadAndWriters, NameTakenTest, ::testing::Values(0, 2),
                         [](const auto& info) { return info.param == 0 ? "Alone" : "Writers"; });

TEST_P(NameTakenTest, KeepBothUnderANameTakenTwiceStoresTheNewcomerAsTheSecondNumber) {
  Write(store_ / "report.pdf", "first");
  Write(store_ / "report (1).pdf", "second");
  const transfer::TransferOutcome outcome =
      Receive(Stream({}, {{"report.pdf", "/", "third"}}), NameTaken::kKeepBoth);
  EXPECT_EQ(outcome.end, TransferEnd::kComplete);
  EXPECT_EQ(outcome.reason, TransferReason::kNone);
  // The choice goes with the outcome, for whoever records the transfer.
  EXPECT_EQ(outcome.whenNameTaken, NameTaken::kKeepBoth);
  // The whole tree is compared, so a leftover temporary or .part file would fail the test too.
  EXPECT_EQ(Names(store_),
            (std::set<std::string>{"report.pdf", "report (1).pdf", "report (2).pdf"}));
  EXPECT_EQ(ReadFile(store_ / "report.pdf"), "first");
  EXPECT_EQ(ReadFile(store_ / "report (1).pdf"), "second");
  EXPECT_EQ(ReadFile(store_ / "report (2).pdf"), "third");
}

TEST_P(NameTakenTest, ReplaceStaysTheDefaultAndReplacesTheFileThere) {
  Write(store_ / "report.pdf", "first");
  const transfer::TransferOutcome outcome =
      Receive(Stream({}, {{"report.pdf", "/", "newer"}}), NameTaken::kReplace);
  EXPECT_EQ(outcome.end, TransferEnd::kComplete);
  EXPECT_EQ(outcome.whenNameTaken, NameTaken::kReplace);
  EXPECT_EQ(Names(store_), (std::set<std::string>{"report.pdf"}));
  EXPECT_EQ(ReadFile(store_ / "report.pdf"), "newer");
}

TEST_P(NameTakenTest, KeepBothPassesOverWhateverHoldsTheName) {
  struct Row {
    const char* name;
    // Runs on the emptied store before the transfer. Afterwards tree must list everything in the
    // store, while contents names just the files to read.
    std::function<void(const fs::path&)> before;
    std::vector<std::string> folders;
    std::vector<Sent> files;
    std::set<std::string> tree;
    std::vector<std::pair<std::string, std::string>> contents;
  };
  // The number goes before the extension, "a.txt" giving "a (1).txt". A leading dot starts no
  // extension, so ".bashrc" gives ".bashrc (1)", and a folder called "notes" pushes the file to
  // "notes (1)".
  const Row rows[] = {
      {"nothing there: the name itself", [](const fs::path&) {}, {}, {{"a.txt", "/", "new"}},
       {"a.txt"}, {{"a.txt", "new"}}},
      {"the same name twice in one transfer", [](const fs::path&) {}, {},
       {{"a.txt", "/", "one"}, {"a.txt", "/", "two"}}, {"a.txt", "a (1).txt"},
       {{"a.txt", "one"}, {"a (1).txt", "two"}}},
      {"into a folder the transfer made, twice", [](const fs::path&) {}, {"Photos\\"},
       {{"a.jpg", "Photos\\", "one"}, {"a.jpg", "Photos\\", "two"}},
       {"Photos/", "Photos/a.jpg", "Photos/a (1).jpg"},
       {{"Photos/a.jpg", "one"}, {"Photos/a (1).jpg", "two"}}},
      {"a folder that exists is used as it is",
       [](const fs::path& s) { Write(s / "Photos" / "a.jpg", "old"); }, {"Photos\\"},
       {{"a.jpg", "Photos\\", "new"}}, {"Photos/", "Photos/a.jpg", "Photos/a (1).jpg"},
       {{"Photos/a.jpg", "old"}, {"Photos/a (1).jpg", "new"}}},
      {"a folder holds the name", [](const fs::path& s) { fs::create_directory(s / "notes"); },
       {}, {{"notes", "/", "text"}}, {"notes/", "notes (1)"}, {{"notes (1)", "text"}}},
      {"a hidden name without extension",
       [](const fs::path& s) { Write(s / ".bashrc", "old"); }, {}, {{".bashrc", "/", "new"}},
       {".bashrc", ".bashrc (1)"}, {{".bashrc", "old"}, {".bashrc (1)", "new"}}},
      {"a symbolic link holds the name: it stays, unfollowed",
       [](const fs::path& s) {
         // The target lies outside the store: a write through the link would show up as a change
         // in this file.
         Write(s.parent_path() / "outside.txt", "outside");
         fs::create_symlink(s.parent_path() / "outside.txt", s / "link.txt");
       },
       {}, {{"link.txt", "/", "new"}}, {"link.txt", "link (1).txt"},
       {{"link (1).txt", "new"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one fixture, so each must start from an empty store. remove_all deletes a
    // link and not its target, hence the separate removal of outside.txt, whose presence later
    // selects the link checks.
    fs::remove_all(store_);
    fs::remove(temp_.path() / "outside.txt");
    fs::create_directories(store_);
    row.before(store_);
    const transfer::TransferOutcome outcome =
        Receive(Stream(row.folders, row.files), NameTaken::kKeepBoth);
    EXPECT_EQ(outcome.end, TransferEnd::kComplete);
    EXPECT_EQ(Names(store_), row.tree);
    for (const auto& [path, content] : row.contents) EXPECT_EQ(ReadFile(store_ / path), content);
    if (fs::exists(temp_.path() / "outside.txt")) {
      EXPECT_EQ(ReadFile(temp_.path() / "outside.txt"), "outside");
      EXPECT_TRUE(fs::is_symlink(store_ / "link.txt"));
    }
  }
}

// The question before the transfer is told the choice, as the connection took it at its start.
TEST_P(NameTakenTest, TheConsentQuestionCarriesTheChoice) {
  for (const NameTaken choice : {NameTaken::kReplace, NameTaken::kKeepBoth}) {
    // Both choices use the same events object, so the first question must be cleared for the count
    // of 1 to hold.
    events_.Clear();
    events_.SetConsent(true, true);
    EXPECT_EQ(Receive(Stream({}, {{"a.txt", "/", "x"}}), choice).end, TransferEnd::kComplete);
    ASSERT_EQ(events_.questions().size(), 1u);
    EXPECT_EQ(events_.questions()[0].whenNameTaken, choice);
  }
}

// A file cut short is kept as NAME.part as always, numbered by the part rule, and never takes a
// numbered name: only whole files do.
TEST_P(NameTakenTest, KeepBothLeavesAPartialFileAsNamePart) {
  Write(store_ / "film.bin", "whole");
  // The header promises 100 bytes and 40 follow before the stream ends. "film (1).bin" must not
  // appear, though film.bin is taken.
  const std::string stream = OpeningHeaderText(100) + FileHeaderText(100, "film.bin", "/") +
                             std::string(40, 'x');
  const transfer::TransferOutcome outcome = Receive(stream, NameTaken::kKeepBoth);
  EXPECT_EQ(outcome.end, TransferEnd::kPartial);
  EXPECT_EQ(Names(store_), (std::set<std::string>{"film.bin", "film.bin.part"}));
  EXPECT_EQ(ReadFile(store_ / "film.bin"), "whole");
  EXPECT_EQ(ReadFile(store_ / "film.bin.part"), std::string(40, 'x'));
}

}  // namespace
