/*
 * Runs the modal window that lists recorded transfers and acts on the chosen row. On InitDialog,
 * Fill reads the store into the vector behind Shown() and makes one list row per entry, with
 * HistoryCell giving the texts. The buttons and a double click go through Chosen, which turns the
 * list's selected index back into an entry, so list and vector must keep the same order.
 * OpenFolder leaves the window open; SendAgain closes it before it starts the send.
 */
#include "app/history_window.h"

#include <ctime>
#include <filesystem>
#include <vector>

#include "app/dialog_menu_bar.h"
#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/run_transfers.h"
#include "app/session.h"
#include "app/state.h"
#include "app/status.h"
#include "history/send_again.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "resources/ids.h"
#include "resources/transfer_ids.h"
#include "transfer/port.h"
#include "window/listview.h"
#include "window/window.h"

namespace app {
namespace {

// Columns are numbered 0 to 5 by their place in kColumnTexts, and HistoryCell switches on the same
// numbers, so a column moved in one must move in the other.
constexpr int kColumns = 6;

struct ColumnText {
  const wchar_t* heading;
  int width;
  win::ColumnFit fit;
};

// The window's texts, in one place.
constexpr ColumnText kColumnTexts[kColumns] = {
    {QT_TRANSLATE_NOOP("History", L"When"), 110, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("History", L"Direction"), 60, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("History", L"Peer"), 90, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("History", L"What"), 150, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("History", L"Outcome"), 150, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("History", L"Stored in"), 80, win::ColumnFit::kStretch},
};
constexpr const wchar_t* kTitle = QT_TRANSLATE_NOOP("History", L"History");
constexpr const wchar_t* kNothingChosen =
    QT_TRANSLATE_NOOP("History", L"Choose a transfer in the list first.");
constexpr const wchar_t* kNotASend =
    QT_TRANSLATE_NOOP("History", L"Only a sent transfer can be sent again.");

std::wstring Wide(const std::string& text) {
  std::wstring wide;
  platform::MultiByteToWide(text, wide);
  return wide;
}

std::wstring When(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  wchar_t text[32];
  std::wcsftime(text, 32, L"%Y-%m-%d %H:%M", &parts);
  return platform::LeftToRight(text);
}

// Divides by 1000, not 1024, until the value is under 1000 or the unit is TB: 1,500,000 goes to
// 1500, then 1.5, and reads 1.5 MB. Plain bytes get no decimal.
std::wstring Amount(std::int64_t bytes) {
  const char* units[] = {"B", "kB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes);
  int unit = 0;
  while (value >= 1000.0 && unit < 4) value /= 1000.0, ++unit;
  char text[32];
  std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", value, units[unit]);
  return platform::LeftToRight(Wide(text));
}

std::vector<history::Entry>& Shown() {
  // The rows the list shows, in its order; the window is modal, so one list at a time.
  static std::vector<history::Entry> shown;
  return shown;
}

// Returns a copy, so the entry stays valid if the vector is refilled. A negative index, for no
// selection, or one past the vector gives nullopt, which both callers report as nothing chosen.
std::optional<history::Entry> Chosen(const win::Hwnd& dialog) {
  const int index = win::ListViewGetNextSelected(dialog, ids::kIdcHistoryList, -1);
  if (index < 0 || index >= static_cast<int>(Shown().size())) return std::nullopt;
  return Shown()[static_cast<std::size_t>(index)];
}

void Fill(const win::Hwnd& dialog) {
  win::ListViewSetFullRowSelect(dialog, ids::kIdcHistoryList, true);
  for (int c = 0; c < kColumns; ++c) {
    win::ListViewInsertColumn(dialog, ids::kIdcHistoryList, c,
                              i18n::TrW("History", kColumnTexts[c].heading), kColumnTexts[c].width);
    win::ListViewSetColumnFit(dialog, ids::kIdcHistoryList, c, kColumnTexts[c].fit);
  }
  history::Store store;
  Shown() = store.Newest();
  win::ListViewDeleteAllItems(dialog, ids::kIdcHistoryList);
  for (std::size_t i = 0; i < Shown().size(); ++i) {
    // Row i must show Shown()[i], as Chosen looks the entry up by index. Column 0 comes with the
    // insertion; the others are set on the row it returns.
    const int row = win::ListViewInsertItem(dialog, ids::kIdcHistoryList, static_cast<int>(i),
                                            HistoryCell(Shown()[i], 0), -1);
    for (int c = 1; c < kColumns; ++c)
      win::ListViewSetItemText(dialog, ids::kIdcHistoryList, row, c, HistoryCell(Shown()[i], c));
  }
}

void OpenFolder(const win::Hwnd& dialog) {
  const std::optional<history::Entry> entry = Chosen(dialog);
  if (!entry) {
    SetFailureStatus(i18n::TrW("History", kNothingChosen));
    return;
  }
  std::wstring why;
  // ShowStoreFolder fills why whenever it returns false.
  if (!ShowStoreFolder(app::State().instance.load(), FolderOfEntry(*entry), why))
    SetFailureStatus(why);
}

void SendAgain(const win::Hwnd& dialog) {
  const std::optional<history::Entry> entry = Chosen(dialog);
  if (!entry) {
    SetFailureStatus(i18n::TrW("History", kNothingChosen));
    return;
  }
  // A sent entry without paths has nothing to send again and gets the same message as a received
  // one.
  if (entry->side != transfer::Side::kSend || entry->selection.empty()) {
    SetFailureStatus(i18n::TrW("History", kNotASend));
    return;
  }
  transfer::SendRequest sent;
  sent.selection = entry->selection;
  sent.address = entry->peer;
  const win::Hwnd main = MainWindowItself();
  // The port does not come from the entry but from the options the main window was created with,
  // or is kTransferPort when there are none.
  const auto* options = main ? reinterpret_cast<const MainWindowOptions*>(main->Param()) : nullptr;
  sent.port = options ? options->sendPort : transfer::kTransferPort;
  Session* session = CurrentSession();
  // Tested before the window is ended, so that without a session it stays open.
  if (!session) return;
  win::EndDialog(dialog, 0);
  if (session->StartSend(history::SendAgainRequest(sent, history::WhatToSendAgain(sent, nullptr))))
    SetStatus(i18n::TrW(
        "History", L"Sending again: the whole selection (a plain peer confirms no single file)."));
}

void OnSize(const win::Hwnd& dialog, win::ClientSize size) {
  const win::Rect open = win::TemplateRect(dialog, ids::kIdcHistoryOpen);
  const win::Rect list = win::TemplateRect(dialog, ids::kIdcHistoryList);
  const int h = open.Height();
  const int gap = list.left;
  const int top = size.height - h - gap;
  // Three gaps come off the width: left, middle and right. With a width of 300 and a gap of 6,
  // half is (300 - 18) / 2 = 141, so Open spans 6 to 147 and Again 153 to 294. An odd remainder
  // widens the middle gap by one.
  const int half = (size.width - 3 * gap) / 2;
  win::MoveDlgItem(dialog, ids::kIdcHistoryList,
                   win::Rect{gap, list.top, size.width - gap, top - gap});
  win::MoveDlgItem(dialog, ids::kIdcHistoryOpen, win::Rect{gap, top, gap + half, top + h});
  win::MoveDlgItem(dialog, ids::kIdcHistoryAgain,
                   win::Rect{size.width - gap - half, top, size.width - gap, top + h});
}

}  // namespace

std::wstring HistoryCell(const history::Entry& e, int column) {
  switch (column) {
    case 0:
      return When(e.startedMs);
    case 1:
      return e.side == transfer::Side::kSend ? i18n::TrW("Transfers", L"Sent")
                                             : i18n::TrW("Transfers", L"Received");
    case 2:
      return (e.peer.empty() ? L"?" : Wide(e.peer)) +
             (e.peerName ? L" (" + Wide(*e.peerName) + L")" : L"");
    case 3: {
      std::wstring what = SelectionText(e.selection);
      std::vector<std::wstring> parts;
      // A negative count of files or bytes leaves that part out, while 0 files is shown; folders
      // appear only above 0. Three files, one folder and 1,500,000 bytes give "3 files, 1 folder,
      // 1.5 MB", in brackets after the selection's text if there is one.
      if (e.files >= 0)
        parts.push_back(platform::FillIn(
            e.files == 1 ? i18n::TrW("History", L"%1 file") : i18n::TrW("History", L"%1 files"),
            {std::to_wstring(e.files)}));
      if (e.folders > 0)
        parts.push_back(platform::FillIn(e.folders == 1 ? i18n::TrW("History", L"%1 folder")
                                                        : i18n::TrW("History", L"%1 folders"),
                                         {std::to_wstring(e.folders)}));
      if (e.bytes >= 0) parts.push_back(Amount(e.bytes));
      std::wstring tally;
      for (const std::wstring& p : parts) tally += (tally.empty() ? L"" : L", ") + p;
      if (what.empty()) return tally;
      return tally.empty() ? what : what + L" (" + tally + L")";
    }
    case 4:
      return OutcomeCellText(e.outcome);
    case 5:
      return Wide(e.stored);
  }
  return L"";
}

// The main window's OpenTransferFolder passes an entry with only side, stored and selection set,
// so this must not rely on other fields. A sent entry without paths falls back to stored, which
// also keeps front() off an empty vector.
std::string FolderOfEntry(const history::Entry& e) {
  if (e.side == transfer::Side::kReceive || e.selection.empty()) return e.stored;
  const std::filesystem::path first(platform::DeviceToNativePath(e.selection.front()));
  return first.parent_path().string();
}

bool HistoryDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                       win::LParam lParam) {
  switch (message) {
    case win::Msg::InitDialog:
      win::SetWindowText(dialog, i18n::TrW("History", kTitle));
      // The list is filled only once the menu bar exists.
      if (!CreateDialogMenuBar(dialog, ids::kHistoryMenuBar)) {
        win::EndDialog(dialog, -1);
        return true;
      }
      Fill(dialog);
      return true;
    case win::Msg::Size:
      OnSize(dialog, win::ClientSizeOf(lParam));
      return false;
    case win::Msg::Activate:
      if (win::LoWord(wParam) != win::WA_INACTIVE) win::SetFocus(dialog, ids::kIdcHistoryList);
      return false;
    case win::Msg::Notify:
      if (lParam) {
        const auto& header = *reinterpret_cast<const win::NotifyHeader*>(lParam);
        if (header.idFrom == ids::kIdcHistoryList && header.code == win::NM_DBLCLK)
          OpenFolder(dialog);
      }
      return false;
    case win::Msg::Command:
      switch (win::LoWord(wParam)) {
        case ids::kIdcHistoryOpen:
          OpenFolder(dialog);
          return true;
        case ids::kIdcHistoryAgain:
          SendAgain(dialog);
          return true;
        case win::IDOK:
        case win::IDCANCEL:
        case ids::kCmdHistoryClose:
          win::EndDialog(dialog, 0);
          return true;
        default:
          return false;
      }
    case win::Msg::HotKey:
    case win::Msg::Close:
      // The Back key and the close box close the window.
      win::EndDialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace app
