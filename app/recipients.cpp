/*
 * Keeps the main window's list of further recipients free of repeats and gathers the recipients of
 * a send. The list control itself is the only store: OfferRecipient compares against its texts,
 * and ChosenRecipients reads its selection back.
 */
#include "app/recipients.h"

#include <algorithm>

#include "app/status.h"
#include "platform/codepage.h"
#include "resources/ids.h"
#include "resources/transfer_ids.h"
#include "window/window.h"

namespace app {

void OfferRecipient(const win::Hwnd& dialog, const std::wstring& address, bool select) {
  if (!dialog || address.empty()) return;
  const int count = win::ListBoxCount(dialog, ids::kIdcAlsoTo);
  for (int i = 0; i < count; ++i) {
    if (win::ListBoxText(dialog, ids::kIdcAlsoTo, i) != address) continue;
    // A known address is not added again, but it can still gain the selection; `select` false
    // leaves an existing selection as it is.
    if (select) win::ListBoxSetSelected(dialog, ids::kIdcAlsoTo, i, true);
    return;
  }
  const int at = win::ListBoxAddItem(dialog, ids::kIdcAlsoTo, address, win::ItemIcon::kNone);
  if (select) win::ListBoxSetSelected(dialog, ids::kIdcAlsoTo, at, true);
}

std::vector<std::string> ChosenRecipients(const win::Hwnd& dialog) {
  std::vector<std::wstring> chosen;
  const std::wstring field = GetMainField(ids::kIdcRecipientIp, ids::kAddressChars);
  if (!field.empty()) chosen.push_back(field);
  const int count = win::ListBoxCount(dialog, ids::kIdcAlsoTo);
  for (int i = 0; i < count; ++i) {
    if (!win::ListBoxSelected(dialog, ids::kIdcAlsoTo, i)) continue;
    const std::wstring text = win::ListBoxText(dialog, ids::kIdcAlsoTo, i);
    // The field went in first, so selecting its address in the list as well does not send to it
    // twice.
    if (std::find(chosen.begin(), chosen.end(), text) == chosen.end()) chosen.push_back(text);
  }
  std::vector<std::string> recipients;
  for (const std::wstring& text : chosen) recipients.push_back(platform::WideToMultiByte(text));
  return recipients;
}

}  // namespace app
