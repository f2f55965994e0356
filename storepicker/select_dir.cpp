#include "storepicker/select_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "app/dialog_menu_bar.h"
#include "app/settings.h"
#include "app/state.h"
#include "app/status.h"
#include "platform/codepage.h"
#include "platform/error_text.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "storepicker/folder_tree.h"
#include "window/window.h"

namespace storepicker {

using app::CreateDialogMenuBar;
using app::GetMainField;
using app::SaveDirectorySetting;
using app::SetMainField;

namespace {

constexpr int kTree = ids::kIdcFolderTree;

// The store path as the main window shows it, in its "\" form and ending with "\" as a folder's
// path does; the root when it is empty. The field may hold a folder without its final "/" (the
// default store folder, or a path typed by hand), and the tree unfolds only along levels that
// end with a separator.
std::wstring StorePath() {
  const std::wstring shown = GetMainField(ids::kIdcStorePath, ids::kStorePathChars);
  if (shown.empty()) return L"\\";
  std::wstring device = platform::DisplayToDevicePath(shown);
  if (device.back() != L'\\') device += L'\\';
  return device;
}

void Confirm(const win::Hwnd& dialog) {
  // With no folder chosen nothing changes: the item path of no item would be the root of the
  // file system, which is no place for received files and not what the user picked.
  const win::HTreeItem chosen = win::TreeGetSelection(dialog, kTree);
  if (chosen != 0) {
    const std::wstring path = platform::DeviceToDisplayPath(ItemPath(dialog, kTree, chosen));
    SetMainField(ids::kIdcStorePath, path);
    SaveDirectorySetting(path);
  }
  win::EndDialog(dialog, 0);
}

// The first of "New folder", "New folder 2", ... that names nothing yet in `parent` (device
// form, ending in "\"); empty when every one up to the last tried is taken.
std::wstring FreeFolderName(const std::wstring& parent) {
  constexpr int kMostTried = 999;
  for (int n = 1; n <= kMostTried; ++n) {
    const std::wstring name =
        n == 1 ? i18n::TrW("StorePicker", L"New folder")
               : i18n::TrW("StorePicker", L"New folder") + L" " + std::to_wstring(n);
    struct stat info;
    const std::string native =
        platform::DeviceToNativePath(platform::WideToMultiByte(parent + name));
    if (::lstat(native.c_str(), &info) != 0 && errno == ENOENT) return name;
  }
  return L"";
}

// A new folder below the selected one (the user's own place for received files), shown in the
// tree and selected, so that Ok takes it. What stops it is said in a box; the tree stays as it was.
void MakeNewFolder(const win::Hwnd& dialog) {
  const win::HTreeItem parent = win::TreeGetSelection(dialog, kTree);
  if (parent == 0) return;  // no folder to put it in; the root of the file system is none
  const std::wstring parentPath = ItemPath(dialog, kTree, parent);
  const std::wstring name = FreeFolderName(parentPath);
  std::string reason;
  if (name.empty()) {
    reason = platform::SystemErrorReason(EEXIST);
  } else {
    const std::string native =
        platform::DeviceToNativePath(platform::WideToMultiByte(parentPath + name));
    if (::mkdir(native.c_str(), 0777) != 0) reason = platform::SystemErrorReason(errno);
  }
  if (!reason.empty()) {
    std::wstring why;
    platform::MultiByteToWide(reason, why);
    win::MessageBox(
        app::State().instance.load(), dialog,
        platform::FillIn(i18n::TrW("StorePicker", L"Cannot make a new folder in %1: %2"),
                         {platform::DeviceToDisplayPath(parentPath), why}),
        i18n::TrW("StorePicker", L"Store folder"), win::MB_OK | win::MB_ICONERROR);
    return;
  }
  // Listed anew, the parent holds the new folder; unfolded, it shows it.
  FillFolder(dialog, kTree, parent);
  win::TreeExpand(dialog, kTree, parent, win::TVE_EXPAND);
  const win::HTreeItem made =
      FindSibling(dialog, kTree, win::TreeGetChild(dialog, kTree, parent), name);
  if (made != 0) win::TreeSelectItem(dialog, kTree, made);
  win::SetFocus(dialog, kTree);
}

// The tree takes the room above "New folder", which spans the width at the bottom.
void OnSize(const win::Hwnd& dialog, win::ClientSize size) {
  const int h = win::TemplateRect(dialog, ids::kIdcNewFolder).Height();
  const int top = size.height - h - 2;
  win::MoveDlgItem(dialog, ids::kIdcNewFolder, win::Rect{2, top, size.width - 2, top + h});
  win::MoveDlgItem(dialog, kTree, win::Rect{2, 2, size.width - 2, top - 2});
}

bool OnInitDialog(const win::Hwnd& dialog) {
  win::SetWindowText(dialog, i18n::TrW("StorePicker", L"Store folder"));
  win::CreateTreeView(dialog, kTree, i18n::TrW("StorePicker", L"Select directory"),
                      win::Rect{6, 6, 6 + 228, 6 + 258},
                      win::kBorder | win::kShowSelAlways | win::kTabStop);
  FillFolder(dialog, kTree, 0);
  SelectPath(dialog, kTree, StorePath());
  win::TreeSetImageStrip(dialog, kTree, ids::kFolderBitmap);
  if (!CreateDialogMenuBar(dialog, ids::kOkCancelMenuBar)) return false;
  return true;
}

void OnExpanded(const win::Hwnd& dialog, const win::NotifyHeader& header) {
  if (header.idFrom != kTree || header.code != win::TVN_ITEMEXPANDEDW) return;
  if (header.action == win::TVE_EXPAND) {
    win::SetWaitCursor(dialog, true);
    SetFolderImages(dialog, kTree, header.item, kOpenFolder, kOpenFolderSelected);
    FillFolder(dialog, kTree, header.item);
    win::SetWaitCursor(dialog, false);
  } else if (header.action == win::TVE_COLLAPSE) {
    SetFolderImages(dialog, kTree, header.item, kClosedFolder, kClosedFolderSelected);
  }
}

}  // namespace

bool SelectDirProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                   win::LParam lParam) {
  switch (message) {
    case win::Msg::InitDialog:
      return OnInitDialog(dialog);
    case win::Msg::Size:
      OnSize(dialog, win::ClientSizeOf(lParam));
      return false;
    case win::Msg::Activate:
      if (win::LoWord(wParam) != win::WA_INACTIVE) {
        win::SetFocus(dialog, 0);
        win::SetFocus(dialog, kTree);
      }
      return false;
    case win::Msg::Notify:
      if (lParam) OnExpanded(dialog, *reinterpret_cast<const win::NotifyHeader*>(lParam));
      return false;
    case win::Msg::Command:
      switch (win::LoWord(wParam)) {
        case win::IDOK:
        case ids::kCmdOk:
          Confirm(dialog);
          return true;
        case win::IDCANCEL:
        case ids::kCmdCancel:
          win::EndDialog(dialog, 0);
          return true;
        case ids::kIdcNewFolder:
          MakeNewFolder(dialog);
          return true;
        default:
          return false;
      }
    case win::Msg::HotKey:
      // The Back key leaves the picker open.
      return true;
    case win::Msg::Close:
      // The desktop's close box: what the dialog manager makes of it, a cancel.
      win::EndDialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace storepicker
