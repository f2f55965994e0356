// The copy that the tests between two hosts run in a network namespace (tests/discovery/
// copy_process.h): the program's own start-up, main window and shutdown on a headless UI
// thread, steered through its standard input and answering on descriptor 3.
//
//   hp_discovery_copy HOME [STORE]
//
// HOME holds the copy's instance directory; STORE is the store directory that it finds in its
// settings, as after an earlier run. Its exit code is the program's.
#include <unistd.h>

#include <chrono>
#include <future>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/settings.h"
#include "app/session.h"
#include "app/startup.h"
#include "app/state.h"
#include "app/status.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "tests/discovery/copy_process.h"
#include "tests/support/recording_view.h"
#include "tests/wait.h"
#include "window/queue_loop.h"
#include "window/window.h"

using app::GetMainField;
using app::MainWindowItself;
using app::MainWindowOptions;
using app::RunProgram;
using app::SetMainField;
using app::StartupOptions;
using app::WriteSetting;

namespace {

void Reply(const std::string& line) {
  const std::string out = line + "\n";
  if (write(hptest::kCopyReplyDescriptor, out.data(), out.size()) < 0) return;
}

// One request line: "get ID", "set ID TEXT", "command ID", "select PATH", "boxes", "busy".
std::string Answer(const std::string& line, win::Loop& loop, const hptest::RecordingView& view) {
  std::istringstream words(line);
  std::string verb;
  words >> verb;
  if (verb == "get" || verb == "set" || verb == "command") {
    int id = 0;
    words >> id;
    if (verb == "get") return platform::WideToUtf8(GetMainField(id, 1000));
    if (verb == "command") {
      const win::Hwnd main = MainWindowItself();
      if (!main) return "no window";
      win::PostCommand(main, id);
      return "ok";
    }
    std::string text;
    std::getline(words >> std::ws, text);
    std::wstring wide;
    platform::Utf8ToWide(text, wide);
    SetMainField(id, wide);
    return "ok";
  }
  if (verb == "select") {
    std::string path;
    std::getline(words >> std::ws, path);
    // The selection belongs to the UI thread.
    std::promise<void> added;
    loop.Post([&added, device = platform::NativeToDevicePath(path)] {
      app::State().selection.push_back(device);
      ++app::State().selectedFiles;
      added.set_value();
    });
    return added.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready
               ? "ok"
               : "timeout";
  }
  if (verb == "busy") {
    // A connection being received or sent, an announcement's included, as Exit sees it.
    const app::Session* session = app::CurrentSession();
    return session && session->Busy() ? "yes" : "no";
  }
  if (verb == "boxes") {
    std::wstring texts;
    for (const hptest::ShownBox& box : view.Boxes()) texts += box.text + L"|";
    return platform::WideToUtf8(texts);
  }
  return "unknown";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: hp_discovery_copy HOME [STORE]\n";
    return 2;
  }
  const std::string home = argv[1];
  // A copy without a store directory refuses every connection, announcements included.
  if (argc == 3) {
    std::wstring directory;
    platform::MultiByteToWide(argv[2], directory);
    WriteSetting(L"Directory", directory, (directory.size() + 1) * 2);
  }
  win::QueueLoop loop;
  hptest::RecordingView view;
  win::Module module;
  module.loop = &loop;
  module.view = &view;
  MainWindowOptions window;
  window.startBanner = false;
  // The main window's own server: it must listen before "notify" invites the peer to connect.
  StartupOptions options;
  options.instanceDirectory = home + "/instance";
  options.mainWindow = &window;
  // The namespaces' links lead to the other copy only: no name server is asked from there.
  options.peerNameLookup = {};
  std::thread control([&] {
    std::string line;
    while (std::getline(std::cin, line)) Reply(Answer(line, loop, view));
  });
  const int code = RunProgram(&module, options);
  // The test ends the copy by closing its input after Exit.
  control.join();
  return code;
}
