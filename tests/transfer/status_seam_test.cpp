// The receiving connection with its status going to a recording stand-in: no main window, no
// dialog and no UI thread, only the calls the receiver makes through app/status.h.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/state.h"
#include "app/status.h"
#include "resources/ids.h"
#include "tests/app_state_reset.h"
#include "tests/temp_dir.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "transfer/message_writer.h"
#include "transfer/receiver.h"

using app::InstallStatusSink;
using app::MainWindowItself;
using app::StatusSink;
using transfer::AddressAnnouncementText;
using transfer::DirectoryMessageText;
using transfer::FileHeaderText;
using transfer::OpeningHeaderText;
using transfer::ReceiveConnection;
using transfer::TransferEnd;
using transfer::TransferOutcome;
using transfer::TransferReason;

namespace {

// Keeps every status call as one line of a log, and the fields in a map.
class RecordingStatus final : public StatusSink {
 public:
  void Status(const std::wstring& text) override { Log(L"status " + text); }
  void Progress(int percent) override { Log(L"progress " + std::to_wstring(percent)); }
  void IdleState(bool idle) override { Log(idle ? L"idle" : L"busy"); }
  void Error(const std::wstring& text) override { Log(L"error " + text); }
  std::wstring Field(int id, std::size_t maxChars) override {
    std::lock_guard<std::mutex> lock(mutex_);
    // operator[] adds an empty entry for an id that was not set, so such a field reads as empty
    // text instead of failing.
    return fields_[id].substr(0, maxChars);
  }
  void SetField(int id, const std::wstring& text) override {
    // Log locks the mutex itself and releases it before the lock below. std::mutex is not
    // recursive, so calling Log with the lock held would deadlock.
    Log(L"field " + std::to_wstring(id) + L" " + text);
    std::lock_guard<std::mutex> lock(mutex_);
    fields_[id] = text;
  }
  // Fills a field without logging it, so that a test's own preparation does not show up among the
  // calls it compares.
  void Put(int id, const std::wstring& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    fields_[id] = text;
  }
  std::vector<std::wstring> Calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }

 private:
  void Log(const std::wstring& call) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(call);
  }
  std::mutex mutex_;
  std::vector<std::wstring> calls_;
  std::map<int, std::wstring> fields_;
};

class StatusSeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hptest::ResetAppState();
    // When this fails, SetUp returns before the sink is installed and the test body is skipped,
    // but TearDown still runs.
    ASSERT_TRUE(temp_.ok());
    InstallStatusSink(&status_);
  }
  void TearDown() override {
    // status_ is destroyed with the fixture, so the pointer to it has to be withdrawn before that.
    InstallStatusSink(nullptr);
    hptest::ResetAppState();
  }

  // Hands `stream` to ReceiveConnection as a peer that wrote it and closed, on this thread.
  TransferOutcome Receive(const std::string& stream) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      ADD_FAILURE() << "socketpair";
      return {};
    }
    // The whole stream is written before anything reads it, so it must fit into the socket's
    // buffer; a much larger one would block here for good.
    EXPECT_EQ(write(ends[0], stream.data(), stream.size()),
              static_cast<ssize_t>(stream.size()));
    // Gives the receiver an end of stream right after the last byte, which is how the cut-short
    // transfer below is made.
    close(ends[0]);
    return ReceiveConnection(ends[1], nullptr);
  }

  hptest::TempDir temp_;
  RecordingStatus status_;
};

TEST_F(StatusSeamTest, AReceivedTransferReportsOnlyThroughTheInstalledSink) {
  status_.Put(ids::kIdcStorePath, temp_.path().wstring());
  // The announced total and the file size are both 5, the length of "hello", so this one file
  // takes the progress from 0 to 100.
  const std::string stream = OpeningHeaderText(5) + DirectoryMessageText("Made\\") +
                             FileHeaderText(5, "a.txt", "Made\\") + "hello";

  EXPECT_EQ(Receive(stream), (TransferOutcome{TransferEnd::kComplete, TransferReason::kNone}));

  // The complete log is compared, order included, so an extra call fails the test just as a
  // missing one does.
  EXPECT_EQ(status_.Calls(),
            (std::vector<std::wstring>{L"busy", L"status Receiving", L"progress 0",
                                       L"progress 100", L"status Receiving complete.", L"idle"}));
  EXPECT_EQ(hptest::ReadFile(temp_.path() / "Made" / "a.txt"), "hello");
  // Nothing needed a window.
  EXPECT_EQ(app::State().mainWindow.load(), nullptr);
  EXPECT_EQ(MainWindowItself(), nullptr);
}

TEST_F(StatusSeamTest, ErrorsFieldsAndOutcomesReachTheSink) {
  struct Row {
    const char* name;
    std::wstring store;
    std::wstring recipient;
    std::string stream;
    TransferOutcome outcome;
    std::vector<std::wstring> calls;
  };
  const std::wstring store = temp_.path().wstring();
  // A missing store path is refused before "busy", so no "idle" follows it; the other rows end in
  // "idle" whatever their outcome. In the last row 5 of the 10 announced bytes arrive, hence
  // progress 50 and a partial end.
  const Row rows[] = {
      {"no store path",
       L"",
       L"",
       OpeningHeaderText(0),
       {TransferEnd::kFailed, TransferReason::kNoStorePath},
       {L"error You must set store path first."}},
      {"an old sender",
       store,
       L"",
       "Version:2.0\nTotal:0",
       {TransferEnd::kFailed, TransferReason::kOldVersion},
       {L"busy", L"status Receiving", L"progress 0", L"status ",
        L"error Sender using old version of program. It must be updated.", L"idle"}},
      {"an announcement into an empty recipient field",
       store,
       L"",
       AddressAnnouncementText("10.0.0.7", false),
       {TransferEnd::kAddress, TransferReason::kNone},
       {L"busy", L"status Receiving", L"progress 0", L"field 122 10.0.0.7",
        L"status Recepient IP received", L"idle"}},
      {"a transfer cut short",
       store,
       L"",
       OpeningHeaderText(10) + FileHeaderText(10, "cut.txt", "/") + "12345",
       {TransferEnd::kPartial, TransferReason::kConnectionLost},
       {L"busy", L"status Receiving", L"progress 0", L"progress 50",
        L"status Some files may not received.", L"idle"}},
  };
  for (const Row& row : rows) {
    // A new sink for each row starts with an empty log, so the expected calls need no allowance
    // for earlier rows.
    RecordingStatus status;
    status.Put(ids::kIdcStorePath, row.store);
    status.Put(ids::kIdcRecipientIp, row.recipient);
    InstallStatusSink(&status);
    EXPECT_EQ(Receive(row.stream), row.outcome) << row.name;
    EXPECT_EQ(status.Calls(), row.calls) << row.name;
    // Puts the fixture's sink back before the row's own goes out of scope, or the installed
    // pointer would dangle.
    InstallStatusSink(&status_);
    // Holds after every kind of ending in the table, including the refusal that never reported
    // "busy".
    EXPECT_FALSE(app::State().receiving.load()) << row.name;
  }
}

}  // namespace
