#include "selection/selection_dialog.h"

#include <cwchar>
#include <vector>

#include "app/dialog_menu_bar.h"
#include "app/state.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "selection/file_browser.h"
#include "selection/format_size.h"
#include "selection/selection_list.h"
#include "selection/small_file_icon.h"
#include "transfer/text.h"
#include "window/listview.h"
#include "window/window.h"

namespace selection {

using app::CreateDialogMenuBar;
using transfer::DirectoryPart;
using transfer::FileNamePart;
using transfer::FileSize;
using transfer::IsDirectory;

namespace {

struct Column {
  const wchar_t* heading;
  int width;  // pixels
  win::ColumnFit fit;  // on a desktop, Size and Path show whole and Name takes the rest
};
constexpr Column kColumns[] = {
    {QT_TRANSLATE_NOOP("Selection", L"Name"), 135, win::ColumnFit::kStretch},
    {QT_TRANSLATE_NOOP("Selection", L"Size"), 70, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("Selection", L"Path"), 200, win::ColumnFit::kContent}};
constexpr int kName = 0, kSize = 1, kPath = 2;

std::wstring Wide(const std::string& text) {
  std::wstring wide;
  platform::MultiByteToWide(text, wide);
  return wide;
}

// Path followed by Name gives each row's entry back; the Path column shows it as the user reads
// paths, so it is turned back into its "\" form first.
void DeleteSelectedRows(const win::Hwnd& dialog) {
  std::vector<std::string> doomed;
  for (int row = win::ListViewGetNextSelected(dialog, ids::kIdcSelectionView, -1); row >= 0;
       row = win::ListViewGetNextSelected(dialog, ids::kIdcSelectionView, row)) {
    const std::wstring dir = platform::DisplayToDevicePath(
        win::ListViewGetItemText(dialog, ids::kIdcSelectionView, row, kPath, platform::kPathChars));
    const std::wstring name =
        win::ListViewGetItemText(dialog, ids::kIdcSelectionView, row, kName, platform::kPathChars);
    doomed.push_back(platform::WideToMultiByte(dir + name));
  }
  for (const std::string& path : doomed) RemoveSelection(path);
  FillSelectionView(dialog);
}

// What the Size column adds up to. A folder's size is known only once a send walks it, so
// folders are counted beside the bytes.
std::wstring TotalText(std::int64_t bytes, int folders) {
  std::wstring text = i18n::TrW("Selection", L"Total: ") + FormatSize(bytes);
  if (folders > 0) {
    wchar_t more[128];
    std::swprintf(more, 128,
                  (folders == 1 ? i18n::TrW("Selection", L" and %d folder")
                                : i18n::TrW("Selection", L" and %d folders"))
                      .c_str(),
                  folders);
    text += more;
  }
  return text;
}

void RunFileBrowser(const win::Hwnd& dialog) {
  win::DialogBox(app::State().instance.load(), ids::kFileBrowserDialog, dialog, FileBrowserProc, 0);
  FillSelectionView(dialog);
}

bool OnInitDialog(const win::Hwnd& dialog) {
  if (!CreateDialogMenuBar(dialog, ids::kSelectionMenuBar)) return true;
  win::SetWindowText(dialog, i18n::TrW("Selection", L"Choose files"));
  // Only "Ok" shows on this menu bar.
  win::ShowMenuBarButton(dialog, ids::kCmdCancel, false);
  win::ListViewSetFullRowSelect(dialog, ids::kIdcSelectionView, true);
  for (int k = 0; k < 3; ++k) {
    win::ListViewInsertColumn(dialog, ids::kIdcSelectionView, k,
                              i18n::TrW("Selection", kColumns[k].heading), kColumns[k].width);
    win::ListViewSetColumnFit(dialog, ids::kIdcSelectionView, k, kColumns[k].fit);
  }
  FillSelectionView(dialog);
  // The keyboard starts in the list, where the work of this dialog is.
  win::SetFocus(dialog, ids::kIdcSelectionView);
  return true;
}

bool OnCommand(const win::Hwnd& dialog, int command) {
  switch (command) {
    case win::IDOK:
    case win::IDCANCEL:
    case ids::kCmdCancel:
    case ids::kCmdOk:
      win::EndDialog(dialog, 0);
      return true;
    case ids::kIdcDelete:
      DeleteSelectedRows(dialog);
      return true;
    case ids::kIdcAdd:
      RunFileBrowser(dialog);
      return true;
    default:
      return false;
  }
}

// The list on top, the total under it, and "Delete" and "Add" side by side at the bottom.
void OnSize(const win::Hwnd& dialog, win::ClientSize size) {
  const int h = win::GetDlgItemRect(dialog, ids::kIdcAdd).Height();
  const int line = win::GetDlgItemRect(dialog, ids::kIdcSelectionTotal).Height();
  const int w = (size.width - 6) / 2;
  const int top = size.height - h - 2;
  win::MoveDlgItem(dialog, ids::kIdcDelete, win::Rect{2, top, 2 + w, top + h});
  win::MoveDlgItem(dialog, ids::kIdcAdd, win::Rect{w + 4, top, 2 * w + 4, top + h});
  win::MoveDlgItem(dialog, ids::kIdcSelectionTotal,
                   win::Rect{4, top - 2 - line, size.width - 4, top - 2});
  win::MoveDlgItem(dialog, ids::kIdcSelectionView,
                   win::Rect{2, 2, size.width - 2, top - line - 4});
}

}  // namespace

void FillSelectionView(const win::Hwnd& dialog) {
  win::ListViewDeleteAllItems(dialog, ids::kIdcSelectionView);
  std::vector<std::wstring> icons;
  std::int64_t total = 0;
  int folders = 0;
  for (const std::string& entry : app::State().selection) {
    const std::wstring name = Wide(FileNamePart(entry));
    const std::wstring dir = Wide(DirectoryPart(entry));
    const std::wstring icon = SmallFileIcon(Wide(entry));
    int image = -1;
    if (!icon.empty()) {
      icons.push_back(icon);
      image = static_cast<int>(icons.size()) - 1;
    }
    // The view keeps its rows sorted by name; the name goes in with the row so that the index it
    // answers is where the row stays.
    const int row = win::ListViewInsertItem(dialog, ids::kIdcSelectionView, 0, name, image);
    const std::int64_t size = FileSize(entry);
    if (size >= 0) {
      win::ListViewSetItemText(dialog, ids::kIdcSelectionView, row, kSize, FormatSize(size));
      total += size;
    } else if (IsDirectory(entry)) {
      ++folders;
    }
    win::ListViewSetItemText(dialog, ids::kIdcSelectionView, row, kPath,
                             platform::DeviceToDisplayPath(dir));
  }
  win::ListViewSetImageList(dialog, ids::kIdcSelectionView, std::move(icons));
  win::SetDlgItemText(dialog, ids::kIdcSelectionTotal, TotalText(total, folders));
}

bool SelectionDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                         win::LParam lParam) {
  app::State().mainWindow.store(dialog);
  switch (message) {
    case win::Msg::InitDialog:
      return OnInitDialog(dialog);
    case win::Msg::Command:
      return OnCommand(dialog, win::LoWord(wParam));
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
