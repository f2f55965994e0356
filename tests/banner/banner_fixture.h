#pragma once
// The banner on a main-window model with nothing on screen: the settings, data and system
// configuration directories and the trace file live in a temporary directory for the test,
// the view measures text at a known line height, and links handed to the desktop are recorded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/state.h"
#include "banner/advertisiment.h"
#include "resources/ids.h"
#include "tests/app_state_reset.h"
#include "tests/support/recording_view.h"
#include "tests/temp_dir.h"
#include "window/window.h"

namespace hptest {

class MeasuringView : public hptest::RecordingView {
 public:
  win::Rect TextExtent(const std::wstring& text, bool, int) const override {
    return win::Rect{0, 0, static_cast<int>(text.size()) * 7, lineHeight};
  }
  int lineHeight = 16;
};

inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A reply of the advertising server with status 200 and a Content-Length.
inline std::string AdReply(const std::string& body, const std::string& headers = "") {
  return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

// The first bytes of a PNG file of the given size: enough for its size to be read.
inline std::string PngHeader(int width, int height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  png += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (const int v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
  png += std::string("\x08\x02\0\0\0", 5) + std::string(4, '\0');
  return png;
}

class BannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.ok());
    SetEnv("XDG_CONFIG_HOME", (root_.path() / "config").string());
    SetEnv("XDG_DATA_HOME", (root_.path() / "data").string());
    SetEnv("XDG_CONFIG_DIRS", (root_.path() / "system").string());
    SetEnv("HALCYONPARCELS_TRACE", (root_.path() / "trace.log").string());
    module_.view = &view_;
    module_.openUrl = [this](const std::string& url) {
      std::lock_guard<std::mutex> lock(openedMutex_);
      opened_.push_back(url);
    };
    ResetState();
    app::State().instance.store(&module_);
    parent_ = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, nullptr);
    ASSERT_TRUE(parent_);
    // No User-Agent unless a test sets one, so that requests read the same on every machine.
    SetUserAgent("");
  }

  void TearDown() override {
    ResetState();
    for (auto it = savedEnv_.rbegin(); it != savedEnv_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

  static void ResetState() {
    delete app::State().banner.exchange(nullptr);
    hptest::ResetAppState();
  }


  void SetEnv(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    savedEnv_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }

  void SetAdServer(const std::string& server) {
    app::WriteSetting(L"AdServer", std::wstring(server.begin(), server.end()), 520);
  }
  // The system-wide User-Agent file; none at all with nullopt.
  void SetUserAgent(const std::optional<std::string>& text) {
    const auto path = root_.path() / "system" / "Halcyonparcels" / "user-agent";
    if (text)
      WriteFileBytes(path, *text);
    else
      std::filesystem::remove(path);
  }

  std::filesystem::path DataDir() const { return root_.path() / "data" / "Halcyonparcels"; }
  std::filesystem::path CookiePath() const { return DataDir() / "cookie"; }
  std::filesystem::path PicturePath() const { return DataDir() / "banner"; }
  std::string TraceText() const { return ReadFileBytes(root_.path() / "trace.log"); }
  void ClearTrace() const { std::filesystem::remove(root_.path() / "trace.log"); }
  bool Traced(const std::string& line) const {
    return ("\n" + TraceText()).find("\n" + line + "\n") != std::string::npos;
  }
  std::vector<std::string> Opened() {
    std::lock_guard<std::mutex> lock(openedMutex_);
    return opened_;
  }

  TempDir root_;
  MeasuringView view_;
  win::Module module_;
  win::Hwnd parent_;
  std::mutex openedMutex_;
  std::vector<std::string> opened_;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};

}  // namespace hptest
