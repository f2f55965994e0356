/*
 * Shows the trusted peers in a list where one can be removed, renamed or switched to being always
 * accepted. The store travels as the dialog's parameter, and each action changes it at once, then
 * has Fill rebuild the list from it, so the rows hold no state of their own. A peer is identified
 * by the text of its name column, not by its row number. Selection drives the rest: a change of
 * row puts that name into the edit field and enables or disables the controls that need a peer.
 */
#include "app/trusted_dialog.h"

#include <optional>
#include <string>
#include <vector>

#include "app/pairing_dialog.h"
#include "app/state.h"
#include "app/status.h"
#include "platform/codepage.h"
#include "platform/translation.h"
#include "resources/ids.h"
#include "window/listview.h"
#include "window/window.h"

namespace app {

namespace {

using transfer::secure::TrustedPeer;
using transfer::secure::TrustStore;

// These number the columns in the order of kColumns; a column added to one must take the same
// place in the other.
enum Column { kName, kFingerprint, kAddress, kAlways };

struct ColumnSpec {
  const wchar_t* heading;
  int width;
  win::ColumnFit fit;
};

// The macro only marks a heading for translation; the lookup happens when the dialog inserts its
// columns.
constexpr ColumnSpec kColumns[] = {
    {QT_TRANSLATE_NOOP("Trusted", L"Name"), 120, win::ColumnFit::kStretch},
    {QT_TRANSLATE_NOOP("Trusted", L"Fingerprint"), 150, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("Trusted", L"Last address"), 100, win::ColumnFit::kContent},
    {QT_TRANSLATE_NOOP("Trusted", L"Always accept"), 90, win::ColumnFit::kContent},
};

// Holds the pointer RunTrustedDialog passed in, so the store must outlive the dialog.
TrustStore& StoreOf(const win::Hwnd& dialog) {
  return *reinterpret_cast<TrustStore*>(dialog->Param());
}

// The name of the selected peer, none when no row is selected.
std::optional<std::string> SelectedName(const win::Hwnd& dialog) {
  const int row = win::ListViewGetNextSelected(dialog, ids::kIdcTrustedList, -1);
  if (row < 0) return std::nullopt;
  // This text is the key for the store, so it is read with four times the length the edit field
  // accepts: a name cut short would no longer be that key.
  return platform::WideToUtf8(
      win::ListViewGetItemText(dialog, ids::kIdcTrustedList, row, kName, 4 * ids::kPeerNameChars));
}

void EnableActions(const win::Hwnd& dialog) {
  const bool any = win::ListViewGetNextSelected(dialog, ids::kIdcTrustedList, -1) >= 0;
  for (int id : {ids::kIdcTrustedRemove, ids::kIdcTrustedAlways, ids::kIdcTrustedRename,
                 ids::kIdcTrustedName})
    win::EnableDlgItem(dialog, id, any);
}

// The list anew from the store, with the peer named `select` selected (else the first).
void Fill(const win::Hwnd& dialog, const std::string& select) {
  const std::vector<TrustedPeer> peers = StoreOf(dialog).List();
  win::ListViewDeleteAllItems(dialog, ids::kIdcTrustedList);
  // -1 selects nothing and is kept only for an empty list. An empty or unknown `select` leaves row
  // 0 chosen, as after a removal.
  int chosen = peers.empty() ? -1 : 0;
  for (std::size_t i = 0; i < peers.size(); ++i) {
    const TrustedPeer& p = peers[i];
    const int row = win::ListViewInsertItem(dialog, ids::kIdcTrustedList, static_cast<int>(i),
                                            platform::Utf8ToWide(p.name), -1);
    win::ListViewSetItemText(dialog, ids::kIdcTrustedList, row, kFingerprint,
                             FingerprintShort(p.fingerprint));
    const std::string address = p.addresses.empty() ? std::string() : p.addresses.front();
    // Widens byte by byte, which is right for ASCII text only.
    win::ListViewSetItemText(dialog, ids::kIdcTrustedList, row, kAddress,
                             std::wstring(address.begin(), address.end()));
    win::ListViewSetItemText(
        dialog, ids::kIdcTrustedList, row, kAlways,
        p.alwaysAccept ? i18n::TrW("Trusted", L"Yes") : i18n::TrW("Trusted", L"No"));
    if (p.name == select) chosen = row;
  }
  win::ListViewSelectItem(dialog, ids::kIdcTrustedList, chosen);
  win::ShowDlgItem(dialog, ids::kIdcTrustedList, !peers.empty());
  win::ShowDlgItem(dialog, ids::kIdcTrustedEmpty, peers.empty());
  // `chosen` is a row number but also indexes `peers`, so the rows must stay in the order of
  // List(); sorting the list would put another peer's name here.
  win::SetDlgItemText(dialog, ids::kIdcTrustedName,
                      chosen < 0 ? std::wstring() : platform::Utf8ToWide(peers[chosen].name));
  EnableActions(dialog);
}

void Remove(const win::Hwnd& dialog) {
  const std::optional<std::string> name = SelectedName(dialog);
  if (!name) return;
  StoreOf(dialog).Remove(*name);
  Fill(dialog, {});
}

void ToggleAlways(const win::Hwnd& dialog) {
  const std::optional<std::string> name = SelectedName(dialog);
  if (!name) return;
  TrustStore& store = StoreOf(dialog);
  // The present value comes from the store, as the column holds only a translated word. If the
  // peer has gone meanwhile, nothing is switched and Fill drops its row.
  const std::optional<TrustedPeer> peer = store.ByName(*name);
  if (peer) store.SetAlwaysAccept(*name, !peer->alwaysAccept);
  Fill(dialog, *name);
}

void Rename(const win::Hwnd& dialog) {
  const std::optional<std::string> from = SelectedName(dialog);
  if (!from) return;
  const std::string to =
      TypedName(win::GetDlgItemText(dialog, ids::kIdcTrustedName, ids::kPeerNameChars));
  if (to == *from) return;
  // The store decides whether the name will do. A refused name that is not empty is reported as
  // taken, so a new reason for refusal there needs its own text here.
  if (!StoreOf(dialog).Rename(*from, to)) {
    win::MessageBox(
        dialog->module(), dialog,
        to.empty()
            ? i18n::TrW("Trusted", L"A trusted computer needs a name.")
            : platform::FillIn(i18n::TrW("Trusted", L"Another trusted computer is called %1."),
                               {platform::Utf8ToWide(to)}),
        i18n::TrW("Resources", L"Trusted computers"), win::MB_OK | win::MB_ICONERROR);
    // Puts the old name back: if "Desk" is refused the name "Lab", its row stays selected and the
    // field reads "Desk" again.
    Fill(dialog, *from);
    return;
  }
  Fill(dialog, to);
}

}  // namespace

bool TrustedDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                       win::LParam lParam) {
  switch (message) {
    case win::Msg::InitDialog:
      (void)lParam;
      win::ListViewSetFullRowSelect(dialog, ids::kIdcTrustedList, true);
      // The columns must exist before Fill, which writes its cells by column number.
      for (int k = 0; k < static_cast<int>(std::size(kColumns)); ++k) {
        win::ListViewInsertColumn(dialog, ids::kIdcTrustedList, k,
                                  i18n::TrW("Trusted", kColumns[k].heading), kColumns[k].width);
        win::ListViewSetColumnFit(dialog, ids::kIdcTrustedList, k, kColumns[k].fit);
      }
      win::LimitEditText(dialog, ids::kIdcTrustedName, ids::kPeerNameChars);
      Fill(dialog, {});
      return false;
    case win::Msg::Notify: {
      // The selected row's name goes into the field, to be renamed there.
      const auto* header = reinterpret_cast<const win::NotifyHeader*>(lParam);
      if (!header || header->idFrom != ids::kIdcTrustedList) return false;
      if (header->code != win::LVN_ITEMCHANGED) return false;
      // The change may also be a row losing its selection, so the list is asked afresh; with no
      // row selected the field is emptied and the actions are disabled.
      const std::optional<std::string> name = SelectedName(dialog);
      win::SetDlgItemText(dialog, ids::kIdcTrustedName, name ? platform::Utf8ToWide(*name) : std::wstring());
      EnableActions(dialog);
      return true;
    }
    case win::Msg::Command:
      if (win::HiWord(wParam) != win::BN_CLICKED) return false;
      switch (win::LoWord(wParam)) {
        case ids::kIdcTrustedRemove:
          Remove(dialog);
          return true;
        case ids::kIdcTrustedAlways:
          ToggleAlways(dialog);
          return true;
        case ids::kIdcTrustedRename:
          Rename(dialog);
          return true;
        // OK and Cancel end alike because every action has already reached the store: nothing is
        // left to save or undo, and a name typed without Rename is dropped.
        case win::IDOK:
        case win::IDCANCEL:
          win::EndDialog(dialog, 0);
          return true;
        default:
          return false;
      }
    case win::Msg::Close:
      win::EndDialog(dialog, 0);
      return true;
    default:
      return false;
  }
}

void RunTrustedDialog(TrustStore& store) {
  win::DialogBox(app::State().instance.load(), ids::kTrustedDialog, MainWindowItself(),
                 &TrustedDialogProc, reinterpret_cast<win::LParam>(&store));
}

}  // namespace app
