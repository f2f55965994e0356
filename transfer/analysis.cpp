#include "transfer/analysis.h"

#include <algorithm>

#include "app/state.h"
#include "app/status.h"
#include "platform/dir_listing.h"
#include "resources/ids.h"
#include "transfer/text.h"
#include "window/window.h"

namespace transfer {

using app::AppState;
using app::MainWindowItself;

namespace {

void AddFile(const std::string& path, const std::string& name, const std::string& directory) {
  AppState& s = app::State();
  s.sendList.push_back(SendEntry{path, name, directory});
  // An unreadable size counts as -1, so that the announced total tells the receiver it is short.
  s.totalBytes += FileSize(path);
}

}  // namespace

void WalkFolder(std::string base, std::string relative) {
  AppState& s = app::State();
  if (base.empty() || base.back() != '\\') base += '\\';
  if (relative.empty() || relative.back() != '\\') relative += '\\';
  s.directoryList.push_back(relative);
  platform::DirectorySearch search(base + relative);
  platform::DirectoryEntry entry;
  while (!s.cancelRequested.load() && search.Next(entry)) {
    if (entry.directory) {
      WalkFolder(base, relative + entry.name + "\\");
    } else {
      AddFile(base + relative + entry.name, entry.name, relative);
    }
  }
}

int AnalysisThread(const win::Hwnd& dialog) {
  AppState& s = app::State();
  const std::size_t n = s.selection.size();
  // The bar's range is a 16-bit value.
  win::SetProgressRange(dialog, ids::kIdcAnalysisProgress, 0,
                        static_cast<int>(std::min<std::size_t>(n, 0xFFFF)));
  for (std::size_t i = 0; i < n && !s.cancelRequested.load(); ++i) {
    const std::string& path = s.selection[i];
    if (IsDirectory(path)) {
      WalkFolder(DirectoryPart(path), FileNamePart(path));
    } else {
      AddFile(path, FileNamePart(path), "/");
    }
    win::SetProgressPos(dialog, ids::kIdcAnalysisProgress, static_cast<int>(i));
  }
  // After a Cancel the dialog has ended already and this changes nothing.
  win::EndDialog(dialog, 0);
  return 0;
}

bool AnalysisDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                        win::LParam lParam) {
  switch (message) {
    case win::Msg::InitDialog: {
      std::thread thread([dialog] { AnalysisThread(dialog); });
      if (auto* run = reinterpret_cast<AnalysisRun*>(lParam)) {
        run->thread = std::move(thread);
      } else {
        thread.detach();
      }
      return false;
    }
    case win::Msg::Command:
      if (win::HiWord(wParam) != win::BN_CLICKED) return false;
      if (win::LoWord(wParam) != win::IDOK && win::LoWord(wParam) != win::IDCANCEL) return false;
      [[fallthrough]];
    case win::Msg::Close:
      // The close box of a dialog is its Cancel.
      app::State().cancelRequested.store(true);
      win::EndDialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

void RunAnalysisDialog() {
  AnalysisRun run;
  win::DialogBox(app::State().instance.load(), ids::kAnalysisDialog, MainWindowItself(),
                 AnalysisDialogProc, reinterpret_cast<win::LParam>(&run));
  // A cancelled analysis thread stops at its next test of cancelRequested; until then it may
  // still append, so the lists are not the caller's before it has ended.
  if (run.thread.joinable()) run.thread.join();
}

}  // namespace transfer
