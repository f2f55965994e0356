/*
 * Keeps the rows of this run's transfers and mirrors them into the main window's list control. Add
 * and Update change a row under mutex_, copy it, release that lock and hand the copy to Show,
 * which writes its cells. showMutex_ is taken first and held across both steps, so a row's list
 * index still fits when the control is told. Rows are stored oldest first and shown newest first,
 * so indexes are mirrored between the two. The free functions turn a row's fields into cell texts.
 */
#include "app/run_transfers.h"

#include <filesystem>

#include "app/status.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "resources/transfer_ids.h"
#include "window/listview.h"

namespace app {

using transfer::TransferEnd;
using transfer::TransferReason;

namespace {

constexpr int kColumns = 6;

struct ColumnText {
  const wchar_t* heading;
  int width;
  win::ColumnFit fit;
};

// The order here is the column numbering that RunTransferCell switches on, so both must change
// together. The headings are only marked for translation here; Attach translates them, under the
// same "Transfers" context.
constexpr ColumnText kColumnTexts[kColumns] = {
    {QT_TRANSLATE_NOOP("Transfers", L"Direction"), 60, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("Transfers", L"Peer"), 90, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("Transfers", L"What"), 80, win::ColumnFit::kStretch},
    {QT_TRANSLATE_NOOP("Transfers", L"Progress"), 110, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("Transfers", L"Speed"), 70, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("Transfers", L"Outcome"), 140, win::ColumnFit::kContent},
};

std::wstring Wide(const std::string& text) {
  std::wstring wide;
  platform::MultiByteToWide(text, wide);
  return wide;
}

// A bar of ten steps in text, which any list shows: "■■■■□□□□□□ 40%".
std::wstring TextBar(int percent) {
  // Integer division rounds down: 47 gives 4 filled and 6 empty steps, and only 100 fills all ten.
  // `percent` must lie in 0 to 100, since either count becomes a string length and must not be
  // negative.
  const int steps = percent / 10;
  return std::wstring(steps, L'\u25A0') + std::wstring(10 - steps, L'\u25A1') + L" " +
         std::to_wstring(percent) + L"%";
}

// An empty result means there are no words for the reason; OutcomeCellText then leaves out the
// parentheses.
std::wstring ReasonWords(TransferReason reason) {
  switch (reason) {
    case TransferReason::kFilePassedOver:
      return i18n::TrW("Transfers", L"a file could not be read or stored");
    case TransferReason::kFileChanged:
      return i18n::TrW("Transfers", L"a file changed while it went out");
    case TransferReason::kConnectionLost:
      return i18n::TrW("Transfers", L"the connection was lost");
    case TransferReason::kShortOfTotal:
      return i18n::TrW("Transfers", L"fewer bytes than announced");
    case TransferReason::kEntrySkipped:
      return i18n::TrW("Transfers", L"files were left out");
    case TransferReason::kUnconfirmed:
      return i18n::TrW("Transfers", L"the receiver did not confirm");
    case TransferReason::kTimedOut:
      return i18n::TrW("Transfers", L"the peer stopped answering");
    case TransferReason::kPastTotal:
      return i18n::TrW("Transfers", L"more than the accepted size");
    case TransferReason::kAlreadySending:
      return i18n::TrW("Transfers", L"another send was running");
    case TransferReason::kNothingToSend:
      return i18n::TrW("Transfers", L"nothing to send");
    case TransferReason::kConnectFailed:
      return i18n::TrW("Transfers", L"no connection");
    case TransferReason::kBusy:
      return i18n::TrW("Transfers", L"busy with another transfer");
    case TransferReason::kNoStorePath:
      return i18n::TrW("Transfers", L"no store folder");
    case TransferReason::kOldVersion:
      return i18n::TrW("Transfers", L"another version of the program");
    case TransferReason::kDeclined:
      return i18n::TrW("Transfers", L"declined");
    default:
      return L"";
  }
}

}  // namespace

std::wstring OutcomeCellText(const transfer::TransferOutcome& outcome) {
  const std::wstring why = ReasonWords(outcome.reason);
  switch (outcome.end) {
    case TransferEnd::kComplete:
      return i18n::TrW("Transfers", L"Complete");
    case TransferEnd::kPartial:
      return why.empty() ? i18n::TrW("Transfers", L"Not complete")
                         : platform::FillIn(i18n::TrW("Transfers", L"Not complete (%1)"), {why});
    case TransferEnd::kFailed: {
      // Busy and declined are answers rather than breakdowns, so a failed end with kDeclined reads
      // "Refused (declined)", while kConnectFailed reads "Failed (no connection)".
      const bool refused =
          outcome.reason == TransferReason::kBusy || outcome.reason == TransferReason::kDeclined;
      if (why.empty())
        return refused ? i18n::TrW("Transfers", L"Refused") : i18n::TrW("Transfers", L"Failed");
      return platform::FillIn(refused ? i18n::TrW("Transfers", L"Refused (%1)")
                                      : i18n::TrW("Transfers", L"Failed (%1)"),
                              {why});
    }
    case TransferEnd::kCancelled:
      return i18n::TrW("Transfers", L"Stopped");
    case TransferEnd::kAddress:
      return i18n::TrW("Transfers", L"Address received");
  }
  return L"";
}

std::wstring SelectionText(const std::vector<std::string>& selection) {
  if (selection.empty()) return L"";
  const std::string native = platform::DeviceToNativePath(selection.front());
  std::string name = std::filesystem::path(native).filename().string();
  // A path ending in a separator has no filename part, so the whole path stands in for it.
  if (name.empty()) name = native;
  std::wstring text = Wide(name);
  if (selection.size() > 1)
    text = platform::FillIn(i18n::TrW("Transfers", L"%1 and %2 more"),
                            {text, std::to_wstring(selection.size() - 1)});
  return text;
}

std::wstring RunTransferCell(const RunTransfer& row, int column) {
  switch (column) {
    case 0:
      return row.side == transfer::Side::kSend ? i18n::TrW("Transfers", L"Sent")
                                               : i18n::TrW("Transfers", L"Received");
    case 1:
      return row.peer.empty() ? L"?" : Wide(row.peer);
    case 2:
      return row.what;
    case 3:
      return row.running ? TextBar(row.percent) : L"";
    case 4:
      return row.speed;
    case 5:
      // Once `end` is set it decides the text, and the running text in `outcome` is no longer
      // shown.
      return row.end ? OutcomeCellText(*row.end) : row.outcome;
  }
  return L"";
}

void RunTransfers::Attach(const win::Hwnd& dialog) {
  win::ListViewSetFullRowSelect(dialog, ids::kIdcTransfers, true);
  for (int c = 0; c < kColumns; ++c) {
    win::ListViewInsertColumn(dialog, ids::kIdcTransfers, c,
                              i18n::TrW("Transfers", kColumnTexts[c].heading),
                              kColumnTexts[c].width);
    win::ListViewSetColumnFit(dialog, ids::kIdcTransfers, c, kColumnTexts[c].fit);
  }
  // Held from the copy of the rows to the last insert, so no Add or Update can slip between them
  // and leave a row doubled or out of date. Rows() takes mutex_ itself, which must not be held
  // here.
  std::lock_guard<std::mutex> showing(showMutex_);
  std::vector<RunTransfer> rows = Rows();
  win::ListViewDeleteAllItems(dialog, ids::kIdcTransfers);
  // Walks from the newest row back while the list index rises: with three rows, rows[2] goes to 0,
  // rows[1] to 1 and rows[0] to 2. Each insert thus lands just below the previous one.
  for (std::size_t i = rows.size(); i-- > 0;) Show(rows[i], static_cast<int>(rows.size() - 1 - i), true);
}

int RunTransfers::Add(RunTransfer row) {
  std::lock_guard<std::mutex> showing(showMutex_);
  RunTransfer shown;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The id given in `row` is overwritten. Ids count up from 1 and are not reused, so a caller
    // can keep one to name its row while newer rows shift its list index.
    row.id = nextId_++;
    rows_.push_back(std::move(row));
    shown = rows_.back();
  }
  Show(shown, 0, true);
  return shown.id;
}

// `change` runs with both mutexes held, and neither is recursive, so it must not call back into
// this object; it should only edit the row it is given. An unknown id changes nothing and shows
// nothing.
void RunTransfers::Update(int id, const std::function<void(RunTransfer&)>& change) {
  std::lock_guard<std::mutex> showing(showMutex_);
  RunTransfer shown;
  int index = -1;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].id != id) continue;
      change(rows_[i]);
      shown = rows_[i];
      // Mirrors the storage position: of three rows, the oldest, at 0, is shown at index 2.
      index = static_cast<int>(rows_.size() - 1 - i);
      break;
    }
  }
  if (index >= 0) Show(shown, index, false);
}

// Returns a copy, which stays valid after the lock is gone but does not follow later updates.
std::optional<RunTransfer> RunTransfers::Get(int id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const RunTransfer& row : rows_)
    if (row.id == id) return row;
  return std::nullopt;
}

std::optional<RunTransfer> RunTransfers::AtListIndex(int index) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The negative check must come before the cast below, which would turn -1 into a huge position.
  // An index past the last row gives nullopt too.
  if (index < 0 || index >= static_cast<int>(rows_.size())) return std::nullopt;
  return rows_[rows_.size() - 1 - static_cast<std::size_t>(index)];
}

std::vector<RunTransfer> RunTransfers::Rows() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return rows_;
}

void RunTransfers::Show(const RunTransfer& row, int index, bool inserted) {
  const win::Hwnd dialog = MainWindowItself();
  // Without a main window the row is still kept in rows_, and Attach shows it once the window is
  // made.
  if (!dialog) return;
  if (inserted) win::ListViewInsertItem(dialog, ids::kIdcTransfers, index, RunTransferCell(row, 0), -1);
  // A new item already got column 0 from the insert, so filling starts at 1; an update goes over
  // all columns.
  for (int c = inserted ? 1 : 0; c < kColumns; ++c) {
    const std::wstring text = RunTransferCell(row, c);
    // Leaves cells alone whose text is unchanged, so a progress update typically rewrites just the
    // bar and the speed.
    if (!inserted &&
        win::ListViewGetItemText(dialog, ids::kIdcTransfers, index, c, text.size() + 1) == text)
      continue;
    win::ListViewSetItemText(dialog, ids::kIdcTransfers, index, c, text);
  }
}

}  // namespace app
