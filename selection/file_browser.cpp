#include "selection/file_browser.h"

#include <cstdint>

#include "app/dialog_menu_bar.h"
#include "app/settings.h"
#include "app/state.h"
#include "platform/codepage.h"
#include "platform/dir_listing.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "platform/user_dirs.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "selection/format_size.h"
#include "selection/selection_list.h"
#include "transfer/text.h"
#include "window/window.h"

namespace selection {

using app::CreateDialogMenuBar;
using app::SaveLastFileSetting;

namespace {

// A folder's item is its name with a "/" after it, as a Linux user reads a folder; no file name
// holds a "/", so the mark cannot be mistaken for part of a name.
constexpr wchar_t kFolderMark = L'/';

bool IsFolderItem(const std::wstring& item) { return !item.empty() && item.back() == kFolderMark; }

std::wstring NameOf(const std::wstring& item) {
  return IsFolderItem(item) ? item.substr(0, item.size() - 1) : item;
}

// Names that begin with "." are the desktop's hidden files.
bool IsHidden(const std::wstring& name) { return !name.empty() && name.front() == L'.'; }

void Refill(const win::Hwnd& dialog) {
  win::ListBoxReset(dialog, ids::kIdcBrowserList);
  FillBrowserList(dialog);
}

// The folder's name goes after the directory's final "\", and a "\" ends it again.
void OpenFolder(const std::wstring& item) {
  std::wstring& dir = app::State().browseDirectory;
  if (dir.empty() || dir.back() != L'\\') dir += L'\\';
  dir += NameOf(item);
  dir += L'\\';
}

void Confirm(const win::Hwnd& dialog) {
  const std::wstring& dir = app::State().browseDirectory;
  SaveLastFileSetting(platform::DeviceToDisplayPath(dir));
  // Ascending indexes: the items go in the list's own order.
  const int count = win::ListBoxCount(dialog, ids::kIdcBrowserList);
  for (int i = 0; i < count; ++i) {
    if (!win::ListBoxSelected(dialog, ids::kIdcBrowserList, i)) continue;
    const std::wstring name = NameOf(win::ListBoxText(dialog, ids::kIdcBrowserList, i));
    AddSelection(platform::WideToMultiByte(dir + name));
  }
}

bool OnInitDialog(const win::Hwnd& dialog) {
  if (!CreateDialogMenuBar(dialog, ids::kOkCancelMenuBar)) return true;
  win::SetWindowText(dialog, i18n::TrW("Selection", L"Add files"));
  std::wstring& dir = app::State().browseDirectory;
  // A stored file path becomes its directory; a directory that has gone or holds nothing opens
  // at the root instead.
  if (dir.empty() || dir.back() != L'\\') BrowseUp();
  if (dir != L"\\" && !CanListDirectory(dir)) dir = L"\\";
  FillBrowserList(dialog);
  // The keyboard starts in the list, where the work of this dialog is.
  win::SetFocus(dialog, ids::kIdcBrowserList);
  return true;
}

bool OnCommand(const win::Hwnd& dialog, int command, int notification) {
  switch (command) {
    case win::IDOK:
    case ids::kCmdOk:
      Confirm(dialog);
      win::EndDialog(dialog, 0);
      return true;
    case win::IDCANCEL:
    case ids::kCmdCancel:
      win::EndDialog(dialog, 0);
      return true;
    case ids::kIdcBrowserList:
      if (notification == win::LBN_DBLCLK) {
        const int current = win::ListBoxCaret(dialog, ids::kIdcBrowserList);
        const std::wstring item =
            current >= 0 ? win::ListBoxText(dialog, ids::kIdcBrowserList, current) : L"";
        if (IsFolderItem(item)) {
          OpenFolder(item);
          Refill(dialog);
        }
      }
      return true;
    case ids::kIdcUp:
      BrowseUp();
      Refill(dialog);
      return true;
    default:
      return false;
  }
}

// "Up" across the top, the folder's path under it, and the list in the rest.
void OnSize(const win::Hwnd& dialog, win::ClientSize size) {
  const int h = win::GetDlgItemRect(dialog, ids::kIdcUp).Height();
  const int line = win::GetDlgItemRect(dialog, ids::kIdcBrowserFolder).Height();
  win::MoveDlgItem(dialog, ids::kIdcUp, win::Rect{2, 2, size.width - 2, 2 + h});
  win::MoveDlgItem(dialog, ids::kIdcBrowserFolder,
                   win::Rect{4, h + 4, size.width - 4, h + 4 + line});
  win::MoveDlgItem(dialog, ids::kIdcBrowserList,
                   win::Rect{2, h + line + 6, size.width - 2, size.height - 2});
}

}  // namespace

void FillBrowserList(const win::Hwnd& dialog) {
  const std::wstring& dir = app::State().browseDirectory;
  platform::ForEachDirEntry(dir, [&](const platform::DirEntry& entry) {
    if (IsHidden(entry.name)) return true;
    if (entry.directory) {
      win::ListBoxAddItem(dialog, ids::kIdcBrowserList, entry.name + kFolderMark,
                          win::ItemIcon::kFolder);
    } else {
      // Sized as the selection dialog sizes what it lists; a file that cannot be read for its
      // size (gone since the listing, or no permission) shows none.
      const std::int64_t size =
          transfer::FileSize(platform::WideToMultiByte(dir + entry.name));
      win::ListBoxAddItem(dialog, ids::kIdcBrowserList, entry.name, win::ItemIcon::kFile,
                          size >= 0 ? FormatSize(size) : L"");
    }
    return true;
  });
  win::EnableDlgItem(dialog, ids::kIdcUp, dir != L"\\");
  win::SetDlgItemText(dialog, ids::kIdcBrowserFolder, platform::DeviceToDisplayPath(dir));
}

std::wstring HomeBrowseDirectory() {
  std::wstring home;
  platform::MultiByteToWide(platform::NativeToDevicePath(platform::HomeDirectory()), home);
  if (home.empty() || home.back() != L'\\') home += L'\\';
  return home;
}

void BrowseUp() {
  std::wstring& dir = app::State().browseDirectory;
  int i = static_cast<int>(dir.size()) - 1;
  if (i >= 0 && dir[i] == L'\\') --i;
  if (i < 0) return;
  const std::size_t j = dir.rfind(L'\\', static_cast<std::size_t>(i));
  if (j != std::wstring::npos) dir.erase(j + 1);
}

bool CanListDirectory(const std::wstring& path) {
  bool any = false;
  platform::ForEachDirEntry(path, [&](const platform::DirEntry&) {
    any = true;
    return false;
  });
  return any;
}

bool FileBrowserProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                     win::LParam lParam) {
  switch (message) {
    case win::Msg::InitDialog:
      return OnInitDialog(dialog);
    case win::Msg::Command:
      return OnCommand(dialog, win::LoWord(wParam), win::HiWord(wParam));
    case win::Msg::Size:
      OnSize(dialog, win::ClientSizeOf(lParam));
      return false;
    case win::Msg::Close:
      // The desktop's close box: what the dialog manager makes of it, a cancel.
      win::EndDialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace selection
