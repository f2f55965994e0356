#pragma once
// The sending thread against a test peer on loopback: a main window on a headless UI thread
// whose status texts are recorded, files in a temporary directory, and a peer that accepts one
// connection and reads it as the test asks.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths.h"
#include "tests/app/main_window_fixture.h"
#include "tests/temp_dir.h"
#include "tests/transfer/listener.h"
#include "tests/transfer/receive_all.h"
#include "tests/transfer/receiving_server_fixture.h"
#include "tests/wait.h"
#include "transfer/byte_stream.h"
#include "transfer/sender.h"

namespace hptest {

// Records every status text of the main window, and lets a test act when the status or the
// progress bar changes (on the thread that changed it) or when a dialog opens (on the UI thread).
class StatusView : public hptest::RecordingView {
 public:
  std::function<void(const std::wstring&)> onStatus;
  std::function<void(int)> onProgress;
  std::function<void(const win::Hwnd&)> onOpened;
  win::Hwnd main;

  void Opened(const win::Hwnd& dialog) override {
    if (onOpened) onOpened(dialog);
  }
  void Changed(const win::Hwnd& dialog, int id) override {
    if (dialog != main) return;
    if (id == ids::kIdcStatus) {
      const std::wstring text = win::GetDlgItemText(dialog, id, 200);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        statuses_.push_back(text);
      }
      if (onStatus) onStatus(text);
    } else if (id == ids::kIdcProgress && onProgress) {
      onProgress(win::GetProgressPos(dialog, id));
    }
  }
  std::vector<std::wstring> Statuses() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return statuses_;
  }
  // The statuses without the speed texts, whose number depends on how long a send takes.
  std::vector<std::wstring> Steps() const {
    std::vector<std::wstring> steps;
    for (const std::wstring& s : Statuses())
      if (s.rfind(L"Sending (", 0) != 0) steps.push_back(s);
    return steps;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::wstring> statuses_;
};

// Accepts one connection on a port of its own and reads it.
class TestPeer {
 public:
  enum class Mode {
    kReadAll,     // the whole stream, parsed as the receiver parses it
    kCloseAfter,  // `after` bytes, then close with the rest unread
    kPauseAfter,  // `after` bytes, then nothing until Resume(), then the rest
    kRaw,         // the whole stream, kept as the bytes that arrived
  };
  explicit TestPeer(Mode mode = Mode::kReadAll, std::size_t after = 0, int receiveBuffer = 0)
      : mode_(mode), after_(after) {
    if (receiveBuffer > 0)
      setsockopt(listener_.fd(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    thread_ = std::thread([this] { Run(); });
  }
  ~TestPeer() {
    stop_ = true;
    resume_ = true;
    thread_.join();
  }
  TestPeer(const TestPeer&) = delete;
  TestPeer& operator=(const TestPeer&) = delete;

  std::uint16_t port() const { return listener_.port(); }
  bool connected() const { return connected_.load(); }
  bool paused() const { return paused_.load(); }
  void Resume() { resume_ = true; }
  // Waits until the peer has read its connection to the end; false when it did not in time.
  bool Finish() { return WaitFor([&] { return done_.load(); }, std::chrono::seconds(60)); }
  // Valid after Finish().
  const ReceivedStream& stream() const { return stream_; }
  std::size_t rawBytes() const { return raw_; }
  // kRaw: every byte of the connection. Valid after Finish().
  const std::string& rawText() const { return rawText_; }

 private:
  void Run() {
    int socket = -1;
    while (!stop_ && socket < 0) socket = listener_.Accept(20);
    if (socket < 0) return;
    connected_ = true;
    if (mode_ == Mode::kReadAll) {
      transfer::SocketSource source(socket);
      stream_ = ReceiveAll(source);
    } else if (mode_ == Mode::kRaw) {
      std::vector<char> block(65536);
      ssize_t got;
      while ((got = recv(socket, block.data(), block.size(), 0)) > 0)
        rawText_.append(block.data(), static_cast<std::size_t>(got));
    } else {
      std::vector<char> block(65536);
      while (raw_ < after_) {
        const ssize_t got = recv(socket, block.data(), std::min(block.size(), after_ - raw_), 0);
        if (got <= 0) break;
        raw_ += static_cast<std::size_t>(got);
      }
      if (mode_ == Mode::kPauseAfter) {
        paused_ = true;
        while (!resume_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ssize_t got;
        while ((got = recv(socket, block.data(), block.size(), 0)) > 0)
          raw_ += static_cast<std::size_t>(got);
      }
    }
    close(socket);
    done_ = true;
  }

  Listener listener_;
  const Mode mode_;
  const std::size_t after_;
  std::thread thread_;
  std::atomic<bool> stop_{false}, resume_{false}, connected_{false}, paused_{false},
      done_{false};
  std::size_t raw_ = 0;
  std::string rawText_;
  ReceivedStream stream_;
};

// Runs the sending thread's work (SendTransfer(port)) on a worker while the calling thread
// serves as the UI thread of `loop`; `during` runs on the UI thread each time round until it
// returns true (then no more). Returns the thread routine's result; the outcome goes to
// `*outcome` when that is given.
inline int RunSendingThread(TestLoop& loop, std::uint16_t port,
                            const std::function<bool()>& during = {},
                            transfer::TransferOutcome* outcome = nullptr,
                            const transfer::TransferTimeouts& timeouts = {}) {
  std::atomic<bool> done{false};
  int result = 99;
  std::thread worker([&] {
    const transfer::TransferOutcome o = transfer::SendTransfer(port, timeouts);
    if (outcome) *outcome = o;
    result = transfer::SendingThreadResult(o);
    done = true;
  });
  bool acted = !during;
  const bool ended = WaitFor(
      [&] {
        loop.RunPending();
        if (!acted) acted = during();
        return done.load();
      },
      std::chrono::seconds(120));
  if (!ended) app::State().transferSocket.Interrupt();
  worker.join();
  EXPECT_TRUE(ended) << "the sending thread did not end";
  return result;
}

// Files and folders to send, in a temporary directory, and the selection made of them.
class SourceTree {
 public:
  bool ok() const { return dir_.ok(); }
  std::filesystem::path Native(const std::string& relative) const { return dir_.path() / relative; }
  std::string Device(const std::string& relative) const {
    return platform::NativeToDevicePath(Native(relative).string());
  }
  void Write(const std::string& relative, const std::string& content) const {
    std::filesystem::create_directories(Native(relative).parent_path());
    std::ofstream(Native(relative), std::ios::binary) << content;
  }
  void Folder(const std::string& relative) const {
    std::filesystem::create_directories(Native(relative));
  }
  void Select(const std::vector<std::string>& relatives) const {
    for (const std::string& r : relatives) app::State().selection.push_back(Device(r));
  }

 private:
  TempDir dir_;
};

inline void ResetSendState() {
  app::AppState& s = app::State();
  s.sendList.clear();
  s.directoryList.clear();
  s.skippedList.clear();
  s.totalBytes = 0;
  s.selection.clear();
  s.cancelRequested = false;
  s.plainFileBodies = false;
}

// Makes `view` the view of the main window's module, recording its status texts.
inline void WatchMainWindow(win::Module& module, const win::Hwnd& main, StatusView& view) {
  view.main = main;
  module.view = &view;
  main->SetOpen(true);
}

inline std::vector<std::wstring> BoxTexts(const StatusView& view) {
  std::vector<std::wstring> texts;
  for (const hptest::ShownBox& box : view.Boxes()) texts.push_back(box.text);
  return texts;
}

class SendTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(src_.ok());
    ResetSendState();
    WatchMainWindow(module_, dialog_, statusView_);
    win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  }
  void TearDown() override {
    app::State().transferSocket.Interrupt();
    ResetSendState();
    MainWindowTest::TearDown();
  }

  std::filesystem::path Native(const std::string& relative) const { return src_.Native(relative); }
  void Write(const std::string& relative, const std::string& content) const {
    src_.Write(relative, content);
  }
  void Folder(const std::string& relative) const { src_.Folder(relative); }
  void Select(const std::vector<std::string>& relatives) const { src_.Select(relatives); }
  // The thread routine's result; the outcome is then in outcome_.
  int RunSend(std::uint16_t port, const std::function<bool()>& during = {},
              const transfer::TransferTimeouts& timeouts = {}) {
    return RunSendingThread(loop_, port, during, &outcome_, timeouts);
  }
  bool Idle() const {
    return win::IsDlgItemEnabled(dialog_, ids::kIdcSend) &&
           !win::IsDlgItemEnabled(dialog_, ids::kIdcStop);
  }
  std::vector<std::wstring> BoxTexts() const { return hptest::BoxTexts(statusView_); }

  SourceTree src_;
  StatusView statusView_;
  transfer::TransferOutcome outcome_{transfer::TransferEnd::kAddress,
                                     transfer::TransferReason::kNone};  // none yet
};

}  // namespace hptest
