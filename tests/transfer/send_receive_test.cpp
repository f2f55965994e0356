// The sending engine and the receiving server of the same build, on loopback in one process:
// both report through the one main window, so its status line shows both ends.
#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>

#include "tests/transfer/send_fixture.h"

using app::SetMainField;

namespace {

using hptest::Pattern;
using hptest::ReadFile;
namespace fs = std::filesystem;

class SendReceiveTest : public ReceivingServerTest {
 protected:
  void SetUp() override {
    ReceivingServerTest::SetUp();
    ASSERT_TRUE(src_.ok());
    hptest::ResetSendState();
    hptest::WatchMainWindow(module_, dialog_, statusView_);
    SetMainField(ids::kIdcRecipientIp, L"127.0.0.1");
  }
  void TearDown() override {
    ReceivingServerTest::TearDown();
    hptest::ResetSendState();
  }
  int RunSend(const std::function<bool()>& during = {}) {
    return hptest::RunSendingThread(loop_, seams_.port.load(), during);
  }
  bool ReceiverDone() {
    return Until([&] { return seams_.accepted.load() == 1 && seams_.finished.load() == 1; });
  }
  std::size_t Count(const std::wstring& status) const {
    const auto all = statusView_.Statuses();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), status));
  }

  hptest::SourceTree src_;
  hptest::StatusView statusView_;
};

TEST_F(SendReceiveTest, ATreeArrivesByteForByteInTheRightFolders) {
  const std::string utf8 = "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac";
  const std::map<std::string, std::string> files = {
      {"single.txt", "just one"},
      {"empty-single", ""},
      {"Photos/a.jpg", Pattern(1000, 1)},
      {"Photos/2010/two-blocks.bin", Pattern(2 * 20480, 2)},
      {"Photos/2010/" + utf8 + ".txt", Pattern(70001, 3)},
      {"Photos/" + utf8 + "/inner", "x"},
      {"Photos/empty-file", ""},
  };
  for (const auto& [path, content] : files) src_.Write(path, content);
  src_.Folder("Photos/2010/empty-folder");
  src_.Folder("Nothing");
  src_.Select({"single.txt", "Photos", "empty-single", "Nothing"});

  EXPECT_EQ(RunSend(), 0);
  ASSERT_TRUE(ReceiverDone());

  EXPECT_EQ(hptest::Tree(store_),
            (std::set<std::string>{"single.txt", "empty-single", "Nothing/", "Photos/",
                                   "Photos/a.jpg", "Photos/empty-file", "Photos/2010/",
                                   "Photos/2010/two-blocks.bin", "Photos/2010/" + utf8 + ".txt",
                                   "Photos/2010/empty-folder/", "Photos/" + utf8 + "/",
                                   "Photos/" + utf8 + "/inner"}));
  for (const auto& [path, content] : files)
    EXPECT_TRUE(ReadFile(store_ / path) == content) << path;
  EXPECT_EQ(Count(L"Transfer complete."), 1u);
  EXPECT_EQ(Count(L"Receiving complete."), 1u);
  EXPECT_EQ(Count(L"Some files may not sent."), 0u);
  EXPECT_EQ(Count(L"Some files may not received."), 0u);
  EXPECT_TRUE(hptest::BoxTexts(statusView_).empty());
  EXPECT_TRUE(Idle());
}

TEST_F(SendReceiveTest, StopDuringTheSendEndsBothEndsWithoutCompletionTexts) {
  src_.Write("big", std::string(64u << 20, 'b'));
  src_.Select({"big"});
  // Once the first block is out and the receiver has begun (its start clears the cancel flag),
  // the user presses Stop; the sending thread goes on only after the UI thread has handled it.
  // Both ends move the bar, each on its own thread; the first to do so acts.
  std::atomic<bool> stopped{false};
  statusView_.onProgress = [&](int) {
    if (stopped.exchange(true)) return;
    EXPECT_TRUE(WaitFor([] { return app::State().receiveSocket.Get() != platform::kNoSocket; }));
    win::PostCommand(dialog_, ids::kIdcStop);
    EXPECT_TRUE(WaitFor([] { return app::State().cancelRequested.load(); }));
  };
  EXPECT_EQ(RunSend(), 0);
  ASSERT_TRUE(ReceiverDone());
  EXPECT_TRUE(stopped);
  EXPECT_EQ(Count(L"Canceled."), 1u);
  EXPECT_EQ(Count(L"Transfer complete."), 0u);
  EXPECT_EQ(Count(L"Some files may not sent."), 0u);
  EXPECT_EQ(Count(L"Receiving complete."), 0u);
  std::error_code missing;  // the receiver may not have got as far as creating the file
  const auto stored = fs::file_size(store_ / "big", missing);
  EXPECT_TRUE(missing || stored < (64u << 20));
  EXPECT_TRUE(Idle());
}

TEST_F(SendReceiveTest, AReceiverThatGoesAwayInTheMiddleGivesSomeFilesMayNotSent) {
  src_.Write("big", std::string(64u << 20, 'b'));
  src_.Write("later", "later");
  src_.Select({"big", "later"});
  // The receiving end's connection is cut off mid-file, as when the receiving computer leaves.
  // Both ends write the one status line here; the view reads it when told of a change, so two
  // final texts written at once could be read as one twice. The sender therefore goes on only
  // once the receiver has ended: the cut happens on the sending thread, known from
  // "Connecting...", which only it shows and while no receive runs yet.
  std::atomic<std::thread::id> sender{};
  statusView_.onStatus = [&](const std::wstring& text) {
    if (text == L"Connecting...") sender = std::this_thread::get_id();
  };
  std::atomic<bool> cut{false};
  statusView_.onProgress = [&](int) {
    if (std::this_thread::get_id() != sender.load() || cut.exchange(true)) return;
    EXPECT_TRUE(WaitFor([] { return app::State().receiveSocket.Get() != platform::kNoSocket; }));
    app::State().receiveSocket.Interrupt();
    EXPECT_TRUE(WaitFor([&] { return seams_.finished.load() == 1; }));
  };
  EXPECT_EQ(RunSend(), 0);
  ASSERT_TRUE(ReceiverDone());
  EXPECT_EQ(Count(L"Some files may not sent."), 1u);
  EXPECT_EQ(Count(L"Transfer complete."), 0u);
  EXPECT_FALSE(fs::exists(store_ / "later"));
}

}  // namespace
